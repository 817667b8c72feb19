#pragma once
// The UI service: each frame it lays out every canvas, routes the frame's touches to the widgets,
// moves scroll views and sliders, and fills the 2D draw list that the renderer draws over the
// scene.
//
// Order of a frame (OnFrame, or Update directly):
//   1. layout of all active canvases (UiLayout), so touches hit what the game just set up;
//   2. pointer routing (PointerRouter): down / up / click / drag callbacks run here;
//   3. scroll view inertia and elasticity (unscaled frame time, so menus move while paused),
//      slider fill and handle anchors;
//   4. layout again, state tints, then the draw list in canvas order.
// The app feeds the touches and window size with SetFrameInput before Engine::RunFrame, and adds
// the UiSystem before the renderer so the list is complete when it is drawn. Behaviours' frame
// hooks run before this pass; a widget they read that this frame has not laid out yet lays its
// canvas out on demand (LayOutCanvasOf), so no behaviour sees an empty or stale rectangle.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Touch.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Font.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiMeshBuilder.h"

namespace ail {
class DebugGui;
}

namespace ail::ui {

class UiSystem : public EngineSystem {
 public:
  // Opens the UI font (FindFontFile); without one, text is not drawn and fontError() says why.
  UiSystem();
  explicit UiSystem(std::unique_ptr<Font> font);

  void SetFrameInput(std::span<const Touch> touches, glm::vec2 windowSize);
  void OnFrame(Engine& engine) override;
  // One UI frame with the given input and frame time (seconds).
  void Update(Engine& engine, std::span<const Touch> touches, glm::vec2 windowSize, float dt);
  // Appends the debug labels (14-pixel text) after the widgets.
  void AddDebugLabels(const DebugGui& gui);
  // Lays out the root canvas above `widget` now, for a widget read before this frame's pass
  // (RectTransform does this itself). The frame's own layout and input routing are not touched.
  void LayOutCanvasOf(GameObject& widget);

  const DrawList2D& drawList() const { return drawList_; }
  const UiLayout& layout() const { return layout_; }
  // True when a screen point (window pixels, bottom-left origin, y up) is over a raycast target or
  // a dialog is open: the game should not treat that touch as its own.
  bool IsPointerOverUi(glm::vec2 screenPixels) const;
  // True while the finger is down and came down on the UI.
  bool IsFingerOnUi(int fingerId) const { return router_.FingerOnUi(fingerId); }
  Font* font() const { return font_.get(); }
  const std::string& fontError() const { return fontError_; }

 private:
  void Draw();

  std::unique_ptr<Font> font_;
  std::string fontError_;
  std::vector<Touch> touches_;
  glm::vec2 window_{1280.0f, 720.0f};
  UiLayout layout_;
  UiLayout early_;  // canvases laid out on demand before the frame's pass
  PointerRouter router_;
  UiMeshBuilder mesh_;
  DrawList2D drawList_;
  std::vector<TextRun> labelRuns_;
  TextLayout labelLayout_;
};

}  // namespace ail::ui
