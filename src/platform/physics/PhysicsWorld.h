#pragma once
// The rigid-body world: one per engine, added as an engine system before any body or collider is
// created, and found with engine.system<PhysicsWorld>().
//
// Order of one world step (OnStep, after the behaviours' step hooks), exactly Time::kStep long:
//   1. kinematic bodies take their MovePosition / MoveRotation targets;
//   2. triggers carried by bodies follow their objects;
//   3. suspension wheels cast their rays and push their bodies;
//   4. velocities are noted for the contact reports (the speed at impact, gravity included);
//   5. Bullet steps once (no sub-steps), then drag v *= max(0, 1 - drag * dt) (angular alike) and
//      the angular speed limit apply;
//   6. dynamic bodies write their poses back to their Transforms;
//   7. contact begin / stay / end and trigger enter / exit go to the behaviours of both objects,
//      pair by pair in collider creation order.
// One thread, fixed step, stable order: the same inputs give bit-identical poses.
//
// Frame phase: OnFrameBegin moves interpolating bodies to their display pose (Rigidbody.h) and
// OnFrameEnd puts them back, so nothing but the frame's hooks and systems ever sees it.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/LayerMatrix.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

class Collider;

class PhysicsWorld : public EngineSystem {
 public:
  static constexpr uint32_t kAllLayers = LayerMatrix::kAll;

  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // m/s², (0, -9.81, 0) at start; bodies with useGravity off ignore it.
  const glm::vec3& gravity() const;
  void SetGravity(const glm::vec3& gravity);

  // The collision matrix (14 layers, all pairs on at start).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  const LayerMatrix& layers() const;

  // Whether ray casts, sphere casts and overlap tests also find trigger colliders.
  bool queriesHitTriggers = true;

  // Queries over the colliders in the world whose layer is in `layerMask` (bit n = layer n).
  // Directions need not be unit length; a zero direction finds nothing.
  bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
               uint32_t layerMask = kAllLayers) const;
  // Every collider along the ray, nearest first; `hits` is cleared first.
  void RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                  std::vector<RaycastHit>& hits, uint32_t layerMask = kAllLayers) const;
  bool Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit, uint32_t layerMask = kAllLayers) const;
  // A sphere of `radius` metres swept along the ray; colliders it starts inside are not reported.
  bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                  RaycastHit& hit, uint32_t layerMask = kAllLayers) const;
  // Colliders touching or inside the sphere, in creation order; `out` is cleared first.
  void OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, std::vector<Collider*>& out) const;

  void OnStep(Engine& engine) override;
  void OnFrameBegin(Engine& engine) override;
  void OnFrameEnd(Engine& engine) override;

  size_t bodyCount() const;      // bodies in the world
  size_t colliderCount() const;  // colliders in the world

  // The Bullet side; complete only inside the physics module.
  struct Impl;
  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ail
