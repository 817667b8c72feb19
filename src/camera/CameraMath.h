#pragma once
// Small vector helpers the camera views share.
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace ail {

inline constexpr glm::vec3 kWorldUp{0, 1, 0};

// `v` made unit length, or `fallback` when `v` has no direction.
inline glm::vec3 Direction(const glm::vec3& v, const glm::vec3& fallback) {
  const float length = glm::length(v);
  return length > 1e-6f ? v / length : fallback;
}

}  // namespace ail
