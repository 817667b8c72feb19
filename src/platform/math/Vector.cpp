/*
 * Computes angles, interpolation and projections of 3D vectors, with guards so that zero-length
 * input gives a defined result instead of a division by zero. SignedAngle adds a sign to Angle,
 * ProjectOnPlane subtracts what Project returns, and Slerp falls back to Lerp when an input has no
 * direction. The functions share no state.
 */
#include "platform/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/math/MathUtil.h"

namespace ail {

namespace {
constexpr float kTiny = 1e-12f;

// Any unit vector at right angles to the unit vector d.
glm::vec3 Perpendicular(const glm::vec3& d) {
  const glm::vec3 other = std::abs(d.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
  return glm::normalize(glm::cross(d, other));
}
}  // namespace

float Angle(const glm::vec3& from, const glm::vec3& to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < kTiny) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos would return NaN.
  return glm::degrees(std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
  const float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = Clamp01(t);
  const float la = glm::length(a), lb = glm::length(b);
  if (la < kTiny || lb < kTiny) return Lerp(a, b, t);
  const glm::vec3 da = a / la, db = b / lb;
  const float cosAngle = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
  // For a = (0, 0, 2), b = (4, 0, 0) and t = 0.5 the length is 3 and the turn 45°, giving about
  // (2.12, 0, 2.12).
  const float length = la + (lb - la) * t;
  if (cosAngle > 0.9999f) return glm::normalize(da + (db - da) * t) * length;
  const float angle = std::acos(cosAngle);
  // Opposite directions: no plane is defined, so turn through a fixed perpendicular one.
  const glm::vec3 c = glm::cross(da, db);
  const float sinAngle = glm::length(c);
  const glm::vec3 axis = sinAngle < 1e-6f ? Perpendicular(da) : c / sinAngle;
  return glm::angleAxis(angle * t, axis) * da * length;
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
  const glm::vec3 d = target - current;
  const float dist = glm::length(d);
  if (dist <= maxDistance || dist < kTiny) return target;
  return current + d * (maxDistance / dist);
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
  const float n2 = glm::dot(onNormal, onNormal);
  if (n2 < kTiny) return glm::vec3(0.0f);
  // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0,
  // 0) gives 6 / 4 × 2 = 3 along x.
  return onNormal * (glm::dot(v, onNormal) / n2);
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) { return v - Project(v, planeNormal); }

}  // namespace ail
