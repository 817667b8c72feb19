#pragma once
// What one camera will draw this frame, collected from the scene's renderers and then sorted:
// opaque meshes by decal layer (a surface before the decals lying on it), then by material (fewer
// state changes); transparent things back to front. The arrays
// keep their capacity from frame to frame, so a steady scene does not allocate.
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/render/CameraView.h"
#include "platform/render/RenderBackend.h"

namespace ail {

// How far and how high a draw's box reaches.
struct DrawReach {
  float nearest = 0.0f, farthest = 0.0f;  // m from the camera to the box's nearest and farthest points
  float bottom = 0.0f, top = 0.0f;        // world heights, m
};

struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  float distance = 0.0f;  // m from the camera, for back-to-front order
  int decalLayer = 0;     // MeshRenderer::decalLayer
  DrawReach reach;           // `reach.nearest` decides the front-to-back order
  float groupNearest = 0.0f;  // the least `reach.nearest` of the draws sharing its material (set by Sort)
};

struct DynamicDraw {
  const Material* material = nullptr;
  uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
  float distance = 0.0f;
};

class RenderQueue {
 public:
  void Reset(const CameraView& view);
  const CameraView& view() const { return *view_; }

  void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, float distance, int decalLayer,
               DrawReach reach);
  // A blended mesh beyond everything opaque (MeshRenderer::backdrop): drawn after the sky, in the
  // order collected.
  void AddBackdrop(const Mesh& mesh, const Material& material, const glm::mat4& model);
  // Camera-facing geometry: quads between BeginDynamic and EndDynamic share one material and draw;
  // a batch right after one of the same material joins it.
  void BeginDynamic(const Material& material, float distance);
  // Corners counter-clockwise as seen by the camera; uvs (0,1) (1,1) (1,0) (0,0).
  void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d, const glm::vec4& color);
  void AddQuad(const DynamicVertex& a, const DynamicVertex& b, const DynamicVertex& c, const DynamicVertex& d);
  void EndDynamic();
  // Renderers skipped by distance, layer or frustum (for the statistics).
  void NoteCulled() { ++culled_; }
  int culled() const { return culled_; }
  // Orders the draws; call once after collecting.
  void Sort();

  const std::vector<MeshDraw>& opaque() const { return opaque_; }
  const std::vector<MeshDraw>& backdrop() const { return backdrop_; }
  // Transparent meshes and dynamic batches interleaved back to front: index >= 0 is a mesh in
  // transparentMeshes(), index < 0 is dynamic batch -index - 1.
  const std::vector<int>& transparentOrder() const { return transparentOrder_; }
  // How many of transparentOrder()'s first (farthest) entries are meshes that nothing opaque can lie
  // behind, seen from below: each opaque draw is lower than the mesh or ends nearer than it begins.
  // They may be drawn before the opaque meshes, which cover them where they are nearer. After Sort.
  size_t transparentAboveOpaque() const;
  const std::vector<MeshDraw>& transparentMeshes() const { return transparent_; }
  const std::vector<DynamicDraw>& dynamicBatches() const { return dynamic_; }
  const std::vector<DynamicVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  const CameraView* view_ = nullptr;
  std::vector<MeshDraw> opaque_, transparent_, backdrop_;
  std::vector<DynamicDraw> dynamic_;
  std::vector<int> transparentOrder_;
  std::vector<DynamicVertex> vertices_;
  std::vector<uint32_t> indices_;
  bool open_ = false;
  int culled_ = 0;
};

}  // namespace ail
