/*
 * Drives and steers a vehicle by forces on its body and lays its shadow on the ground. While it
 * lives, OnStep runs Drive and then Steer; once dead, it only sets the wreck's drag. The shadow
 * follows in both cases, even without a body.
 */
#include "ground/Vehicle.h"

#include <glm/geometric.hpp>

#include "data/PhysicsLayers.h"
#include "ground/Circuit.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"

namespace ail {

namespace {
constexpr float kShadowProbe = 20;  // m straight down from the vehicle
// Only water and ground stop the probe, so the vehicle's own colliders do not catch the shadow
// unless they are on those layers.
constexpr uint32_t kShadowMask = layer::Bit(layer::kWater) | layer::Bit(layer::kGround);
}  // namespace

AIL_REGISTER_COMPONENT(Vehicle, Target) {
  f.Add("speed", &Vehicle::speed);
  f.Add("steer", &Vehicle::steer);
  f.Add("sine", &Vehicle::sine);
  f.Add("shadow", &Vehicle::shadow);
  f.Add("target", &Vehicle::target);
  f.Add("AI_mesh", &Vehicle::AI_mesh);
  f.Add("AI_index", &Vehicle::AI_index);
}

void Vehicle::OnCreate() {
  Target::OnCreate();
  body_ = GetComponent<Rigidbody>();
}

// Derived classes call this at scene start. Until then AI_count is 0 and Steer passes over the
// circuit.
void Vehicle::CountCircuit() {
  if (AI_mesh) AI_count = static_cast<int>(AI_mesh->vertexCount());
}

void Vehicle::OnStep() {
  if (body_) {
    if (isDead) {
      glm::vec2 drag = DeadDrag();
      body_->SetDrag(drag.x);
      body_->SetAngularDrag(drag.y);
    } else {
      Drive();
      Steer();
    }
  }
  UpdateShadow();
}

void Vehicle::Drive() {
  glm::vec3 v = transform().InverseTransformDirection(body_->velocity());
  relativeSpeed = {v.x, 0, -speed};
  // Negated, this stops the drift and adds the push: sideways 3 and speed 0.5 give (-3, 0, 0.5).
  // The zero leaves vertical motion to the physics.
  body_->AddRelativeForce(-relativeSpeed, ForceMode::VelocityChange);
}

void Vehicle::Steer() {
  const glm::vec3 forward = transform().forward();
  const float mass = body_->mass();
  if (GameObject* goal = target.get()) {
    glm::vec3 to = goal->transform().position() - transform().position();
    // Standing exactly on the goal gives no direction, and normalizing a zero vector would give
    // NaN.
    wpv = glm::length(to) > 0 ? glm::normalize(to) : glm::vec3(0.0f);
    // The turn is the sine of the angle to the goal: 0 when dead ahead, 1 when square to the side.
    // Times mass, it turns light and heavy vehicles alike.
    body_->AddTorque(glm::cross(forward, wpv) * mass);
  } else if (AI_mesh && AI_count > 0) {
    wpv = FollowCircuit(*AI_mesh, AI_count, AI_index, transform().position(), kCapture);
    body_->AddTorque(glm::cross(forward, wpv) * steer * mass);
  } else {
    body_->AddTorque(FreeTorque());
  }
}

void Vehicle::UpdateShadow() {
  GameObject* s = shadow.get();
  if (!s) return;
  const glm::vec3 at = transform().position();
  const PhysicsWorld* world = engine().system<PhysicsWorld>();
  bool found = world && world->Raycast(at, {0, -1, 0}, kShadowProbe, hit, kShadowMask);
  // From a height of 12 over ground at 10 the shadow lies at 10 plus the lift; with nothing found
  // it drops to -8.
  float y = found ? hit.point.y + ShadowLift() : at.y - kShadowProbe;
  s->transform().SetPositionAndRotation({at.x, y, at.z}, LookRotation({0, 1, 0}, transform().forward()));
}

}  // namespace ail
