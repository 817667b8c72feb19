#pragma once
// A box collider: `size` metres along the object's axes, centred on `center` (local).
#include "platform/physics/Collider.h"

namespace ail {

class BoxCollider : public Collider {
  AIL_COMPONENT(BoxCollider)

 public:
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeCenter() const override { return center; }
  float Volume(const glm::vec3& scale) const override;
  glm::vec3 InertiaPerMass(const glm::vec3& scale) const override;
};

}  // namespace ail
