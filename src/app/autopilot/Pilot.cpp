#include "app/autopilot/Pilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "data/GameMode.h"
#include "data/SecondaryWeapon.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/Objective.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Target.h"

namespace ail::app {

namespace {
constexpr float kDeg = 57.29578f;
constexpr float kPi = 3.14159265f;
constexpr float kGravity = 9.81f;
constexpr float kFeetPerMetre = 3.28f;
constexpr size_t kMaxGuarded = 8;  // friendlies an escort keeps an eye on

// Flying.
constexpr float kCruiseThrottle = 0.8f;
constexpr float kSafeHeight = 120;     // m above the ground when nothing asks for lower
constexpr float kFloorHeight = 60;     // below this, sinking, every task pulls up first
constexpr float kCeilingMargin = 30;   // m kept below an altitude ceiling
constexpr float kRotateSpeed = 36;     // m/s: lift the nose on the take-off roll
constexpr float kGearUpHeight = 40;
constexpr int kGearWait = 45;          // frames: the gear moves before it is asked again
// Turning back at the combat area's edge: begun heading straight out, the turn carries the
// aircraft on by some 6.5 s of its flight (850 m at 130 m/s); the turn back begins with room for
// that and some to spare.
constexpr float kEdgeRoom = 600;       // m kept to the edge beyond the turn's own
constexpr float kTurnBackSeconds = 8;  // s of flight at the present speed the turn takes
constexpr float kBackInside = 0.5f;    // radians off the way to the middle where the turn back ends
// Patrolling (free flight).
constexpr float kPatrolShare = 0.6f;   // of the area's half-widths: the circuit's corners
constexpr float kPatrolHalf = 2000;    // m: the circuit's half-width round the start without an area
constexpr float kPatrolReach = 800;    // m from a corner where the next leg begins
constexpr float kPatrolHeight = 300;   // m above the highest land ahead
// s ahead along the track where the land is read, close enough together to catch a steep peak
constexpr float kLookAhead[] = {0, 1.25f, 2.5f, 3.75f, 5, 6.25f, 7.5f, 8.75f, 10};
// Air combat.
constexpr float kPursuitFloor = 100;   // m of clearance over the land ahead that a chase keeps
constexpr float kPullUpPitch = 20;
constexpr float kPullUpTurn = 0.5f;    // sideways stick at most while pulling up
constexpr float kSideLook = 6;         // s of flight ahead, 40 degrees either side, where the lower land is sought
constexpr float kSideAngle = 0.7f;     // radians
constexpr float kLevelEnough = 20;     // m between the two sides that count as the same
// Attacking.
constexpr float kAttackHeight = 220;   // m above a ground target before the dive
constexpr float kDiveRange = 1100;     // m: the dive begins inside this, with the target ahead
constexpr float kGunRange = 650;       // m: ground targets
constexpr float kStrafeMiss = 3;       // m beside a ground target the nose may point and still fire
constexpr float kAirGunRange = 450;    // m: aircraft
constexpr float kMatchRange = 600;     // m: inside this the chase matches the enemy's speed
constexpr float kChaseGap = 200;       // m behind the enemy the speed match aims for
constexpr float kMatchGain = 0.004f;   // throttle per metre off that gap
constexpr float kMatchDamp = 0.02f;    // throttle per m/s of closing speed
constexpr float kTightTurnAngle = 45;  // degrees off the nose
constexpr float kTightTurnThrottle = 0.4f;
constexpr float kKeepQuarry = 0.6f;    // the chased enemy's distance counts this much
constexpr float kCollideRange = 150;   // m: an enemy this close and closing fast is avoided
constexpr float kCollideSpeed = 20;    // m/s of closing speed
constexpr float kBreakRange = 230;     // m: pull out of the dive
constexpr float kBreakHeight = 45;
constexpr float kFireAngle = 3;        // degrees between the nose and the aim point
constexpr float kBulletSpeed = 1000;   // m/s, for the lead
constexpr float kBombHeight = 150;
constexpr float kBombCross = 20;       // m off the track still worth a release
constexpr float kBombDrag = 0.02f;     // 1/s: the bomb's air drag shortens its throw
constexpr int kBombWait = 60;
// Rockets: launched at the aircraft's speed, they gain 3 m/s every step along the nose, their
// weight held up by their own lift: a straight line, quicker with every second of flight.
constexpr float kRocketPush = 90;      // m/s^2
constexpr float kRocketRange = 600;    // m: fired inside this
constexpr float kRocketMiss = 9;       // m beside the aim point: the blast still reaches a hull
constexpr int kRocketWait = 6;         // frames between taps of a salvo
constexpr float kAimSumGain = 0.1f;    // stick per radian of heading error summed over frames
constexpr float kAimSumLimit = 3;      // radians
constexpr float kAimSumWindow = 0.15f; // radians off the nose where the error is summed
constexpr float kAimSumFade = 0.9f;    // per frame, outside it
constexpr float kAirSumRange = 800;    // m: an enemy aircraft farther off is only flown towards
constexpr float kMovingSpeed = 3;      // m/s: a target faster than this is attacked along its course
constexpr float kAsternCos = 0.87f;    // within 30 degrees of its course
// Safety: every task but a landing or a strafing dive keeps this much air under the track.
constexpr float kTerrainFloor = 60;
// Landing.
constexpr float kTouchdownBack = 200;  // m before the landing point: the roll-out ends near it
constexpr float kFinalLength = 1800;   // m of straight final approach
constexpr float kGlide = 0.085f;       // glide slope (about 5 degrees)
constexpr float kApproachSpeed = 45;
constexpr float kFlareHeight = 6;

float Wrap(float a) {
  while (a > kPi) a -= 2 * kPi;
  while (a < -kPi) a += 2 * kPi;
  return a;
}
float HeadingOf(glm::vec3 v) { return std::atan2(v.x, v.z); }
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }

bool Alive(const GameObject* o) {
  if (!o || !o->activeInHierarchy()) return false;
  const Target* t = o->GetComponent<Target>();
  return !t || !t->IsDead();
}

glm::vec3 VelocityOf(const GameObject& o) {
  if (const Rigidbody* body = o.GetComponent<Rigidbody>()) return body->velocity();
  return glm::vec3(0.0f);
}
}  // namespace

HandsCommand Pilot::Fly(const GameControl& gc, const Airplane& plane, const GroundHeight& ground,
                        const std::optional<PlayArea>& area) {
  HandsCommand c;
  const BodyState s = plane.ReadBody();
  Flight f;
  f.position = s.position;
  f.velocity = s.velocity;
  f.angularVelocity = s.angularVelocity;
  f.forward = s.rotation * glm::vec3(0, 0, 1);
  f.right = s.rotation * glm::vec3(1, 0, 0);
  f.speed = plane.relativeSpeed.z;
  f.pitch = std::asin(std::clamp(f.forward.y, -1.0f, 1.0f)) * kDeg;
  f.heading = HeadingOf(f.forward);
  // Stick (as a share of full deflection) that balances the self-levelling pull per sine of
  // pitch: levelling 2 x aeroLevelP against the pitch authority (three quarters of it nose down).
  f.holdUp = 4 * plane.aeroLevelP / std::max(plane.aeroPitch, 0.1f);
  f.holdDown = f.holdUp / 0.75f;
  f.height = f.position.y - ground(f.position);
  f.onGround = plane.grounded || (plane.gearState == gear_state::kDown && f.height < 4 && f.speed < kRotateSpeed);
  if (gearWait_ > 0) --gearWait_;
  if (bombWait_ > 0) --bombWait_;

  const Objective* o = gc.currentObjective();
  if (gc.obj_index != objective_) {
    objective_ = gc.obj_index;
    run_ = Run::Approach;
    landing_ = Landing::Downwind;
  }
  c.throttle = gc.ThrottleSlider();
  if (!o || gc.gameState != game_state::kPlaying) return c;

  bool keepClear = false;  // an air fight or a patrol: nothing asks for low flight
  switch (o->type) {
    case objective_type::kFlyTo:
      if (const GameObject* wp = o->waypoint.get()) {
        const float ceiling = o->initVel.y != 0 ? o->initVel.y / kFeetPerMetre : std::numeric_limits<float>::max();
        FlyTo(f, wp->transform().position(), ceiling, c);
      } else {
        Cruise(f, gc, c);
      }
      break;
    case objective_type::kDestroy:
    case objective_type::kProtect:
    case objective_type::kBoss:
    case objective_type::kSurvivalFight: {
      // The nearest enemy; when friendlies are to be kept alive, the one nearest to any of them.
      std::array<glm::vec3, kMaxGuarded> guarded;
      size_t count = 0;
      if (o->type == objective_type::kProtect)
        for (const Ref<GameObject>& g : o->friendly)
          if (const GameObject* obj = g.get(); Alive(obj) && count < guarded.size()) guarded[count++] = obj->transform().position();
      if (count == 0) guarded[count++] = f.position;
      const GameObject* nearest = nullptr;
      float best = std::numeric_limits<float>::max();
      for (const Ref<GameObject>& e : o->enemy)
        if (const GameObject* obj = e.get(); Alive(obj))
          for (size_t k = 0; k < count; ++k) {
            // The enemy already chased stays the choice unless another is clearly nearer.
            const float d = glm::distance(obj->transform().position(), guarded[k]) * (obj == quarry_ ? kKeepQuarry : 1.0f);
            if (d < best) best = d, nearest = obj;
          }
      keepClear = !nearest || nearest->CompareTag("AirR");
      if (nearest) Attack(f, plane, *nearest, ground, c);
      else Cruise(f, gc, c);
      break;
    }
    case objective_type::kLand:
      if (const GameObject* field = o->waypoint.get()) Land(f, *field, c);
      break;
    case objective_type::kHold:
      // Free flight holds for ever: nothing to wait for, so go flying.
      keepClear = gc.gameMode == game_mode::kFreeFlight;
      if (keepClear) Patrol(f, gc, ground, area, c);
      else Cruise(f, gc, c);
      break;
    default:
      Cruise(f, gc, c);
      break;
  }

  if (area && !f.onGround) KeepInside(f, *area, c);
  else turningBack_ = false;
  // No target is worth the ground: a chase down a hillside or after a low enemy pulls up in time,
  // and a climb that a weak aircraft cannot make over a ridge turns towards the lower land (a turn
  // back from the edge comes round that way too). A hard turn sinks: the turn eases.
  if (keepClear && !f.onGround && Clearance(f, ground) < kPursuitFloor) {
    c.stick.y = HoldPitch(f, kPullUpPitch);
    const float away = TowardsLowerLand(f, ground);
    c.stick.x = away != 0 || !turningBack_ ? away : std::clamp(c.stick.x, -kPullUpTurn, kPullUpTurn);
  }

  const bool landing = o->type == objective_type::kLand;
  if (!keepClear && !landing && !f.onGround && run_ != Run::Dive && Clearance(f, ground) < kTerrainFloor)
    c.stick.y = std::max(c.stick.y, HoldPitch(f, kPullUpPitch));

  // The gear goes up once clear of the ground, except on the way down to a runway.
  if (!landing && !f.onGround && f.height > kGearUpHeight && plane.gearState == gear_state::kDown) c.gear = true;
  if (landing && landing_ != Landing::Downwind && plane.gearState == gear_state::kUp) c.gear = true;
  if (c.gear && gearWait_ > 0) c.gear = false;
  if (c.gear) gearWait_ = kGearWait;
  const bool released = plane.sec_weapon == sec_weapon::kBomb || plane.sec_weapon == sec_weapon::kRockets;
  if (c.bomb && (bombWait_ > 0 || plane.bombCount != 0 || !released)) c.bomb = false;
  if (c.bomb) bombWait_ = plane.sec_weapon == sec_weapon::kRockets ? kRocketWait : kBombWait;
  return c;
}

void Pilot::KeepInside(const Flight& f, const PlayArea& area, HandsCommand& c) {
  // Near the edge and heading out: break off whatever the task and turn back towards the middle,
  // all the way round, or the task turns the aircraft straight out again and each turn back
  // begins nearer the edge.
  const glm::vec2 from = glm::vec2(f.position.x, f.position.z) - area.centre;
  const glm::vec2 room = area.half - glm::abs(from);
  const glm::vec2 going{f.velocity.x, f.velocity.z};
  const float margin = kEdgeRoom + kTurnBackSeconds * glm::length(going);
  const bool outward = (room.x < margin && from.x * going.x > 0) || (room.y < margin && from.y * going.y > 0);
  const float home = std::atan2(-from.x, -from.y);
  if (outward) turningBack_ = true;
  else if (std::fabs(Wrap(home - f.heading)) < kBackInside) turningBack_ = false;
  if (!turningBack_) return;
  c.stick.x = TurnTo(f, home);
  c.fire = false;
}

float Pilot::Clearance(const Flight& f, const GroundHeight& ground) {
  // The lowest the aircraft comes over the land along the next seconds of its track, sinking as it sinks.
  float lowest = std::numeric_limits<float>::max();
  for (float t : kLookAhead) {
    const glm::vec3 at = f.position + f.velocity * t;
    lowest = std::min(lowest, at.y - ground(at));
  }
  return lowest;
}

float Pilot::TowardsLowerLand(const Flight& f, const GroundHeight& ground) {
  const float reach = std::max(f.speed, kRotateSpeed) * kSideLook;
  auto land = [&](float side) {
    const float h = f.heading + side;
    return ground(f.position + reach * glm::vec3(std::sin(h), 0, std::cos(h)));
  };
  const float left = land(-kSideAngle), right = land(kSideAngle);
  if (std::fabs(left - right) < kLevelEnough) return 0;
  return right < left ? kPullUpTurn : -kPullUpTurn;
}

float Pilot::TurnTo(const Flight& f, float heading, float maxStick) {
  // The arcade model yaws with the stick and levels its wings by itself: the stick's sideways
  // travel sets the rate of turn.
  const float error = Wrap(heading - f.heading);
  return std::clamp(3.0f * error, -maxStick, maxStick);
}

float Pilot::HoldPitch(const Flight& f, float degrees) {
  const float rate = -glm::dot(f.angularVelocity, f.right) * kDeg;  // nose-up rate
  // The aircraft pulls its nose back to level by itself: hold against that pull at the wanted
  // attitude, so the correction only has the error left to work on.
  const float wanted = std::sin(degrees / kDeg);
  const float hold = wanted * (wanted > 0 ? f.holdUp : f.holdDown);
  return std::clamp(hold + 0.12f * (degrees - f.pitch) - 0.03f * rate, -1.0f, 1.0f);
}

float Pilot::HoldAltitude(const Flight& f, float y) {
  return HoldPitch(f, std::clamp(0.08f * (y - f.position.y) - 0.5f * f.velocity.y, -12.0f, 14.0f));
}

void Pilot::AimAt(const Flight& f, glm::vec3 point, HandsCommand& c) {
  const glm::vec3 d = point - f.position;
  const float horizontal = glm::length(Flat(d));
  c.stick.x = TurnTo(f, HeadingOf(d));
  c.stick.y = HoldPitch(f, std::atan2(d.y, std::max(horizontal, 1.0f)) * kDeg);
}

void Pilot::TakeOff(const Flight& f, HandsCommand& c) {
  if (!rolling_) runwayHeading_ = f.heading;
  rolling_ = true;
  c.throttle = 1;
  c.stick.x = std::clamp(3.0f * Wrap(runwayHeading_ - f.heading), -0.3f, 0.3f);
  c.stick.y = f.speed > kRotateSpeed ? HoldPitch(f, 10) : 0.0f;
}

void Pilot::Cruise(const Flight& f, const GameControl& gc, HandsCommand& c) {
  if (f.onGround) {
    // Waiting on the ground: hands off, engine idle, until an objective asks for flight.
    c.throttle = 0;
    return;
  }
  // Circle the mission's start point at a safe height.
  glm::vec3 home = f.position;
  if (!gc.objectives.empty())
    if (const GameObject* start = gc.objectives[0].initTrans.get()) home = start->transform().position();
  FlyTo(f, {home.x, std::max(f.position.y, f.position.y - f.height + kSafeHeight + 80), home.z},
        std::numeric_limits<float>::max(), c);
}

void Pilot::Patrol(const Flight& f, const GameControl& gc, const GroundHeight& ground,
                   const std::optional<PlayArea>& area, HandsCommand& c) {
  PlayArea box;
  if (area) {
    box = *area;
  } else {
    const GameObject* start = gc.objectives.empty() ? nullptr : gc.objectives[0].initTrans.get();
    const glm::vec3 home = start ? start->transform().position() : glm::vec3(0.0f);
    box = {{home.x, home.z}, glm::vec2(kPatrolHalf)};
  }
  // Corners in turn round the middle; the first is the one most nearly ahead.
  auto corner = [&](int k) {
    const glm::vec2 sign{k == 0 || k == 3 ? 1.0f : -1.0f, k < 2 ? 1.0f : -1.0f};
    return box.centre + sign * box.half * kPatrolShare;
  };
  const glm::vec2 at{f.position.x, f.position.z};
  auto off = [&](int k) {
    const glm::vec2 d = corner(k) - at;
    return std::fabs(Wrap(std::atan2(d.x, d.y) - f.heading));
  };
  if (patrolLeg_ < 0) {
    patrolLeg_ = 0;
    for (int k = 1; k < 4; ++k)
      if (off(k) < off(patrolLeg_)) patrolLeg_ = k;
  }
  if (glm::distance(corner(patrolLeg_), at) < kPatrolReach) patrolLeg_ = (patrolLeg_ + 1) % 4;
  // The land below may be far lower than the hill the track crosses in a few seconds.
  float land = 0;
  for (float t : kLookAhead) land = std::max(land, ground(f.position + Flat(f.velocity) * t));
  const glm::vec2 goal = corner(patrolLeg_);
  FlyTo(f, {goal.x, land + kPatrolHeight, goal.y}, std::numeric_limits<float>::max(), c);
}

void Pilot::FlyTo(const Flight& f, glm::vec3 goal, float ceiling, HandsCommand& c) {
  if (f.onGround) return TakeOff(f, c);
  const float groundY = f.position.y - f.height;
  const float y = std::min(std::max(goal.y, groundY + kSafeHeight), ceiling - kCeilingMargin);
  c.throttle = kCruiseThrottle;
  // Climb straight out before turning near the ground.
  const float maxStick = f.height < kFloorHeight ? 0.3f : 1.0f;
  c.stick.x = TurnTo(f, HeadingOf(goal - f.position), maxStick);
  c.stick.y = f.height < kFloorHeight && f.velocity.y < 2 ? HoldPitch(f, 10) : HoldAltitude(f, y);
}

void Pilot::Attack(const Flight& f, const Airplane& plane, const GameObject& target, const GroundHeight& ground,
                   HandsCommand& c) {
  if (f.onGround) return TakeOff(f, c);
  if (target.CompareTag("AirR")) return Pursue(f, target, c);
  glm::vec3 at = target.transform().position();
  const float groundY = ground(at + glm::vec3(0, 50, 0));
  if (plane.sec_weapon == sec_weapon::kBomb) return Bomb(f, plane, at, groundY, c);
  // A moving target (a ship, a truck) is met where it will be when the shot arrives.
  const bool rockets = plane.sec_weapon == sec_weapon::kRockets;
  const float range = glm::distance(at, f.position);
  const glm::vec3 track = VelocityOf(target);
  at += track * (rockets ? RocketTime(range, f.speed) : range / kBulletSpeed);
  // Guns fire along the nose from the wings: aim so that one gun's stream, not the nose, meets the target.
  glm::vec3 muzzle(0.0f);
  if (!plane.Gun.empty())
    if (const GameObject* gun = plane.Gun[0].get()) muzzle = gun->transform().position() - f.position;
  muzzle -= glm::dot(muzzle, f.forward) * f.forward;
  Strafe(f, rockets ? at : at - muzzle, track, groundY, rockets, c);
}

void Pilot::SteerWithAimSum(const Flight& f, glm::vec3 aim, HandsCommand& c) {
  // Only the last degrees of the aim are summed: a target far off the nose is turned towards
  // by the error alone, and what was summed fades.
  const float error = Wrap(HeadingOf(aim - f.position) - f.heading);
  if (std::fabs(error) < kAimSumWindow) aimSum_ = std::clamp(aimSum_ + error, -kAimSumLimit, kAimSumLimit);
  else aimSum_ *= kAimSumFade;
  c.stick.x = std::clamp(c.stick.x + kAimSumGain * aimSum_, -1.0f, 1.0f);
}

float Pilot::RocketTime(float range, float speed) {
  // range = speed t + push t^2 / 2
  const float v = std::max(speed, 0.0f);
  return (std::sqrt(v * v + 2 * kRocketPush * range) - v) / kRocketPush;
}

void Pilot::Strafe(const Flight& f, glm::vec3 target, glm::vec3 track, float groundY, bool rockets, HandsCommand& c) {
  const glm::vec3 aim = target + glm::vec3(0, 1.5f, 0);
  const glm::vec3 d = aim - f.position;
  const float range = glm::length(d);
  const float ahead = std::fabs(Wrap(HeadingOf(d) - f.heading)) * kDeg;
  c.throttle = kCruiseThrottle;
  switch (run_) {
    case Run::Approach: {
      // A moving target is attacked along its course, from astern or head on, where it hardly
      // crosses the sights: first out to the nearer end of its line, then in along it.
      glm::vec3 goal = aim;
      bool astern = true;
      if (glm::length(Flat(track)) > kMovingSpeed) {
        glm::vec3 back = -glm::normalize(Flat(track));
        const glm::vec3 from = Flat(f.position - aim);
        if (glm::dot(from, back) < 0) back = -back;
        astern = glm::dot(from, back) > kAsternCos * glm::length(from);
        if (!astern) goal = aim + back * kDiveRange;
      }
      c.stick.x = TurnTo(f, HeadingOf(goal - f.position));
      c.stick.y = HoldAltitude(f, groundY + kAttackHeight);
      // Too close to line up: fly out and come back.
      aimSum_ = 0;
      if (astern && glm::length(Flat(d)) < kDiveRange && ahead < 15) run_ = Run::Dive;
      else if (astern && glm::length(Flat(d)) < 0.8f * kDiveRange) run_ = Run::Extend;
      break;
    }
    case Run::Dive: {
      c.throttle = 0.6f;
      AimAt(f, aim, c);
      // A target that moves across the sights needs a steady turn: the error summed over the
      // dive holds it, where the stick's share of the error alone would trail behind.
      SteerWithAimSum(f, aim, c);
      const float off = std::acos(std::clamp(glm::dot(f.forward, d / std::max(range, 1.0f)), -1.0f, 1.0f)) * kDeg;
      const float miss = range * std::sin(off / kDeg);
      c.fire = range < kGunRange && miss < kStrafeMiss;
      c.bomb = rockets && range < kRocketRange && miss < kRocketMiss;
      if (range < kBreakRange || f.height < kBreakHeight || ahead > 60) run_ = Run::Extend;
      break;
    }
    case Run::Extend:
      // Pull out, climb away past the target, then turn back for another pass.
      c.stick.x = TurnTo(f, f.heading, 0.1f);
      c.stick.y = f.height < kAttackHeight ? HoldPitch(f, 14) : HoldAltitude(f, groundY + kAttackHeight);
      if (f.height > kAttackHeight - 40 && glm::length(Flat(d)) > kDiveRange + 200) run_ = Run::Approach;
      break;
  }
}

void Pilot::Bomb(const Flight& f, const Airplane& plane, glm::vec3 target, float groundY, HandsCommand& c) {
  // Level at bombing height over the target; release where the fall carries the bomb onto it.
  const glm::vec3 track = Flat(f.velocity);
  const float groundSpeed = std::max(glm::length(track), 1.0f);
  const glm::vec3 along = track / groundSpeed;
  const float drop = std::max(0.0f, f.position.y + plane.BombRack.y - target.y);
  const float fall = (f.velocity.y + std::sqrt(f.velocity.y * f.velocity.y + 2 * kGravity * drop)) / kGravity;
  const glm::vec3 impact = f.position + track * ((1 - std::exp(-kBombDrag * fall)) / kBombDrag);
  const glm::vec3 miss = Flat(target - impact);
  const float short_ = glm::dot(miss, along);  // > 0: the bomb would fall short
  const float cross = glm::length(miss - short_ * along);
  c.throttle = kCruiseThrottle;
  c.stick.y = HoldAltitude(f, groundY + kBombHeight);
  switch (run_) {
    case Run::Approach:
    case Run::Dive:
      c.stick.x = TurnTo(f, HeadingOf(target - f.position));
      if (short_ < groundSpeed * 0.1f && short_ > -groundSpeed * 0.5f && cross < kBombCross) c.bomb = true;
      // Past the release point or badly off the line: go round.
      if (short_ < -groundSpeed * 0.5f || (glm::length(Flat(target - f.position)) < 300 && cross > kBombCross))
        run_ = Run::Extend;
      break;
    case Run::Extend:
      c.stick.x = TurnTo(f, f.heading, 0.1f);
      if (glm::length(Flat(target - f.position)) > 1500) run_ = Run::Approach;
      break;
  }
}

void Pilot::Pursue(const Flight& f, const GameObject& target, HandsCommand& c) {
  const glm::vec3 at = target.transform().position();
  const float range = glm::distance(at, f.position);
  const glm::vec3 lead = at + VelocityOf(target) * (range / kBulletSpeed);
  AimAt(f, lead, c);
  // A turning enemy keeps the sights moving: as in a strafing dive, the summed error holds the turn.
  if (&target != quarry_ || range > kAirSumRange) aimSum_ = 0;
  quarry_ = &target;
  SteerWithAimSum(f, lead, c);
  // Full power to close in; near the enemy, its speed, or the chase overshoots and loses it.
  const float closing = glm::dot(f.velocity - VelocityOf(target), (at - f.position) / std::max(range, 1.0f));
  c.throttle = range > kMatchRange ? 1.0f : std::clamp(0.5f + kMatchGain * (range - kChaseGap) - kMatchDamp * closing, 0.2f, 1.0f);
  const glm::vec3 d = lead - f.position;
  const float off = std::acos(std::clamp(glm::dot(f.forward, d / std::max(glm::length(d), 1.0f)), -1.0f, 1.0f)) * kDeg;
  // Far off the nose: slower turns tighter, so the turn comes round onto the enemy's tail sooner.
  if (off > kTightTurnAngle) c.throttle = std::min(c.throttle, kTightTurnThrottle);
  c.fire = range < kAirGunRange && off < kFireAngle + 1;
  // About to collide (a head-on pass, or overtaking too fast): break up and away over it.
  const glm::vec3 between = at - f.position;
  if (range < kCollideRange && closing > kCollideSpeed) {
    c.stick.y = HoldPitch(f, kPullUpPitch + 10);
    c.stick.x = glm::dot(between, f.right) > 0 ? -1.0f : 1.0f;
    c.fire = false;
  }
}

void Pilot::Land(const Flight& f, const GameObject& field, HandsCommand& c) {
  glm::vec3 axis = Flat(field.transform().forward());
  axis = glm::length(axis) > 1e-3f ? glm::normalize(axis) : glm::vec3(0, 0, 1);
  const glm::vec3 touchdown = field.transform().position() - axis * kTouchdownBack;
  const glm::vec3 rel = f.position - touchdown;
  const float along = glm::dot(rel, axis);  // < 0 before the touch-down point
  const float height = f.position.y - touchdown.y;
  switch (landing_) {
    case Landing::Downwind: {
      // Out beyond the start of the final approach, then onto the runway's line from there.
      const bool beyond = along < -kFinalLength + 200;
      const glm::vec3 goal = beyond ? touchdown + axis * (along + 800.0f) : touchdown - axis * (kFinalLength + 900.0f);
      FlyTo(f, goal + glm::vec3(0, kFinalLength * kGlide, 0), std::numeric_limits<float>::max(), c);
      const float aligned = std::fabs(Wrap(HeadingOf(axis) - f.heading)) * kDeg;
      if (beyond && aligned < 45) landing_ = Landing::Final;
      break;
    }
    case Landing::Final: {
      const glm::vec3 onLine = touchdown + axis * (along + 500.0f);  // on the centre line ahead
      c.stick.x = TurnTo(f, HeadingOf(onLine - f.position), 0.6f);
      const float wanted = touchdown.y + std::max(0.0f, -along) * kGlide + 2;
      c.stick.y = HoldPitch(f, std::clamp(-3.0f + 0.15f * (wanted - f.position.y) - 0.6f * (f.velocity.y + kGlide * f.speed), -10.0f, 8.0f));
      c.throttle = std::clamp(0.35f + 0.08f * (kApproachSpeed - f.speed), 0.0f, 1.0f);
      if (height < kFlareHeight + 2 || f.onGround) landing_ = Landing::Flare;
      break;
    }
    case Landing::Flare:
      c.throttle = 0;
      c.stick.x = TurnTo(f, HeadingOf(axis), 0.1f);
      c.stick.y = HoldPitch(f, std::clamp(3.0f + 3.0f * (-0.8f - f.velocity.y), -2.0f, 8.0f));
      if (f.onGround) landing_ = Landing::Rollout;
      break;
    case Landing::Rollout:
      c.throttle = 0;
      c.stick.x = std::clamp(3.0f * Wrap(HeadingOf(axis) - f.heading), -0.3f, 0.3f);
      break;
  }
}

}  // namespace ail::app
