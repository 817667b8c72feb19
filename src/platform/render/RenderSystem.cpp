#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/Screenshot.h"

namespace ail {

namespace {
// Guards against double registration, which would advance and draw a renderer twice a frame.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// Keeps the order of the rest, which decides ties between cameras and which light is the sun; an
// absent item is no error.
template <class T>
void RemoveItem(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {}
RenderSystem::~RenderSystem() = default;

void RenderSystem::Register(Camera* camera) {
  AddOnce(cameras_, camera);
  // Gives the camera a pixel size before its first frame; Render refreshes it for enabled cameras.
  const glm::ivec2 size = backend_->targetSize();
  camera->pixelWidth = size.x;
  camera->pixelHeight = size.y;
}
void RenderSystem::Unregister(Camera* camera) { RemoveItem(cameras_, camera); }
void RenderSystem::Register(Light* light) { AddOnce(lights_, light); }
void RenderSystem::Unregister(Light* light) { RemoveItem(lights_, light); }
void RenderSystem::Register(RenderComponent* renderer) { AddOnce(renderers_, renderer); }
void RenderSystem::Unregister(RenderComponent* renderer) { RemoveItem(renderers_, renderer); }

Camera* RenderSystem::mainCamera() const {
  Camera* best = nullptr;
  for (Camera* c : cameras_) {
    if (!c->enabled) continue;
    // An enabled tagged camera wins at once, whatever its depth. Otherwise the strict comparison
    // leaves equal depths to the one registered first.
    if (c->CompareTag("MainCamera")) return c;
    if (!best || c->depth < best->depth) best = c;
  }
  return best;
}

void RenderSystem::AddOverlay(OverlaySource source) { overlays_.push_back(std::move(source)); }

// One request is held at a time: a second before the next frame replaces the first, and an empty
// path counts as none.
void RenderSystem::RequestScreenshot(std::string path) {
  screenshotPath_ = std::move(path);
  screenshotError_.clear();
}

// The first enabled light in order of registration is the sun; without one, SunLight's defaults
// apply.
SunLight RenderSystem::CurrentSun() const {
  SunLight sun;
  for (const Light* light : lights_) {
    if (!light->enabled) continue;
    sun.direction = light->transform().forward();
    sun.color = light->color * light->intensity;
    break;
  }
  return sun;
}

void RenderSystem::OnFrame(Engine& engine) {
  const Time& t = engine.time();
  Render(t.deltaTime, t.unscaledDeltaTime, static_cast<float>(t.fixedTime));
  if (engine.sceneLoadPending()) PresentPending();
}

void RenderSystem::PresentPending() {
  if (!framePending_) return;
  framePending_ = false;
  if (present_) present_();
}

void RenderSystem::Render(float deltaSeconds, float wallSeconds, float physicsTime) {
  RenderStats stats;
  const float ms = wallSeconds * 1000.0f;
  stats.frameMs = stats_.frameMs > 0 ? stats_.frameMs + (ms - stats_.frameMs) * 0.05f : ms;
  debugOverlay_.AddSample(ms);

  // Advancing may remove nothing, but renderers can (un)register while iterating: index loop.
  for (size_t i = 0; i < renderers_.size(); ++i)
    if (renderers_[i]->enabled) renderers_[i]->Advance(deltaSeconds);

  const glm::ivec2 size = backend_->targetSize();
  FrameInputs frame;
  frame.environment = &environment_;
  frame.sun = CurrentSun();
  frame.time = physicsTime;

  PresentPending();
  backend_->BeginFrame();
  stats_.drawCalls = 0;
  stats_.triangles = 0;
  stats_.culled = 0;
  drawOrder_.clear();
  for (Camera* c : cameras_)
    if (c->enabled) drawOrder_.push_back(c);
  // By depth, ties in order of registration: an insertion sort, as there are few cameras and
  // stable_sort would take a buffer every frame.
  for (size_t i = 1; i < drawOrder_.size(); ++i)
    for (size_t j = i; j > 0 && drawOrder_[j - 1]->depth > drawOrder_[j]->depth; --j)
      std::swap(drawOrder_[j - 1], drawOrder_[j]);
  for (Camera* c : drawOrder_) {
    c->pixelWidth = size.x;
    c->pixelHeight = size.y;
    DrawCamera(*c, frame);
  }
  stats.drawCalls = stats_.drawCalls;
  stats.triangles = stats_.triangles;
  stats.culled = stats_.culled;
  stats.cameras = static_cast<int>(drawOrder_.size());

  // 2D on top: the sources in order, then the debug overlay (which shows the 3D figures).
  overlayLists_.resize(overlays_.size() + 1);
  for (size_t i = 0; i < overlays_.size(); ++i) {
    overlayLists_[i].Clear();
    overlays_[i](overlayLists_[i], size);
  }
  DrawList2D& debug = overlayLists_.back();
  debug.Clear();
  debugOverlay_.Build(debug, stats);
  for (const DrawList2D& list : overlayLists_) {
    if (list.batches.empty()) continue;
    backend_->Draw2D(list);
    stats.drawCalls += static_cast<int>(list.batches.size());
    stats.triangles += static_cast<long long>(list.indices.size() / 3);
  }

  if (!screenshotPath_.empty()) {
    Image shot;
    if (!backend_->ReadPixels(shot)) screenshotError_ = "this renderer has no pixels to save";
    else WritePng(shot, screenshotPath_, screenshotError_);
    screenshotPath_.clear();
  }
  backend_->EndFrame();
  framePending_ = static_cast<bool>(present_);
  // A GPU's swap waits for the display: a frame kept back past the next update would show that
  // update's input a frame late. A software rasteriser's swap waits for its own shading instead.
  if (!backend_->shadesWhileSending()) PresentPending();
  stats_ = stats;
}

void RenderSystem::DrawCamera(const Camera& camera, const FrameInputs& frame) {
  const CameraView view = CameraView::From(camera);
  backend_->BeginCamera(view, frame);
  queue_.Reset(view);
  for (const RenderComponent* r : renderers_)
    if (r->enabled) r->Collect(queue_);
  queue_.Sort();
  stats_.culled += queue_.culled();
  // The sky lies at the far plane: after the opaque meshes only the pixels they left uncovered pay
  // for its shading, unless the back end shades while the rest is sent (then it goes first).
  const bool sky = camera.clearFlags == CameraClear::Sky && environment_.sky.mode != SkyMode::Color;
  // So do the farthest transparent meshes that nothing opaque can lie behind (clouds over the land,
  // seen from below): shaded early, they are not left to the frame's end.
  const bool skyFirst = backend_->shadesWhileSending();
  const size_t early = skyFirst ? queue_.transparentAboveOpaque() : 0;
  if (skyFirst) {
    DrawSkyAndBackdrop(view, frame, sky);
    DrawTransparent(0, early);
  }
  DrawMeshes(queue_.opaque());
  if (!skyFirst) DrawSkyAndBackdrop(view, frame, sky);
  DrawTransparent(early, queue_.transparentOrder().size());
}

void RenderSystem::DrawSkyAndBackdrop(const CameraView& view, const FrameInputs& frame, bool sky) {
  if (sky) {
    backend_->DrawSky(view, frame);
    ++stats_.drawCalls;
    ++stats_.triangles;
  }
  DrawMeshes(queue_.backdrop());
}

void RenderSystem::DrawMeshes(const std::vector<MeshDraw>& draws) {
  for (const MeshDraw& d : draws) {
    backend_->DrawMesh(*d.mesh, *d.material, d.model, d.decalLayer);
    ++stats_.drawCalls;
    stats_.triangles += static_cast<long long>(d.mesh->triangleCount());
  }
}

namespace {
// Meshes this small in an unlit, two-sided material (cloud cards, puffs) cost the back end more per
// draw than per vertex: a run of them goes as one draw, transformed here. The dynamic path draws
// both faces and has no normals, which such materials need neither.
constexpr size_t kMergedVertexLimit = 64;

bool Mergeable(const MeshDraw& d) {
  const ShaderKind k = d.material->shader;
  return (k == ShaderKind::Particle || (k == ShaderKind::Unlit && d.material->doubleSided)) && d.decalLayer == 0 &&
         d.mesh->positions.size() <= kMergedVertexLimit && d.mesh->colors.size() == d.mesh->positions.size() &&
         d.mesh->uvs.size() == d.mesh->positions.size();
}
}  // namespace

size_t RenderSystem::MergeableRun(size_t first, size_t end) const {
  const auto& order = queue_.transparentOrder();
  const auto& meshes = queue_.transparentMeshes();
  if (order[first] < 0 || !Mergeable(meshes[static_cast<size_t>(order[first])])) return 1;
  const Material* material = meshes[static_cast<size_t>(order[first])].material;
  size_t last = first + 1;
  while (last < end && order[last] >= 0) {
    const MeshDraw& d = meshes[static_cast<size_t>(order[last])];
    if (d.material != material || !Mergeable(d)) break;
    ++last;
  }
  return last - first;
}

void RenderSystem::DrawTransparent(size_t begin, size_t end) {
  const auto& order = queue_.transparentOrder();
  const auto& meshes = queue_.transparentMeshes();
  const auto& vertices = queue_.vertices();
  const auto& indices = queue_.indices();
  for (size_t k = begin; k < end;) {
    const int i = order[k];
    if (const size_t run = MergeableRun(k, end); run > 1) {
      mergedVertices_.clear();
      mergedIndices_.clear();
      for (size_t m = k; m < k + run; ++m) {
        const MeshDraw& d = meshes[static_cast<size_t>(order[m])];
        const auto base = static_cast<uint32_t>(mergedVertices_.size());
        for (size_t v = 0; v < d.mesh->positions.size(); ++v)
          mergedVertices_.push_back({glm::vec3(d.model * glm::vec4(d.mesh->positions[v], 1.0f)), d.mesh->colors[v],
                                     d.mesh->uvs[v]});
        for (uint32_t index : d.mesh->indices) mergedIndices_.push_back(base + index);
      }
      backend_->DrawDynamic(mergedVertices_, mergedIndices_, *meshes[static_cast<size_t>(i)].material);
      stats_.triangles += static_cast<long long>(mergedIndices_.size() / 3);
      k += run;
    } else if (i >= 0) {
      const MeshDraw& d = meshes[static_cast<size_t>(i)];
      backend_->DrawMesh(*d.mesh, *d.material, d.model, d.decalLayer);
      stats_.triangles += static_cast<long long>(d.mesh->triangleCount());
      ++k;
    } else {
      const DynamicDraw& d = queue_.dynamicBatches()[static_cast<size_t>(-i - 1)];
      backend_->DrawDynamic(std::span(vertices).subspan(d.firstVertex, d.vertexCount),
                            std::span(indices).subspan(d.firstIndex, d.indexCount), *d.material);
      stats_.triangles += d.indexCount / 3;
      ++k;
    }
    ++stats_.drawCalls;
  }
}

}  // namespace ail
