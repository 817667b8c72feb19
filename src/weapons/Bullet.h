#pragma once
// One gun shot. It flies straight at 1000 m/s along its forward axis (the shooter's velocity is not
// added) for 31 physics steps, finds what it passed through with one ray cast per step (20 m
// behind it to 10 m ahead), leaves an impact effect (a splash on water, removed after 1 s), hits
// the Target it struck with (`strength`, `self`) and disappears. It has no body or collider of its
// own: it moves itself, so a burst of fire costs the physics world nothing.
//
// The spawner sets the pose, `strength` and the owner `self` right after creating it. Guns fire
// through BulletPool, which brings spent bullets back instead of copying the template again.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

struct ObjectTemplate;

class BulletPool;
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
  std::shared_ptr<ObjectTemplate> ripple;       // the ring spreading from it
  int timecount = 0;
  RaycastHit hit;
  Ref<Target> target;
  Ref<GameObject> thisExplosion;
  Ref<Target> self;

  // Starts a flight from the current pose (at creation, and when the pool fires it again).
  void Launch();

  void OnCreate() override;
  void OnStep() override;

 private:
  friend class BulletPool;
  void Advance();
  bool Strike();  // true when the bullet hit something
  void Remove();  // back to its pool, or out of the scene

  PhysicsWorld* world_ = nullptr;
  glm::vec3 velocity_{0.0f};  // m/s, world
  bool owesMove_ = false;     // fired during a step: that step's flight is still to be made
  uint64_t launchStep_ = 0;
  struct {
    BulletPool* pool = nullptr;
    const ObjectTemplate* tree = nullptr;
  } pool_;
};

}  // namespace ail
