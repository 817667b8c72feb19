#pragma once
// A sphere collider of `radius` metres centred on `center` (local); the largest scale axis scales it.
#include "platform/physics/Collider.h"

namespace ail {

class SphereCollider : public Collider {
  AIL_COMPONENT(SphereCollider)

 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeCenter() const override { return center; }
  float Volume(const glm::vec3& scale) const override;
  glm::vec3 InertiaPerMass(const glm::vec3& scale) const override;
  float ScaledRadius(const glm::vec3& scale) const;
};

}  // namespace ail
