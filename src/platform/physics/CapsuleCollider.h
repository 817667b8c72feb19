#pragma once
// A capsule collider: total `height` metres (caps included) along local axis `direction`
// (0 x, 1 y, 2 z; other values count as 1), `radius` metres, centred on `center` (local).
#include "platform/physics/Collider.h"

namespace ail {

class CapsuleCollider : public Collider {
  AIL_COMPONENT(CapsuleCollider)

 public:
  glm::vec3 center{0.0f};
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
  glm::vec3 ShapeCenter() const override { return center; }
  float Volume(const glm::vec3& scale) const override;
  glm::vec3 InertiaPerMass(const glm::vec3& scale) const override;

 private:
  int Axis() const { return direction == 0 || direction == 2 ? direction : 1; }
  // Scaled radius and the length of the straight part between the caps, metres.
  void Dimensions(const glm::vec3& scale, float& r, float& straight) const;
};

}  // namespace ail
