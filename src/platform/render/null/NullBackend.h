#pragma once
// A back end that draws nothing and counts what it was asked to draw: headless runs and tests.
#include "platform/render/RenderBackend.h"

namespace ail {

class NullBackend : public RenderBackend {
 public:
  explicit NullBackend(glm::ivec2 size = {1280, 720}) : size_(size) {}
  void SetTargetSize(glm::ivec2 size) { size_ = size; }

  struct Counts {
    int cameras = 0, skies = 0, meshes = 0, dynamicBatches = 0, overlays = 0;
    long long triangles = 0;
  };
  const Counts& lastFrame() const { return last_; }

  glm::ivec2 targetSize() const override { return size_; }
  void BeginFrame() override { current_ = {}; }
  void BeginCamera(const CameraView&, const FrameInputs&) override { ++current_.cameras; }
  void DrawSky(const CameraView&, const FrameInputs&) override { ++current_.skies; }
  void DrawMesh(const Mesh& mesh, const Material&, const glm::mat4&) override;
  void DrawDynamic(std::span<const DynamicVertex>, std::span<const uint32_t> indices, const Material&) override {
    ++current_.dynamicBatches;
    current_.triangles += static_cast<long long>(indices.size() / 3);
  }
  void Draw2D(const DrawList2D&) override { ++current_.overlays; }
  bool ReadPixels(Image&) override { return false; }
  void EndFrame() override { last_ = current_; }

 private:
  glm::ivec2 size_;
  Counts current_, last_;
};

}  // namespace ail
