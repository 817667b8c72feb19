/*
 * Builds a capsule's Bullet shape, volume and inertia, all from the scaled radius and straight
 * length that Dimensions works out, so the three agree.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/core/Fields.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

AIL_REGISTER_COMPONENT(CapsuleCollider, Collider) {
  f.Add("center", &CapsuleCollider::center);
  f.Add("radius", &CapsuleCollider::radius);
  f.Add("height", &CapsuleCollider::height);
  f.Add("direction", &CapsuleCollider::direction);
}

// The larger of the two cross scales sets the radius. With radius 0.5, height 2, axis y and scale
// (1, 2, 3), r is 1.5 and the straight part 2 * 2 - 3 = 1. A height below twice the radius leaves
// a sphere.
void CapsuleCollider::Dimensions(const glm::vec3& scale, float& r, float& straight) const {
  const glm::vec3 s = glm::abs(scale);
  const int axis = Axis();
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  r = std::max(1e-3f, std::abs(radius) * across);
  straight = std::max(0.0f, std::abs(height) * s[axis] - 2.0f * r);
}

// Bullet's capsule height leaves out the caps, so it gets the straight length.
std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  float r, straight;
  Dimensions(scale, r, straight);
  switch (Axis()) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, straight);
    default: return std::make_unique<btCapsuleShape>(r, straight);
  }
}

float CapsuleCollider::Volume(const glm::vec3& scale) const {
  float r, straight;
  Dimensions(scale, r, straight);
  return glm::pi<float>() * r * r * (straight + 4.0f / 3.0f * r);
}

glm::vec3 CapsuleCollider::InertiaPerMass(const glm::vec3& scale) const {
  // A solid cylinder of the capsule's full length: close enough for a body's response.
  float r, straight;
  Dimensions(scale, r, straight);
  const float length = straight + 2.0f * r;
  glm::vec3 inertia(( 3.0f * r * r + length * length) / 12.0f);
  // Replaces the moment about the long axis: r 0.5 and length 2 give 0.125 there and 0.396 across.
  inertia[Axis()] = 0.5f * r * r;
  return inertia;
}

}  // namespace ail
