/*
 * Simulates a vehicle wheel as a ray plus forces on the body that carries it. Activation enters
 * the wheel in the physics world's list and deactivation or detaching takes it out. Probe must run
 * before ApplyForces in a step, because it leaves the body, compression, contact point and contact
 * velocity that the forces are computed from. Spin speed and angle persist between steps, so a
 * wheel leaving the ground keeps turning. The codecs read and write the spring and friction
 * records as JSON objects.
 */
#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

// Field forms: {"spring": 35000, "damper": 4500, "targetPosition": 0.5} and
// {"extremumSlip": ..., "extremumValue": ..., "asymptoteSlip": ..., "asymptoteValue": ..., "stiffness": ...};
// keys left out keep their values.
namespace detail {
template <class S, size_t N>
bool ReadRecord(const nlohmann::json& j, S& out, const std::pair<const char*, float S::*> (&keys)[N], FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.error = "expected an object";
    return false;
  }
  // Values are parsed into a copy and stored only once every key has passed, so an unknown key or
  // a bad number leaves the target untouched.
  S value = out;
  for (const auto& [key, v] : j.items()) {
    auto it = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) { return key == k.first; });
    if (it == std::end(keys)) {
      ctx.error = "unknown key \"" + key + "\"";
      return false;
    }
    if (!ReadFloat(v, value.*(it->second), ctx)) {
      ctx.error = key + ": " + ctx.error;
      return false;
    }
  }
  out = value;
  return true;
}
template <class S, size_t N>
nlohmann::json WriteRecord(const S& in, const std::pair<const char*, float S::*> (&keys)[N]) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& k : keys) j[k.first] = in.*(k.second);
  return j;
}
constexpr std::pair<const char*, float JointSpring::*> kSpringKeys[] = {
    {"spring", &JointSpring::spring}, {"damper", &JointSpring::damper}, {"targetPosition", &JointSpring::targetPosition}};
constexpr std::pair<const char*, float WheelFrictionCurve::*> kCurveKeys[] = {
    {"extremumSlip", &WheelFrictionCurve::extremumSlip},   {"extremumValue", &WheelFrictionCurve::extremumValue},
    {"asymptoteSlip", &WheelFrictionCurve::asymptoteSlip}, {"asymptoteValue", &WheelFrictionCurve::asymptoteValue},
    {"stiffness", &WheelFrictionCurve::stiffness}};
}  // namespace detail

template <>
struct FieldCodec<JointSpring> {
  static bool Read(const nlohmann::json& j, JointSpring& out, FieldReadContext& ctx) {
    return detail::ReadRecord(j, out, detail::kSpringKeys, ctx);
  }
  static nlohmann::json Write(const JointSpring& v, const FieldWriteContext&) { return detail::WriteRecord(v, detail::kSpringKeys); }
};

template <>
struct FieldCodec<WheelFrictionCurve> {
  static bool Read(const nlohmann::json& j, WheelFrictionCurve& out, FieldReadContext& ctx) {
    return detail::ReadRecord(j, out, detail::kCurveKeys, ctx);
  }
  static nlohmann::json Write(const WheelFrictionCurve& v, const FieldWriteContext&) {
    return detail::WriteRecord(v, detail::kCurveKeys);
  }
};

AIL_REGISTER_COMPONENT(WheelCollider, Component) {
  f.Add("center", &WheelCollider::center);
  f.Add("radius", &WheelCollider::radius);
  f.Add("suspensionDistance", &WheelCollider::suspensionDistance);
  f.Add("mass", &WheelCollider::mass);
  f.Add("suspensionSpring", &WheelCollider::suspensionSpring);
  f.Add("forwardFriction", &WheelCollider::forwardFriction);
  f.Add("sidewaysFriction", &WheelCollider::sidewaysFriction);
  f.Add("motorTorque", &WheelCollider::motorTorque);
  f.Add("brakeTorque", &WheelCollider::brakeTorque);
  f.Add("steerAngle", &WheelCollider::steerAngle);
  f.Add("enabled", &WheelCollider::enabled_);
}

void WheelCollider::OnActiveChanged(bool) {
  if (!world_) world_ = engine().system<PhysicsWorld>();
  // The state is worked out afresh instead of taken from the argument, so a removed component
  // never registers even if its object is active.
  Register(world_ && !removed() && gameObject().activeInHierarchy());
}

void WheelCollider::OnDetached() { Register(false); }

void WheelCollider::Register(bool on) {
  // Makes repeated calls harmless, and lets a wheel that never registered detach while world_ is
  // still null.
  if (on == registered_) return;
  registered_ = on;
  auto& wheels = world_->impl().wheels;
  if (on) {
    wheels.push_back(this);
  } else {
    wheels.erase(std::remove(wheels.begin(), wheels.end(), this), wheels.end());
    grounded_ = false;
    compression_ = 0.0f;
    // Probe no longer refreshes these once the wheel is off the list, so they are dropped here
    // rather than left dangling.
    body_ = groundBody_ = nullptr;
  }
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  Rigidbody* rb = GetComponentInParent<Rigidbody>();
  return rb && rb->internal().inWorld ? rb : nullptr;
}

// Radians per second to turns per minute: 10 rad/s is about 95.5 rpm.
float WheelCollider::rpm() const { return angularSpeed_ * 60.0f / glm::two_pi<float>(); }

void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
  const Transform& t = transform();
  // With 0.3 m of travel and 0.1 m of compression the wheel centre sits 0.2 m below the top.
  position = t.TransformPoint(center) - t.up() * (std::max(0.0f, suspensionDistance) - compression_);
  // Applied right to left: roll about the axle, then steer, then the object's own rotation, so the
  // axle turns with the steering.
  rotation = t.rotation() * glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) *
             glm::angleAxis(spin_, glm::vec3(1, 0, 0));
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  hit.collider = world_ ? world_->impl().Live(groundSlot_, groundSerial_) : nullptr;
  return true;
}

void WheelCollider::Probe(PhysicsWorld& world) {
  // Cleared before any early return, so a disabled wheel, one without a body or one whose ray
  // misses counts as airborne in ApplyForces.
  body_ = groundBody_ = nullptr;
  grounded_ = false;
  compression_ = 0.0f;
  groundSlot_ = -1;
  if (!enabled_) return;
  Rigidbody* rb = attachedRigidbody();
  if (!rb) return;
  body_ = rb;
  const Transform& t = transform();
  const float travel = std::max(0.0f, suspensionDistance);
  const float r = std::max(0.0f, radius);
  QueryFilter filter;
  filter.layerMask = world.layers().Mask(gameObject().layer());
  filter.hitTriggers = false;
  filter.skipBody = rb;
  const glm::vec3 top = t.TransformPoint(center);
  RaycastHit hit;
  if (!world.impl().Raycast(top, top - t.up() * (travel + r), filter, hit)) return;
  grounded_ = true;
  // With travel 0.3 and radius 0.5, a hit at 0.7 m compresses by 0.1; hits nearer than the radius
  // stay at full travel.
  compression_ = std::clamp(travel + r - hit.distance, 0.0f, travel);
  hit_ = WheelHit{};
  hit_.point = hit.point;
  hit_.normal = hit.normal;
  groundSlot_ = hit.collider->internal().slot;
  groundSerial_ = hit.collider->internal().serial;
  groundBody_ = hit.rigidbody;
  // Before any wheel pushes: each wheel of a body works from the same state.
  contactVelocity_ = rb->GetPointVelocity(hit.point);
  // On a moving platform only the motion relative to it counts, so a car parked on one has no
  // slip.
  if (groundBody_) contactVelocity_ -= groundBody_->GetPointVelocity(hit.point);
  ++rb->internal().groundedWheels;
}

void WheelCollider::ApplyForces(float dt, int wheelsOnBody) {
  const float r = std::max(1e-3f, radius);
  if (!grounded_ || !body_ || body_->isKinematic()) {
    // Off the ground the wheel spins up under its motor and down under its brake.
    const float inertia = std::max(1e-3f, 0.5f * mass * r * r);
    // The wheel is a solid disc, ½mr²: 20 kg at 0.5 m gives 2.5 kg·m², so 5 N·m over 0.02 s adds
    // 0.04 rad/s.
    angularSpeed_ += motorTorque / inertia * dt;
    const float brake = std::max(0.0f, brakeTorque) / inertia * dt;
    // The brake takes the spin towards zero from either side and stops there, never reversing it.
    angularSpeed_ = angularSpeed_ > 0.0f ? std::max(0.0f, angularSpeed_ - brake) : std::min(0.0f, angularSpeed_ + brake);
    spin_ = std::fmod(spin_ + angularSpeed_ * dt, glm::two_pi<float>());
    return;
  }
  Rigidbody& rb = *body_;
  Rigidbody::Internal& body = rb.internal();
  const float n = static_cast<float>(wheelsOnBody);
  const glm::vec3 up = transform().up();
  const glm::vec3 p = hit_.point;
  const glm::vec3 v = contactVelocity_;

  // Suspension, explicit, pushing along the ground normal (so a tilted body is not driven
  // sideways on level ground); stiffness and damping are held below what one step can integrate
  // stably for the share of the body this wheel carries.
  const glm::vec3 nrm = hit_.normal;
  const float meff = body.EffectiveMass(p, nrm);
  // The caps depend on the step, so dt must be above zero. With meff 50, four wheels and dt 0.02,
  // the spring limit is 62500, leaving 35000 as it is, while the damper limit of 625 replaces
  // 4500.
  const float k = std::min(suspensionSpring.spring, 2.0f * meff / (n * dt * dt));
  const float c = std::min(suspensionSpring.damper, meff / (n * dt));
  const float travel = std::max(0.0f, suspensionDistance);
  const float rate = -glm::dot(v, up);  // compressing
  // At 0.2 m compression, 0.3 m travel and target 0.5, a 35000 N/m spring gives 1750 N at rest.
  // Below the target the spring term is negative, and the floor at zero keeps the wheel from
  // pulling the body down.
  const float load = std::max(0.0f, k * (compression_ - suspensionSpring.targetPosition * travel) + c * rate);
  hit_.force = load;

  // Tyre: rolling along the ground, gripping sideways, up to the curves' share of the load.
  const glm::vec3 heading =
      transform().rotation() * (glm::angleAxis(glm::radians(steerAngle), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, 1));
  // Removing the part along the normal lays the heading on the ground plane; the length check
  // below avoids dividing by nearly zero when the wheel points straight into the ground.
  glm::vec3 forward = heading - nrm * glm::dot(heading, nrm);
  const float len = glm::length(forward);
  forward = len > 1e-6f ? forward / len : glm::vec3(0, 0, 1);
  const glm::vec3 side = glm::cross(nrm, forward);
  const float vLong = glm::dot(v, forward);
  const float vLat = glm::dot(v, side);
  const float mLong = body.EffectiveMass(p, forward) / n;
  const float mLat = body.EffectiveMass(p, side) / n;

  // Braking is limited to the force that stops this wheel's share of the mass within one step, so
  // it cannot push the body backwards. At 0.1 m/s with 100 kg and dt 0.02 the limit is 500 N.
  const float brakeStop = std::min(std::max(0.0f, brakeTorque) / r, std::fabs(vLong) * mLong / dt);
  float fLong = motorTorque / r - std::copysign(brakeStop, vLong);
  // Forward grip uses the curve's peak whatever the slip, whereas sideways grip below follows the
  // curve.
  const float gripLong = load * forwardFriction.extremumValue * std::max(0.0f, forwardFriction.stiffness);
  fLong = std::clamp(fLong, -gripLong, gripLong);
  const float gripLat = load * sidewaysFriction.Evaluate(vLat);
  // Aims to cancel the whole sideways speed in one step, within the grip. With the default
  // sideways curve, 0.35 m/s lies halfway between extremum and asymptote and allows 0.875 of the
  // load.
  const float fLat = std::clamp(-vLat * mLat / dt, -gripLat, gripLat);
  hit_.forwardDir = forward;
  hit_.sidewaysDir = side;
  hit_.sidewaysSlip = vLat;

  rb.AddForceAtPosition(nrm * load + forward * fLong + side * fLat, p, ForceMode::Force);
  // On the ground the spin simply follows the rolling speed; motor and brake reach it through the
  // body's motion.
  angularSpeed_ = vLong / r;
  spin_ = std::fmod(spin_ + angularSpeed_ * dt, glm::two_pi<float>());
}

}  // namespace ail
