// The flight model: one physics step of an aircraft, in this order:
//   turret targets and clearance; (hangar display stops) a wreck kept out of the ground;
//   control; dead aircraft lose the controls; wheels (player); gear request; respawn countdown;
//   gun cycle; speed read-outs; the motion of the surface under the wheels; forces; stick clamp;
//   torques; apply (one velocity change in body axes, one torque in world axes); arrester hook;
//   water crash test; gear animation end; weapons release; vapour trails; engine pitch.
// The taxiing rules and the hook work relative to the surface below (a carrier's deck under way
// carries a stopped aircraft along); on static ground that is the aircraft's own velocity.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"

namespace ail {

namespace {
constexpr glm::vec3 kWorldUp{0, 1, 0};
constexpr float kStickLimit = 0.5f;
constexpr float kCrashKnots = 140;   // a touch-down faster than this destroys the aircraft
constexpr float kSmokeKnots = 20;    // tyre smoke above this touch-down speed
constexpr int kTouchDownSteps = 30;
constexpr float kSeaLevelBand = 3;   // m: below this a seaplane's hull meets the water
constexpr float kWheelMotorTorque = 0.1f;  // N·m: keeps the wheels free to roll

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

BodyState Airplane::ReadBody() const {
  BodyState s;
  s.position = transform().position();
  s.rotation = transform().rotation();
  if (body_) {
    s.velocity = body_->velocity();
    s.angularVelocity = body_->angularVelocity();
  }
  return s;
}

void Airplane::PhysicsStep() {
  SelectEnemy();
  UpdateClearance();
  if (isMenu) return;
  if (isDead) RestOnGround();
  UpdateControl();
  if (isDead) {
    joystick = glm::vec3(0.0f);
    throttle = 0;
    if (isWater && body_) {
      body_->SetDrag(10);
      body_->SetAngularDrag(0.5f);
    }
  }
  if (!isAI && !wCollider.empty()) UpdateWheels();
  ToggleGear();
  if (rebornCount > 0) {
    if (rebornCount == 1) Reborn();
    --rebornCount;
  }
  GunCycle();
  BodyState s = ReadBody();
  UpdateReadouts(s);
  UpdateGroundMotion(s);
  ComputeForces(s);
  ClampStick();
  ComputeTorques(s);
  if (body_) {
    body_->AddRelativeForce(addForce, ForceMode::VelocityChange);
    body_->AddTorque(addTorq * aeroMult * body_->mass(), ForceMode::Force);
    if (isSeaplane && !isDead) {
      glm::vec3 up = s.rotation * kWorldUp;
      for (auto& f : floats) {
        GameObject* point = f.get();
        if (!point) continue;
        glm::vec3 p = point->transform().position();
        if (p.y < 0) body_->AddForceAtPosition(0.2f * up * std::clamp(-p.y, 0.0f, 0.5f), p, ForceMode::VelocityChange);
      }
    }
    if (isHooked) PullHook(s);
  }
  WaterCrashTest();
  CompleteGearAnimation();
  ReleaseWeapons();
  bombdrop = false;
  UpdateTrails(s);
  UpdateEnginePitch();
}

void Airplane::UpdateWheels() {
  susPosition.resize(wCollider.size(), 0.0f);
  if (gearState == gear_state::kDown) {
    for (size_t k = 0; k < wCollider.size(); ++k) {
      WheelCollider* c = wCollider[k].get();
      if (!c) continue;
      c->GetWorldPose(wPos, wQuat);
      float travel = -c->suspensionDistance - c->transform().InverseTransformPoint(wPos).y;
      susPosition[k] = std::min(travel, 0.0f);
      if (k < wheel.size())
        if (GameObject* w = wheel[k].get()) w->transform().SetLocalPosition(susAxis * susPosition[k]);
      c->motorTorque = kWheelMotorTorque;
      c->brakeTorque = 0;
    }
  } else {
    ResetWheels();
  }
  for (auto& w : wCollider) {
    WheelCollider* c = w.get();
    if (!c || !c->isGrounded()) continue;
    if (touchDown == 0 && knots > kSmokeKnots && tireSmoke) {
      const Transform& t = transform();
      glm::vec3 at = t.position() + tireOffset.y * t.up() + tireOffset.z * t.forward();
      if (GameObject* smoke = engine().Instantiate(*tireSmoke, at, t.rotation(), &transform())) thisExplosion = smoke;
    }
    touchDown = kTouchDownSteps;
    break;
  }
  if (touchDown > 0) --touchDown;
  if (wCollider.size() >= 3)
    if (WheelCollider* nose = wCollider[2].get()) grounded = nose->isGrounded();
  if ((grounded || touchDown >= kTouchDownSteps - 1) && knots > kCrashKnots && !isDead) Explode();
}

void Airplane::UpdateReadouts(const BodyState& s) {
  relativeSpeed = glm::inverse(s.rotation) * s.velocity;
  knots = static_cast<int>(relativeSpeed.z * 1.94f);
  feet = static_cast<int>(s.position.y * 3.28f);
}

void Airplane::UpdateGroundMotion(const BodyState& s) {
  const Rigidbody* surface = groundBody.get();
  for (auto& w : wCollider) {
    WheelCollider* c = w.get();
    WheelHit touch;
    if (!c || !c->GetGroundHit(touch)) continue;
    surface = touch.collider ? touch.collider->attachedRigidbody() : nullptr;
    break;
  }
  groundVelocity = surface ? surface->GetPointVelocity(s.position) : glm::vec3(0.0f);
  groundSpin = surface ? surface->angularVelocity() : glm::vec3(0.0f);
}

glm::vec3 Airplane::SpeedOverGround(const BodyState& s) const {
  return glm::inverse(s.rotation) * (s.velocity - groundVelocity);
}

void Airplane::ComputeForces(const BodyState& s) {
  aeroFactor = Clamp01(aeroF_1 * (relativeSpeed.z - aeroF_2));
  aeroFactorTorq = Clamp01(2 * aeroFactor);
  addForce = -(aeroF_3 * aeroFactor) * relativeSpeed;
  bool flaps = gearState == gear_state::kDown || gearState == gear_state::kExtending;
  float power = flaps ? 0.8f * aeroPower : aeroPower;
  float lift = flaps ? aeroFlap : aeroNoFlap;
  addForce.z = power * throttle;
  addForce.y += aeroFactor * lift;
  if (gearState == gear_state::kDown && grounded) {
    const glm::vec3 groundSpeed = SpeedOverGround(s);
    addForce.x = -0.9f * groundSpeed.x;  // no sideways skid
    if (throttle == 0) {
      // Rolling brake, against the roll: rolling backwards (a deck that speeds up under the
      // aircraft) it must slow the roll, not speed it up towards the stern.
      addForce.z = std::copysign(0.05f, -groundSpeed.z);
      if (std::fabs(groundSpeed.z) < 0.5f) addForce.z = -groundSpeed.z;
    }
  }
  trailStrenth = std::fabs(addForce.y) * 0.6f;
  if (isSeaplane && !isDead && s.position.y < kSeaLevelBand) {
    waterFactor = std::clamp(kSeaLevelBand - s.position.y, 0.0f, 2.0f);
    addForce.x += -0.03f * waterFactor * relativeSpeed.x;
    addForce.y += waterFactor * (0.01f * std::clamp(relativeSpeed.z, 0.0f, 10.0f) + 0.3f - 0.1f * relativeSpeed.y);
  }
}

void Airplane::ClampStick() {
  joystick.x = std::clamp(joystick.x, -kStickLimit, kStickLimit);
  joystick.y = std::clamp(joystick.y, -kStickLimit, kStickLimit);
}

void Airplane::ComputeTorques(const BodyState& s) {
  glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
  glm::vec3 right = s.rotation * glm::vec3(1, 0, 0);
  glm::vec3 up = s.rotation * kWorldUp;
  if (isDead) {
    addTorq = aeroDead * glm::cross(-forward, kWorldUp) - 5 * aeroDead * forward;  // death spiral
    gunOn = false;
  } else {
    ComputeLevelling(forward, right);
    float k = joystick.y < 0 ? aeroPitch : 0.75f * aeroPitch;  // pushing has 3/4 of pulling
    if (isArcade) {
      addTorq = k * joystick.y * right + aeroRow * -joystick.x * forward + aeroYaw * joystick.x * up;
      joystick.z = 0.5f * joystick.x;
      addTorq += 2.0f * (aeroLevelP * cross_ff + aeroLevelR * cross_rr);
    } else {
      addTorq = k * joystick.y * right + 2 * aeroRow * -joystick.x * forward + aeroYaw * joystick.z * up +
                0.2f * aeroYaw * glm::dot(cross_fu, up) * kWorldUp;
    }
  }
  addTorq -= aeroDrag * s.angularVelocity;
  addTorq *= aeroFactorTorq;
  addTorq += 0.006f * glm::cross(forward, s.velocity);  // weathervane
  if (grounded) {
    groundAV = 0.05f * std::clamp(SpeedOverGround(s).z, 0.0f, 10.0f) * joystick.x;
    addTorq += 5 * (groundAV - (s.angularVelocity.y - groundSpin.y)) * kWorldUp;
    addTorq += aeroTaxiLean * throttle * right;
  }
  if (isSeaplane && s.position.y < kSeaLevelBand && !isDead) {
    groundAV = 0.07f * std::clamp(relativeSpeed.z, 0.0f, 10.0f) * joystick.x;
    addTorq += waterFactor * (4.0f * cross_ff + 4.0f * cross_rr + groundAV * (up + forward) - 0.5f * s.angularVelocity);
  }
}

void Airplane::PullHook(const BodyState& s) {
  glm::vec3 shipVelocity(0.0f);
  if (Collider* wire = hookWire.get()) {
    hookPos = wire->transform().TransformPoint(hookLocal);
    if (const Rigidbody* ship = wire->attachedRigidbody()) shipVelocity = ship->GetPointVelocity(s.position);
  }
  float along = (glm::inverse(s.rotation) * (s.velocity - shipVelocity)).z;  // m/s over the deck
  if (std::fabs(along) <= 0.5f || std::fabs(along) >= 50) {
    isHooked = false;
  } else if (GameObject* hook = Hook.get()) {
    glm::vec3 p = hook->transform().position();
    body_->AddForceAtPosition(0.02f * (hookPos - p), p, ForceMode::VelocityChange);
  }
}

void Airplane::ComputeLevelling(const glm::vec3& forward, const glm::vec3& right) {
  cross_fu = glm::cross(kWorldUp, forward);
  cross_ur = glm::cross(cross_fu, kWorldUp);
  cross_ff = glm::cross(forward, cross_ur);
  cross_rr = glm::cross(right, cross_fu);
}

void Airplane::UpdateTrails(const BodyState& s) {
  if (!trailMat) return;
  float opacity = isDead ? 0.0f : Clamp01(trailStrenth + glm::length(s.angularVelocity) * relativeSpeed.z / 70 - 0.7f);
  trailStrenth = opacity;
  trailMat->color.a = opacity;
}

}  // namespace ail
