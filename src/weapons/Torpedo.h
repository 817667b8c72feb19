#pragma once
// A torpedo: dropped like a bomb, it enters the sea at its first touch of a collider tagged
// "water" (put at height 0, vertical speed zeroed, drag 2, its wake `shadow` shown), then runs at
// the surface with its thrust `addForce` (x and z from the template, m/s per step in its own axes;
// y pulls it back to height 0) and a torque that keeps it upright. It detonates on the first other
// thing it touches: a Target other than its owner is hit with (`strength`, `self`); anything else
// (a rock) only sees the explosion. Touching its own aircraft, or a trigger volume that is no
// Target (the play area's bound), does nothing.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class Rigidbody;
class Target;

class Torpedo : public Behaviour {
  AIL_COMPONENT(Torpedo)

 public:
  static constexpr int kLifeSteps = 900;

  int strength = 500;
  std::shared_ptr<ObjectTemplate> explosion;
  Ref<GameObject> thisExplosion;
  std::shared_ptr<ObjectTemplate> splash;  // water entry
  std::shared_ptr<ObjectTemplate> ripple;  // the ring spreading from the entry
  glm::vec3 wpv{0.0f};                      // water-entry point, y = 0
  Ref<Target> damage;
  bool inWater = false;
  glm::vec3 addForce{0.0f};
  int timecount = 0;
  Ref<GameObject> shadow;  // the wake on the surface
  glm::vec3 levelTorq{0.0f};
  Ref<Target> self;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void EnterWater();
  void ShowWake(bool shown) const;

  Rigidbody* body_ = nullptr;
};

}  // namespace ail
