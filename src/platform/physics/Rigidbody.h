#pragma once
// A simulated body: its object's pose is driven by the physics world, and the colliders on the
// object and its children (down to the next body) make its shape.
//
// Units: kilograms, metres, seconds, radians. Velocity is that of the centre of mass; angular
// velocity is in world axes, and a positive value about an axis turns clockwise looking along it
// (about the body's right axis the nose goes down, about its up axis the nose turns right).
// Drag: every step v *= max(0, 1 - drag * dt), and the same for angular velocity with angularDrag.
// The inertia follows from the solid colliders (uniform density) and the mass; the centre of mass
// comes from the colliders unless set (`automaticCenterOfMass` false), in local axes, unscaled.
//
// Display between steps (`interpolation`, off unless asked for), so a body moves smoothly at any
// frame rate: during the frame phase the object shows a pose Time::stepFraction of a step on from
// its physics state, and its children follow it. Steps, step hooks and code outside the frame see
// the physics pose. Setting the pose from a frame hook is a teleport: the new pose holds and the
// frames after it go on from there.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

class btRigidBody;
class btCompoundShape;

namespace ail {

class Collider;
class PhysicsWorld;

enum class BodyInterpolation {
  None,         // the physics pose
  Interpolate,  // between the last two physics states: never off the path, one step behind
  Extrapolate,  // ahead of the last physics state by its velocities: the physics pose at 30 fps,
                // overshoots a sudden change (a hit) by less than a step
};

enum class ForceMode {
  Force,           // N (N·m): acts over the step, through mass (inertia)
  Acceleration,    // m/s² (rad/s²): acts over the step, mass ignored
  Impulse,         // N·s (N·m·s): at once, through mass (inertia)
  VelocityChange,  // m/s (rad/s): at once, mass ignored
};

class Rigidbody : public Component {
  AIL_COMPONENT(Rigidbody)

 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float kg);  // values below 1e-7 kg are raised to it
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag; }
  float maxAngularVelocity() const { return maxAngularVelocity_; }  // rad/s, 7 at start
  void SetMaxAngularVelocity(float radPerSecond) { maxAngularVelocity_ = radPerSecond; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use);
  // A kinematic body ignores forces and moves only with its Transform (a teleport) or with
  // MovePosition / MoveRotation (a move with velocity over the next step). Switching keeps the pose.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  BodyInterpolation interpolation() const { return static_cast<BodyInterpolation>(interpolation_); }
  void SetInterpolation(BodyInterpolation mode);

  glm::vec3 centerOfMass() const { return comOffset_; }  // local, as used now
  void SetCenterOfMass(const glm::vec3& local);          // the object does not move
  void ResetCenterOfMass();                              // back to the colliders' centre
  bool automaticCenterOfMass() const { return automaticCenterOfMass_; }
  glm::vec3 worldCenterOfMass() const;
  glm::vec3 inertiaTensor() const { return inertia_; }  // kg·m², principal moments

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(const glm::vec3& w);
  // Velocity of the body at a world point, m/s.
  glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
  glm::vec3 GetRelativePointVelocity(const glm::vec3& localPoint) const;

  // World axes.
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // Body axes.
  void AddRelativeForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
  // The force at a world point, plus the torque (point - centre of mass) × force in the same mode.
  void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPoint, ForceMode mode = ForceMode::Force);

  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);
  glm::vec3 position() const;  // the object's world pose
  glm::quat rotation() const;

  bool IsSleeping() const;
  void WakeUp();
  void Sleep();

  // Engine-layer state, used by the physics module only.
  struct Internal;
  Internal& internal() { return *internal_; }

 protected:
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnTransformChanged() override;
  void OnDetached() override;

 private:
  friend struct Internal;

  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float maxAngularVelocity_ = 7.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  bool automaticCenterOfMass_ = true;
  int interpolation_ = static_cast<int>(BodyInterpolation::None);  // the field: 0, 1, 2
  glm::vec3 centerOfMass_{0.0f};  // the field: used when not automatic
  glm::vec3 comOffset_{0.0f};     // in use
  glm::vec3 inertia_{1.0f};
  std::unique_ptr<Internal> internal_;
};

}  // namespace ail
