/*
 * Turns a box's size and the object's scale into a Bullet shape, a volume and moments of inertia,
 * each from the absolute scaled size, so mirrored scales work.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

AIL_REGISTER_COMPONENT(BoxCollider, Collider) {
  f.Add("center", &BoxCollider::center);
  f.Add("size", &BoxCollider::size);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half sides. The 1 mm floor keeps a flat box from having no thickness.
  const glm::vec3 half = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(1e-3f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps its margin inside the box; thin boxes get a thinner one.
  const float thinnest = std::min({half.x, half.y, half.z});
  if (thinnest < 2.0f * box->getMargin()) box->setMargin(0.5f * thinnest);
  return box;
}

float BoxCollider::Volume(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(size * scale);
  return s.x * s.y * s.z;
}

glm::vec3 BoxCollider::InertiaPerMass(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(size * scale);
  const glm::vec3 q = s * s;
  // Solid box formula: sides 1, 2, 3 give (4 + 9) / 12 = 1.08 about x.
  return glm::vec3(q.y + q.z, q.x + q.z, q.x + q.y) / 12.0f;
}

}  // namespace ail
