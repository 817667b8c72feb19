/*
 * Sizes a sphere for Bullet and for mass calculations; the shape, the volume and the inertia take
 * one shared scaled radius, so they agree on the sphere's size.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "platform/core/Fields.h"
#include "platform/physics/bullet/WorldImpl.h"

namespace ail {

AIL_REGISTER_COMPONENT(SphereCollider, Collider) {
  f.Add("center", &SphereCollider::center);
  f.Add("radius", &SphereCollider::radius);
}

float SphereCollider::ScaledRadius(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  // Signs are dropped and the result is at least 0.001: radius 0.5 under scale (1, -3, 2) gives
  // 1.5.
  return std::max(1e-3f, std::abs(radius) * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

float SphereCollider::Volume(const glm::vec3& scale) const {
  const float r = ScaledRadius(scale);
  return 4.0f / 3.0f * glm::pi<float>() * r * r * r;
}

glm::vec3 SphereCollider::InertiaPerMass(const glm::vec3& scale) const {
  const float r = ScaledRadius(scale);
  return glm::vec3(0.4f * r * r);
}

}  // namespace ail
