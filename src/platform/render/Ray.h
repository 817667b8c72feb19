#pragma once
// A half-line in world space: origin (metres) and unit direction.
#include <glm/vec3.hpp>

namespace ail {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};
  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ail
