#pragma once
// What the renderer asks of a graphics back end: clear and set up a camera, draw the sky, a mesh,
// a batch of camera-facing geometry, the 2D overlay, and read the frame back. The GL back end draws;
// the null back end only records what it was asked (headless runs and tests).
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>

namespace ail {

class Camera;
class Material;
class Mesh;
class SceneEnvironment;
struct CameraView;
struct DrawList2D;
struct Image;

// World-space vertex of particles, billboards, trails and shadows.
struct DynamicVertex {
  glm::vec3 position;
  glm::vec4 color;
  glm::vec2 uv;
};

// The scene's directional light: the direction light travels, and its colour × intensity.
struct SunLight {
  glm::vec3 direction{0.3f, -0.8f, 0.5f};
  glm::vec4 color{1.0f, 0.96f, 0.9f, 1.0f};
};

struct FrameInputs {
  const SceneEnvironment* environment = nullptr;
  SunLight sun;
  float time = 0.0f;  // s, the physics clock: waves and ripples move with game time
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  virtual glm::ivec2 targetSize() const = 0;  // pixels
  virtual void BeginFrame() {}
  // Clears as the camera asks and sets its view for the draws that follow.
  virtual void BeginCamera(const CameraView& view, const FrameInputs& frame) = 0;
  // The sky lies at the far plane. It comes after the opaque meshes, to fill only what they left
  // open, unless the back end shades on other threads while later draws are still being sent
  // (a software rasteriser): then it comes first, for those threads to start on at once.
  virtual void DrawSky(const CameraView& view, const FrameInputs& frame) = 0;
  virtual bool shadesWhileSending() const { return false; }
  // `decalLayer` above 0 pulls the mesh towards the camera in depth by that many steps, so a decal
  // lying on a surface of the layer below (paint on a runway, the runway on grass) always wins.
  virtual void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int decalLayer) = 0;
  virtual void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                           const Material& material) = 0;
  virtual void Draw2D(const DrawList2D& list) = 0;
  // Copies the frame drawn so far, rows top to bottom; false when the back end has no pixels.
  virtual bool ReadPixels(Image& out) = 0;
  virtual void EndFrame() {}
};

}  // namespace ail
