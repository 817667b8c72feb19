/*
 * Captures a camera's matrices, axes and six frustum planes once, so the visibility tests read
 * only this copy.
 */
#include "platform/render/CameraView.h"

#include <glm/geometric.hpp>

#include "platform/render/Camera.h"

namespace ail {

CameraView CameraView::From(const Camera& camera) {
  CameraView v;
  v.camera = &camera;
  v.view = camera.viewMatrix();
  v.projection = camera.projectionMatrix();
  v.viewProjection = v.projection * v.view;
  const Transform& t = camera.transform();
  v.position = t.position();
  v.forward = t.forward();
  v.right = t.right();
  v.up = t.up();
  // Gribb-Hartmann: the planes are sums and differences of the matrix rows.
  const glm::mat4 m = glm::transpose(v.viewProjection);
  v.planes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  // Unit normals turn each plane value into a true distance, which SphereVisible compares directly
  // with the radius.
  for (auto& p : v.planes) p /= glm::length(glm::vec3(p));
  return v;
}

bool CameraView::SphereVisible(const glm::vec3& c, float r) const {
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
  return true;
}

bool CameraView::BoxVisible(const glm::vec3& c, const glm::vec3& h) const {
  // The box's reach along a plane's normal stands in for a radius: normal (0.6, 0.8, 0) with half
  // sizes (10, 1, 5) reaches 6.8.
  for (const auto& p : planes)
    if (glm::dot(glm::vec3(p), c) + p.w < -glm::dot(glm::abs(glm::vec3(p)), h)) return false;
  return true;
}

}  // namespace ail
