#pragma once
// The OpenGL back end (3.3 core or ES 3.0): meshes and textures are uploaded on first use and
// again when their version changes, and dropped after a few seconds unused. A GL context must be
// current on the calling thread for the back end's whole life.
#include <functional>
#include <memory>
#include <string>

#include "platform/render/RenderBackend.h"

namespace ail {

class GlBackend : public RenderBackend {
 public:
  // `drawableSize` reports the surface's size in pixels. Null with `error` set when the shaders
  // do not build.
  static std::unique_ptr<GlBackend> Create(std::function<glm::ivec2()> drawableSize, bool gles, std::string& error);
  ~GlBackend() override;

  glm::ivec2 targetSize() const override;
  void BeginFrame() override;
  void BeginCamera(const CameraView& view, const FrameInputs& frame) override;
  void DrawSky(const CameraView& view, const FrameInputs& frame) override;
  bool shadesWhileSending() const override;
  void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int decalLayer) override;
  void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                   const Material& material) override;
  void Draw2D(const DrawList2D& list) override;
  bool ReadPixels(Image& out) override;
  void EndFrame() override;

 private:
  struct Impl;
  GlBackend();
  std::unique_ptr<Impl> impl_;
};

}  // namespace ail
