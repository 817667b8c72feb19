// The hover-capable aircraft's physics step, in this order: (hangar display stops) control; a
// dead aircraft loses the controls; gear request; 3-step gun cycle; speed read-outs and the
// motion of the surface below; forces (hover lift or doubled thrust); torques (always
// self-levelling); apply and arrester hook; below the sea it is dead; gear settles; guns;
// ordnance; vapour trails; engine pitch.
#include "aircraft/Xwing.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "aircraft/GearState.h"
#include "aircraft/PartAnimator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bomb.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/Rocket.h"
#include "weapons/Torpedo.h"

namespace ail {

AIL_REGISTER_COMPONENT(Xwing, Airplane) { f.Add("gun_i", &Xwing::gun_i); }

namespace {
constexpr glm::vec3 kWorldUp{0, 1, 0};
constexpr int kGunCycle = 3;
constexpr float kStickLimit = 0.5f;
constexpr float kRemoveBelow = -5;  // m: a sunk AI wreck goes at once

// An index past the end or an empty reference is ignored, so an aircraft may have fewer than two
// colliders.
void Enable(const std::vector<Ref<Collider>>& colliders, size_t index, bool on) {
  if (index < colliders.size())
    if (Collider* c = colliders[index].get()) c->SetEnabled(on);
}

// Sets the owner alone; the projectile keeps the strength it was spawned with.
template <class W>
void Own(GameObject* projectile, Target* owner) {
  if (W* w = projectile ? projectile->GetComponent<W>() : nullptr) w->self = owner;
}
}  // namespace

// True just for the settled state: while the gear is still extending or retracting, the forces and
// torques are those of flight.
bool Xwing::Hovering() const { return gearState == gear_state::kDown; }

void Xwing::PhysicsStep() {
  if (isMenu) return;
  UpdateControl();
  Rigidbody* rb = body();
  if (isDead) {
    const float y = transform().position().y;
    if (isAI && y < kRemoveBelow) {
      engine().Destroy(&gameObject());
      return;
    }
    // Must follow UpdateControl, so that the values cleared here are the ones the rest of the step
    // uses. The wreck still runs through the forces and torques below.
    joystick = glm::vec3(0.0f);
    throttle = 0;
    if (y < 0 && rb) {
      rb->SetDrag(10);
      rb->SetAngularDrag(0.5f);
    }
  }
  RequestGear();
  bulletCount = bulletCount + 1 == kGunCycle ? 0 : bulletCount + 1;
  const BodyState s = ReadBody();
  UpdateReadouts(s);
  UpdateGroundMotion(s);
  // Share of aerodynamic effect: 0 up to a forward speed of aeroF_2, then rising to 1. With
  // aeroF_1 at 0.02 and aeroF_2 at 10, a speed of 35 gives 0.5.
  aeroFactor = std::clamp(aeroF_1 * (relativeSpeed.z - aeroF_2), 0.0f, 1.0f);
  joystick.x = std::clamp(joystick.x, -kStickLimit, kStickLimit);
  joystick.y = std::clamp(joystick.y, -kStickLimit, kStickLimit);
  ComputeHoverForces(s);
  ComputeHoverTorques(s);
  if (rb) {
    rb->AddRelativeForce(addForce, ForceMode::VelocityChange);
    // Lift acts along the world's up, so a tilted aircraft is not pushed sideways by it. The
    // second term damps vertical motion: sinking at 2 m/s adds 0.1 m/s per step.
    if (Hovering()) rb->AddForce((aeroPower * throttle - 0.05f * s.velocity.y) * kWorldUp, ForceMode::VelocityChange);
    rb->AddTorque(addTorq * aeroMult * rb->mass(), ForceMode::Force);
    if (isHooked) PullHook(s);
  }
  if (s.position.y < 0) isDead = true;  // in the sea: no explosion, no water flag
  SettleGear();
  FireGuns();
  ReleaseOrdnance();
  UpdateTrails(s);
  if (AudioSource* engineSound = EAudio.get()) engineSound->pitch = throttle * 0.5f + 0.75f;
}

void Xwing::RequestGear() {
  if (!gearMove) return;
  // Cleared before the state is looked at, so a request made while the gear moves is used up
  // instead of waiting.
  gearMove = false;
  PartAnimator* a = anim.get();
  if (gearState == gear_state::kUp) {
    if (a) a->Play("Land");
    gearState = gear_state::kExtending;
  } else if (gearState == gear_state::kDown) {
    if (a) a->Play("Takeoff");
    gearState = gear_state::kRetracting;
    // Collider 0 serves flight and collider 1 the lowered gear. Retracting swaps them and the
    // centre of mass at once, while extending leaves that to SettleGear.
    Enable(collisions, 0, true);
    Enable(collisions, 1, false);
    if (Rigidbody* rb = body()) rb->SetCenterOfMass(CoM);
  }
}

void Xwing::ComputeHoverForces(const BodyState& s) {
  addForce = -(aeroF_3 * aeroFactor) * relativeSpeed;
  if (Hovering()) {
    addForce.z += joystick.y;
  } else {
    // Assigned, not added: thrust replaces the drag on the forward axis, which stays on the other
    // two.
    addForce.z = 2 * aeroPower * throttle;
    addForce.y += aeroFactor * aeroNoFlap;
  }
  trailStrenth = std::fabs(addForce.y) * 0.6f;
  if (grounded && Hovering()) {
    const glm::vec3 groundSpeed = SpeedOverGround(s);
    addForce.x = -0.9f * groundSpeed.x;  // no sideways skid
    if (throttle == 0) {
      // At 3 m/s the brake takes 0.05 m/s per step; below 0.5 m/s it takes the whole remaining
      // speed, so the aircraft stops instead of jittering about zero. Both lines overwrite the
      // stick's push, so at zero throttle the pitch stick cannot move it along the ground.
      addForce.z = std::copysign(0.05f, -groundSpeed.z);  // rolling brake, against the roll
      if (std::fabs(groundSpeed.z) < 0.5f) addForce.z = -groundSpeed.z;
    }
  }
}

void Xwing::ComputeHoverTorques(const BodyState& s) {
  const glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
  const glm::vec3 right = s.rotation * glm::vec3(1, 0, 0);
  const glm::vec3 up = s.rotation * kWorldUp;
  if (isDead) {
    // The first term turns the nose towards straight down and fades out as it gets there; the
    // second keeps the wreck rolling.
    addTorq = aeroDead * glm::cross(-forward, kWorldUp) - 5 * aeroDead * forward;  // death spiral
    // FireGuns runs later in the same step, so it sees the trigger released and stops the sound.
    gunOn = false;
  } else {
    ComputeLevelling(forward, right);
    if (Hovering())
      addTorq = -0.5f * aeroPitch * joystick.y * right + aeroRow * -joystick.x * forward + 4 * aeroYaw * joystick.x * kWorldUp;
    else
      addTorq = aeroPitch * joystick.y * right + aeroRow * -joystick.x * forward + aeroYaw * joystick.x * up;
    addTorq += 2.0f * (aeroLevelP * cross_ff + aeroLevelR * cross_rr);
  }
  addTorq -= aeroDrag * s.angularVelocity;
  // Airborne hover keeps the full torque, hover on the ground a tenth, and flight the aeroFactor
  // share, so a slow aeroplane barely answers the stick. The terms added below are not scaled by
  // this.
  if (!(Hovering() && !grounded)) addTorq *= Hovering() ? 0.1f : aeroFactor;
  addTorq += 0.006f * glm::cross(forward, s.velocity);  // weathervane
  if (grounded) {
    // Ground steering grows with forward speed up to 10 m/s and is nil at rest: at 5 m/s with the
    // stick at its 0.5 limit it is 0.25.
    addTorq += 0.1f * std::clamp(SpeedOverGround(s).z, 0.0f, 10.0f) * joystick.x * kWorldUp;
    addTorq -= s.angularVelocity - groundSpin;
  }
}

// Completes a gear move. An AI aircraft does not wait for the clip, so its gear settles in the
// very step of the request; the same goes for an aircraft without an animator.
void Xwing::SettleGear() {
  const PartAnimator* a = anim.get();
  if (!isAI && a && a->isPlaying()) return;  // the player's settles with its clip
  if (gearState == gear_state::kExtending) {
    gearState = gear_state::kDown;
    Enable(collisions, 0, false);
    Enable(collisions, 1, true);
    if (Rigidbody* rb = body()) rb->SetCenterOfMass(CoMLand);
  } else if (gearState == gear_state::kRetracting) {
    gearState = gear_state::kUp;
  }
}

void Xwing::FireGuns() {
  if (gunOn && !gunOnLast) {
    // The count restarts at 0, so the first shot leaves in the step the trigger is pulled and the
    // next one three steps later.
    bulletCount = 0;
    if (AudioSource* guns = GAudio.get()) guns->Play();
  } else if (gunOnLast && !gunOn) {
    if (AudioSource* guns = GAudio.get()) guns->Stop();
  }
  gunOnLast = gunOn;
  if (!gunOn || bulletCount != 0 || Gun.empty()) return;
  if (gun_i < 0 || static_cast<size_t>(gun_i) >= Gun.size()) gun_i = 0;
  if (GameObject* muzzle = Gun[static_cast<size_t>(gun_i)].get())
    if (Bullet* shot = BulletPool::Fire(engine(), bullet, muzzle->transform().position(), transform().rotation())) {
      shot->strength = bStrength;
      shot->self = this;
      iBullet = shot;
    }
  // Advances even when the muzzle is missing or no bullet came, so one dead slot costs its turn
  // but does not block the other guns.
  gun_i = (gun_i + 1) % static_cast<int>(Gun.size());
}

void Xwing::ReleaseOrdnance() {
  if (!bombdrop) return;
  // Used up at once, so one request releases at most one weapon.
  bombdrop = false;
  const Transform& t = transform();
  const glm::vec3 velocity = body() ? body()->velocity() : glm::vec3(0.0f);
  auto spawn = [&](const std::shared_ptr<ObjectTemplate>& weapon, const glm::vec3& at, const glm::vec3& v) -> GameObject* {
    GameObject* o = weapon ? engine().Instantiate(*weapon, at, t.rotation()) : nullptr;
    if (Rigidbody* rb = o ? o->GetComponent<Rigidbody>() : nullptr) rb->SetVelocity(v);
    return o;
  };
  const glm::vec3 rack = t.position() + BombRack.y * t.up() + BombRack.z * t.forward();
  switch (sec_weapon) {
    case 0: Own<Bomb>(spawn(bomb, rack, velocity), this); break;
    case 2: Own<Torpedo>(spawn(torpedo, rack, velocity), this); break;
    case 1: {
      // The sign persists between calls: an offset of 2 gives -2 for the first rocket, then 2 for
      // the second.
      RocketRack.x = -RocketRack.x;  // left and right in turn
      const glm::vec3 at = t.position() + RocketRack.x * t.right() + RocketRack.y * t.up();
      Own<Rocket>(spawn(rocket, at, velocity - glm::vec3(0, 1, 0)), this);
      break;
    }
    default: break;
  }
}

}  // namespace ail
