#pragma once
// A suspension wheel of the nearest body above it, built on a ray cast: each world step a ray
// goes down the wheel object's −y axis from `center` over `suspensionDistance` + `radius` metres,
// against the layers that collide with the wheel object's layer (triggers and the wheel's own body
// excluded). A hit compresses the spring, which pushes the body at the contact point; tyre friction
// and motor and brake torque act there too. The wheel is not a collider: ray casts pass it.
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"
#include "platform/physics/WheelFriction.h"

namespace ail {

class PhysicsWorld;
class Rigidbody;

class WheelCollider : public Component {
  AIL_COMPONENT(WheelCollider)

 public:
  glm::vec3 center{0.0f};          // top of the suspension, local
  float radius = 0.5f;             // m
  float suspensionDistance = 0.3f; // travel, m
  float mass = 20.0f;              // kg, for the spin of a wheel off the ground
  JointSpring suspensionSpring;
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motorTorque = 0.0f;  // N·m, positive drives forward
  float brakeTorque = 0.0f;  // N·m, at least 0
  float steerAngle = 0.0f;   // degrees about the wheel's up axis, positive turns right

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool isGrounded() const { return grounded_; }
  float compression() const { return compression_; }  // m, 0 fully extended
  float rpm() const;
  Rigidbody* attachedRigidbody() const;
  // Where the wheel's centre is along its travel, and its steer and spin.
  void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;
  bool GetGroundHit(WheelHit& hit) const;

  // World step, phase 1: the ray; phase 2: the forces. `wheelsOnBody` is the number of grounded
  // wheels sharing this wheel's body this step.
  void Probe(PhysicsWorld& world);
  void ApplyForces(float dt, int wheelsOnBody);
  Rigidbody* probedBody() const { return body_; }

 protected:
  void OnActiveChanged(bool active) override;
  void OnDetached() override;

 private:
  void Register(bool on);

  bool enabled_ = true;
  bool registered_ = false;
  bool grounded_ = false;
  float compression_ = 0.0f;
  float spin_ = 0.0f;             // radians rolled
  float angularSpeed_ = 0.0f;     // rad/s of the spin
  Rigidbody* body_ = nullptr;     // the body of the last probe
  Rigidbody* groundBody_ = nullptr;  // valid during the world step only
  glm::vec3 contactVelocity_{0.0f};  // m/s, of the body over the ground at the contact
  WheelHit hit_;                      // its collider is looked up again when read
  int groundSlot_ = -1;
  uint64_t groundSerial_ = 0;
  PhysicsWorld* world_ = nullptr;
};

}  // namespace ail
