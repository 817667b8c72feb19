#pragma once
// A rocket: flies under the physics world's gravity and drag plus its motor thrust `addForce` (a
// velocity change per step in its own axes), looks 30 m ahead along its nose each step and
// detonates on the ground, on water or on the player's aircraft, or is removed after 121 steps.
// Detonation stops it and enables its blast sphere `Bcollider` for one step: every collider the
// sphere reports delivers one hit (`strength`, `self`), so a target with three colliders inside
// is hit three times. The motor glow `flare` turns to face the camera.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

struct ObjectTemplate;

class Collider;
class PhysicsWorld;
class Rigidbody;
class Target;

class Rocket : public Behaviour {
  AIL_COMPONENT(Rocket)

 public:
  static constexpr int kLifeSteps = 120;

  int strength = 100;
  std::shared_ptr<ObjectTemplate> explosion;
  std::shared_ptr<ObjectTemplate> waterSplash;
  std::shared_ptr<ObjectTemplate> ripple;  // the ring spreading where it meets water
  glm::vec3 addForce{0.0f};  // m/s per step, rocket axes
  int timecount = 0;
  RaycastHit hit;
  Ref<Target> damage;
  int state = 0;  // 0 flying, 1 detonated
  Ref<Collider> Bcollider;
  Ref<GameObject> thisExplosion;
  Ref<GameObject> flare;
  Ref<GameObject> GameCam;
  Ref<Target> self;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
};

}  // namespace ail
