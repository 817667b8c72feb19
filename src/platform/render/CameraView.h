#pragma once
// One camera's view for one frame: matrices, position and axes, and the frustum for culling.
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace ail {

class Camera;

struct CameraView {
  const Camera* camera = nullptr;
  glm::mat4 view{1.0f}, projection{1.0f}, viewProjection{1.0f};
  glm::vec3 position{0.0f}, forward{0, 0, 1}, right{1, 0, 0}, up{0, 1, 0};
  std::array<glm::vec4, 6> planes{};  // inward-facing: dot(xyz, p) + w >= 0 inside

  static CameraView From(const Camera& camera);
  // False when a sphere lies wholly outside the frustum.
  bool SphereVisible(const glm::vec3& centre, float radius) const;
  // False when an axis-aligned box (world centre and half sizes) lies wholly outside the frustum:
  // tighter than its bounding sphere for flat things such as the land and the sea.
  bool BoxVisible(const glm::vec3& centre, const glm::vec3& halfSize) const;
};

}  // namespace ail
