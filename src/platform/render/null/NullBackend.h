#pragma once
// A back end that draws nothing and counts what it was asked to draw: headless runs and tests.
// With RecordDraws(true) it also keeps the last frame's meshes in draw order (with their depth
// pull) and the camera-facing geometry, so tests can see what a player would.
#include <vector>

#include "platform/render/RenderBackend.h"

namespace ail {

class NullBackend : public RenderBackend {
 public:
  explicit NullBackend(glm::ivec2 size = {1280, 720}) : size_(size) {}
  void SetTargetSize(glm::ivec2 size) { size_ = size; }

  struct Counts {
    int cameras = 0, skies = 0, meshes = 0, dynamicBatches = 0, overlays = 0;
    int meshesBeforeSky = -1;  // mesh draws sent before the last sky; -1 without a sky
    long long triangles = 0;
  };
  const Counts& lastFrame() const { return last_.counts; }

  struct MeshCall {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int decalLayer = 0;
  };
  struct DynamicCall {
    const Material* material = nullptr;
    std::vector<DynamicVertex> vertices;
    std::vector<uint32_t> indices;
  };
  void RecordDraws(bool on) { recording_ = on; }
  // Poses as a back end that shades while later draws are sent, as a software rasteriser does.
  void ShadeWhileSending(bool on) { shadesWhileSending_ = on; }
  const std::vector<MeshCall>& meshCalls() const { return last_.meshes; }
  // Only the first `dynamicCallCount()` entries belong to the last frame (the rest keep their
  // storage for the next).
  const std::vector<DynamicCall>& dynamicCalls() const { return last_.dynamic; }
  size_t dynamicCallCount() const { return last_.dynamicUsed; }

  glm::ivec2 targetSize() const override { return size_; }
  void BeginFrame() override;
  void BeginCamera(const CameraView&, const FrameInputs&) override { ++current_.counts.cameras; }
  void DrawSky(const CameraView&, const FrameInputs&) override {
    ++current_.counts.skies;
    current_.counts.meshesBeforeSky = current_.counts.meshes;
  }
  bool shadesWhileSending() const override { return shadesWhileSending_; }
  void DrawMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, int decalLayer) override;
  void DrawDynamic(std::span<const DynamicVertex> vertices, std::span<const uint32_t> indices,
                   const Material& material) override;
  void Draw2D(const DrawList2D&) override { ++current_.counts.overlays; }
  bool ReadPixels(Image&) override { return false; }
  void EndFrame() override { std::swap(last_, current_); }

 private:
  struct Frame {
    Counts counts;
    std::vector<MeshCall> meshes;
    std::vector<DynamicCall> dynamic;
    size_t dynamicUsed = 0;
  };
  glm::ivec2 size_;
  bool recording_ = false;
  bool shadesWhileSending_ = false;
  Frame current_, last_;
};

}  // namespace ail
