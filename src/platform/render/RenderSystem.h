#pragma once
// The renderer: keeps the scene's cameras, lights and renderers, and each frame advances particles
// and trails, then for every enabled camera (by depth) clears, draws the opaque meshes sorted by
// material, the sky where they left the view open, and the transparent things back to front; then
// the 2D overlays (the UI, the debug overlay) and, when asked, writes the frame as a PNG. Add it to
// the engine before the scene is loaded; it draws through whichever back end it was given.
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/DebugOverlay.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneEnvironment.h"

namespace ail {

class Camera;
class Light;
class RenderBackend;
class RenderComponent;

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem() override;

  RenderBackend& backend() { return *backend_; }
  SceneEnvironment& environment() { return environment_; }
  const RenderStats& stats() const { return stats_; }

  void OnFrame(Engine& engine) override;
  void OnSceneUnloaded(Engine& engine) override { environment_.Reset(); }
  // Draws one frame; OnFrame calls it with the engine's clocks.
  void Render(float deltaSeconds, float wallSeconds, float physicsTime);

  void Register(Camera* camera);
  void Unregister(Camera* camera);
  void Register(Light* light);
  void Unregister(Light* light);
  void Register(RenderComponent* renderer);
  void Unregister(RenderComponent* renderer);
  // The camera tagged "MainCamera", else the enabled camera of lowest depth; null when none.
  Camera* mainCamera() const;

  // Fills a 2D list over the scene each frame, in the order added (window pixels, y down).
  using OverlaySource = std::function<void(DrawList2D& list, glm::ivec2 windowSize)>;
  void AddOverlay(OverlaySource source);
  DebugOverlay& debugOverlay() { return debugOverlay_; }

  // Puts the last frame drawn on screen (a window's buffer swap), called once it is drawn. To a back
  // end that shades while it is sent (a software rasteriser) a frame goes only as the next one
  // begins to draw, after the game's update: the back end has had that time to finish it, and the
  // swap waits less. Before a scene's load it goes at once, so that it shows while the load takes.
  void SetPresenter(std::function<void()> present) { present_ = std::move(present); }
  // Puts a frame drawn and not yet shown on screen now.
  void PresentPending();

  // Writes the next frame to `path` as PNG. The result is in screenshotError() afterwards (empty on
  // success).
  void RequestScreenshot(std::string path);
  bool screenshotPending() const { return !screenshotPath_.empty(); }
  const std::string& screenshotError() const { return screenshotError_; }

 private:
  void DrawCamera(const Camera& camera, const FrameInputs& frame);
  // The sky, when the camera clears to it, and the backdrop meshes in front of it.
  void DrawSkyAndBackdrop(const CameraView& view, const FrameInputs& frame, bool sky);
  void DrawMeshes(const std::vector<MeshDraw>& draws);
  // The transparent draw order's entries [begin, end).
  void DrawTransparent(size_t begin, size_t end);
  // Transparent meshes from `first` (before `end`) in draw order that can go to the back end as
  // one draw with the first (small, unlit, the same material, nothing else drawn between them);
  // 1 when none.
  size_t MergeableRun(size_t first, size_t end) const;
  SunLight CurrentSun() const;

  std::unique_ptr<RenderBackend> backend_;
  std::function<void()> present_;
  bool framePending_ = false;  // drawn and not yet presented
  SceneEnvironment environment_;
  std::vector<Camera*> cameras_;
  std::vector<Light*> lights_;
  std::vector<RenderComponent*> renderers_;
  std::vector<Camera*> drawOrder_;
  RenderQueue queue_;
  std::vector<DynamicVertex> mergedVertices_;  // a run of small transparent meshes in world space
  std::vector<uint32_t> mergedIndices_;
  std::vector<OverlaySource> overlays_;
  std::vector<DrawList2D> overlayLists_;
  DebugOverlay debugOverlay_;
  RenderStats stats_;
  std::string screenshotPath_;
  std::string screenshotError_;
};

}  // namespace ail
