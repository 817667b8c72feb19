/*
 * Turns a component's pose and lens settings into matrices, converts points between world,
 * viewport and screen, and gives each layer its draw distance. The matrices are rebuilt from the
 * current fields on each call, so nothing needs refreshing after a change, but repeated calls
 * repeat the work. The screen functions scale the viewport ones by the pixel size. Activation and
 * detaching keep the render system's list of cameras in step.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(Camera, Component) {
  f.Add("enabled", &Camera::enabled);
  f.Add("fieldOfView", &Camera::fieldOfView);
  f.Add("nearClipPlane", &Camera::nearClipPlane);
  f.Add("farClipPlane", &Camera::farClipPlane);
  f.Add("layerCullDistances", &Camera::layerCullDistances);
  f.Add("layerCullSpherical", &Camera::layerCullSpherical);
  f.Add("depth", &Camera::depth);
  f.Add("clearFlags", &Camera::clearFlags);
  f.Add("backgroundColor", &Camera::backgroundColor);
  f.Add("cullingMask", &Camera::cullingMask);
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(pose);
}

// With far = 1000 the ratio asks for 0.05, so a near plane of 0.3 stands; with far = 40000 it is
// pushed out to 2. The last term keeps it above zero.
float Camera::depthNearPlane() const { return std::max({nearClipPlane, farClipPlane / kMaxDepthRatio, 1e-4f}); }

glm::mat4 Camera::projectionMatrix() const {
  const float nearZ = depthNearPlane();
  // Equal planes would divide by zero in the projection, so far stays slightly beyond near.
  const float farZ = std::max(farClipPlane, nearZ * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearZ, farZ);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec4 view = viewMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // w is the distance along the view axis; a point in the camera's plane would divide by zero.
  float w = clip.w;
  if (std::abs(w) < 1e-6f) w = w < 0 ? -1e-6f : 1e-6f;
  // z comes from view space, not clip space, so it stays in metres and ViewportToWorldPoint can
  // take it back.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  return {v.x * pixelWidth, v.y * pixelHeight, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // At 60 degrees and z = 10, the top edge (y = 1) lies 5.77 m above the axis.
  const glm::vec3 view((viewport.x * 2.0f - 1.0f) * tanHalf * aspect() * viewport.z,
                       (viewport.y * 2.0f - 1.0f) * tanHalf * viewport.z, viewport.z);
  return transform().position() + transform().rotation() * view;
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  const glm::vec3 view((viewport.x * 2.0f - 1.0f) * tanHalf * aspect(), (viewport.y * 2.0f - 1.0f) * tanHalf, 1.0f);
  const glm::quat rotation = transform().rotation();
  Ray ray;
  ray.direction = glm::normalize(rotation * view);
  // view has z = 1 before normalising, so this scaling puts the origin on the flat near plane at
  // any angle.
  ray.origin = transform().position() + rotation * (view * nearClipPlane);
  return ray;
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
  // An image without size falls back to the middle of the view.
  return ViewportPointToRay({pixelWidth > 0 ? screen.x / pixelWidth : 0.5f, pixelHeight > 0 ? screen.y / pixelHeight : 0.5f, 0});
}

float Camera::CullDistance(int layer) const {
  const float d = layer >= 0 && layer < GameObject::kLayerCount ? layerCullDistances[layer] : 0.0f;
  // Layer distances can only shorten the view: 1500 with a far plane of 1000 gives 1000. An
  // out-of-range layer counts as 0, the far plane.
  return d > 0.0f ? std::min(d, farClipPlane) : farClipPlane;
}

void Camera::OnActiveChanged(bool active) {
  if (auto* rs = engine().system<RenderSystem>()) {
    if (active) rs->Register(this);
    else rs->Unregister(this);
  }
}

void Camera::OnDetached() {
  if (auto* rs = engine().system<RenderSystem>()) rs->Unregister(this);
}

}  // namespace ail
