#pragma once
// A terrain collider over a height field: its object's position is the grid's (0, 0) corner.
#include "platform/physics/Collider.h"
#include "platform/physics/HeightField.h"

namespace ail {

class TerrainCollider : public Collider {
  AIL_COMPONENT(TerrainCollider)

 public:
  std::shared_ptr<const HeightField> terrainData;

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeCenter() const override;
  float Volume(const glm::vec3& scale) const override;
  glm::vec3 InertiaPerMass(const glm::vec3& scale) const override;
};

}  // namespace ail
