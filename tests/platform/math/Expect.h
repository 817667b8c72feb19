#pragma once
// Vector and rotation comparisons with readable failure messages.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ail::test {

inline ::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  if (glm::distance(a, b) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                       << b.y << ", " << b.z << ")";
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const glm::quat& a, const glm::quat& b) {
  if (std::abs(glm::dot(a, b)) > 0.99999f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.w << "; " << a.x << ", " << a.y << ", " << a.z << ") is not ("
                                       << b.w << "; " << b.x << ", " << b.y << ", " << b.z << ")";
}

}  // namespace ail::test
