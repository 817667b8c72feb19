#pragma once
// A bomb: falls under the physics world's gravity and drag (set on its template), looks 10 m ahead
// along its velocity each step and detonates on the ground, on water or on the player's aircraft.
// Arriving at water faster than 100 m/s and flatter than 25 m/s downwards it skips instead: 95 % of
// its horizontal speed kept, 90.25 % of its fall turned upwards.
//
// Detonation stops it at the hit point and enables the blast sphere `Bcollider` (a disabled trigger
// of radius `radius`) for exactly one step; every target whose collider the sphere reports is hit
// once with (`strength`, `self`), at most four distinct targets, never the owner.
#include <array>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

struct ObjectTemplate;

class PhysicsWorld;
class Rigidbody;
class SphereCollider;
class Target;

class Bomb : public Behaviour {
  AIL_COMPONENT(Bomb)

 public:
  static constexpr int kLifeSteps = 900;
  static constexpr float kSkipSpeed = 100;  // m/s: faster than this may skip
  static constexpr float kSkipFall = -25;   // m/s: and only falling slower than this

  int strength = 500;
  float radius = 30;    // m
  float duration = 2;   // s the impact effect stays after detonation
  std::shared_ptr<ObjectTemplate> explosion;
  std::shared_ptr<ObjectTemplate> waterSplash;
  std::shared_ptr<ObjectTemplate> ripple;  // the ring spreading where it touches water
  Ref<GameObject> thisExplosion;
  RaycastHit hit;
  int timecount = 0;
  glm::vec3 vv{0.0f};  // velocity when touching water
  Ref<Target> damage;
  int state = 0;  // 0 falling (or skipping), 1 detonated
  Ref<SphereCollider> Bcollider;
  Ref<Target> self;
  std::array<Ref<Target>, 4> targets;  // already damaged
  int i = 0;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Detonate(const glm::vec3& point);

  PhysicsWorld* world_ = nullptr;
  Rigidbody* body_ = nullptr;
};

}  // namespace ail
