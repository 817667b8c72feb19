#pragma once
// A collider made from a triangle list. With `convex` it is the convex hull of the vertices and may
// move with any body; without, it is the exact triangle surface, meant for static and kinematic
// objects (it does not collide with other triangle surfaces or height fields).
#include "platform/physics/CollisionMesh.h"
#include "platform/physics/Collider.h"

namespace ail {

class MeshCollider : public Collider {
  AIL_COMPONENT(MeshCollider)

 public:
  std::shared_ptr<const CollisionMesh> sharedMesh;

  bool convex() const { return convex_; }
  void SetConvex(bool convex);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeCenter() const override { return glm::vec3(0.0f); }
  float Volume(const glm::vec3& scale) const override;
  glm::vec3 InertiaPerMass(const glm::vec3& scale) const override;

 private:
  bool convex_ = false;
};

}  // namespace ail
