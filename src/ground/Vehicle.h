#pragma once
// What cars and trains share: each physics step a living vehicle cancels its sideways drift,
// pushes itself forward by `speed` and turns towards its goal `target` or, failing that, the
// current point of its circuit `AI_mesh` (moving on within 20 m, wrapping after the last). Its
// top speed is where the body's drag takes back what the push adds. A flat `shadow` follows it.
// A dead vehicle rolls out with more drag; it is removed 20 s after death like any target.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/Target.h"

namespace ail {

class Mesh;
class Rigidbody;

class Vehicle : public Target {
  AIL_COMPONENT(Vehicle)

 public:
  static constexpr float kCapture = 20;  // m: a point counts as reached within this

  glm::vec3 relativeSpeed{0.0f};  // (sideways velocity, 0, -speed)
  float speed = 0;                // m/s added per step; a car starts at 40 × this
  float steer = 1;
  float sine = 0;
  Ref<GameObject> shadow;
  Ref<GameObject> target;
  glm::vec3 wpv{0.0f};
  RaycastHit hit;  // the shadow's ground probe
  int AI_count = 0;
  std::shared_ptr<Mesh> AI_mesh;
  int AI_index = 0;

  void OnCreate() override;
  void OnStep() override;
  Rigidbody* body() const { return body_; }

 protected:
  // Drag and angular drag of the wreck.
  virtual glm::vec2 DeadDrag() const = 0;
  // Turn torque when there is neither goal nor circuit.
  virtual glm::vec3 FreeTorque() const { return glm::vec3(0.0f); }
  // Height the shadow lies above the ground found under the vehicle.
  virtual float ShadowLift() const { return 0; }
  void CountCircuit();

 private:
  void Drive();
  void Steer();
  void UpdateShadow();

  Rigidbody* body_ = nullptr;
};

}  // namespace ail
