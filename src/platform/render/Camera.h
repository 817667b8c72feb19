#pragma once
// A perspective view of the scene from its object's pose, looking along the object's +z with +y up.
//
// Viewport points run 0..1 from the bottom-left corner; screen points are pixels from the
// bottom-left. Their z is the distance in front of the camera along its view axis (metres),
// negative for points behind it. Cameras draw in order of `depth` (lower first).
#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/GameObject.h"
#include "platform/render/Ray.h"

namespace ail {

enum class CameraClear {
  Sky,         // 0: the scene's sky (or the background colour when the sky mode is Color)
  SolidColor,  // 1: the background colour
  DepthOnly,   // 2: keeps what earlier cameras drew (overlay cameras)
};

class Camera : public Component {
  AIL_COMPONENT(Camera)
 public:
  bool enabled = true;
  float fieldOfView = 60.0f;   // degrees, vertical
  float nearClipPlane = 0.3f;  // m
  float farClipPlane = 1000.0f;  // m
  // Per physics layer: objects farther than this are not drawn; 0 means the far plane.
  std::array<float, GameObject::kLayerCount> layerCullDistances{};
  bool layerCullSpherical = true;  // distance from the camera, not along its view axis
  float depth = 0.0f;
  CameraClear clearFlags = CameraClear::Sky;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
  int cullingMask = -1;  // bit per layer

  // The size of the image the camera draws into, pixels; the renderer keeps it current.
  int pixelWidth = 1280;
  int pixelHeight = 720;
  float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1.0f; }

  // World to the camera's space (x right, y up, z forward; scale ignored).
  glm::mat4 viewMatrix() const;
  // Camera space to clip space; z in front maps to the GPU's depth range.
  glm::mat4 projectionMatrix() const;
  // The near plane the projection uses: the asked one, but never nearer than far / kMaxDepthRatio.
  // A 24-bit depth buffer spends its precision close to the near plane; a wider ratio leaves
  // distant surfaces (a runway seen from its threshold) too few steps apart and they flicker.
  static constexpr float kMaxDepthRatio = 20000.0f;
  float depthNearPlane() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;  // z: distance in front
  // The ray from the near plane through a viewport point (z ignored).
  Ray ViewportPointToRay(const glm::vec3& viewport) const;
  Ray ScreenPointToRay(const glm::vec3& screen) const;

  // The distance beyond which an object of `layer` is not drawn.
  float CullDistance(int layer) const;

 protected:
  void OnActiveChanged(bool active) override;
  void OnDetached() override;
};

}  // namespace ail
