#pragma once
// One gun shot. It flies straight at 1000 m/s along its forward axis (the shooter's velocity is not
// added) for 31 physics steps, finds what it passed through with one ray cast per step (20 m
// behind it to 10 m ahead), leaves an impact effect (a splash on water, removed after 1 s), hits
// the Target it struck with (`strength`, `self`) and disappears. It has no body or collider of its
// own: it moves itself, so a burst of fire costs the physics world nothing.
//
// The spawner sets the pose, `strength` and the owner `self` right after creating it.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

class PhysicsWorld;
class Target;

class Bullet : public Behaviour {
  AIL_COMPONENT(Bullet)

 public:
  static constexpr float kSpeed = 1000;  // m/s
  static constexpr int kLifeSteps = 30;  // removed in the step that counts past this

  int strength = 10;
  std::shared_ptr<ObjectTemplate> explosion;    // impact on anything but water
  std::shared_ptr<ObjectTemplate> waterSplash;  // impact on water
  int timecount = 0;
  RaycastHit hit;
  Ref<Target> target;
  Ref<GameObject> thisExplosion;
  Ref<Target> self;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;

 private:
  void Advance();
  bool Strike();  // true when the bullet hit something and is gone

  PhysicsWorld* world_ = nullptr;
  glm::vec3 velocity_{0.0f};  // m/s, world
  bool firedInStep_ = false;
};

}  // namespace ail
