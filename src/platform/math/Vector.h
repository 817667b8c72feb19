#pragma once
// Vector helpers in the game's left-handed world (x right, y up, z forward). Angles in degrees.
#include <glm/vec3.hpp>

namespace ail {

// Unsigned angle between two directions, 0..180; 0 when either is zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle from `from` to `to`, positive when the turn is clockwise looking along `axis`
// (from +z to +x about +y is +90).
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// Turns `a` towards `b` through the angle between them while the length moves linearly;
// t clamped to 0..1.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);  // t clamped to 0..1
// Moves towards target by at most maxDistance, never past it.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);

// The part of v along `onNormal` (zero for a zero normal), and the part across it.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);

}  // namespace ail
