#pragma once
// Rotations in the game's left-handed world (x right, y up, z forward). Standard quaternion maths
// on these coordinates turns clockwise looking along the axis: +90° about y takes +z to +x (nose
// right), +90° about x takes +z to -y (nose down). Euler angles are degrees applied z, then x,
// then y (roll, pitch, yaw).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ail {

glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat Euler(const glm::vec3& degrees);
// The inverse of Euler, each angle in [0, 360).
glm::vec3 EulerAngles(const glm::quat& rotation);
// Turns +z to `forward` and +y as near to `up` as possible; identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
// The shortest rotation turning direction `from` onto direction `to`.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// Angle of the rotation taking a to b, 0..180 degrees.
float Angle(const glm::quat& a, const glm::quat& b);
// Spherical interpolation along the shorter arc; Slerp clamps t to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
// Turns `from` towards `to` by at most maxDegrees, never past it.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);

}  // namespace ail
