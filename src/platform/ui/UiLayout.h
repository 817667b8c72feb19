#pragma once
// One layout pass over every active canvas: the widgets in draw order (canvases by sortingOrder,
// then each tree depth first, children in sibling order), each with its rect, its local-to-canvas
// transform and its clip rectangle. Also answers which widget a screen point hits.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace ail {
class Engine;
class GameObject;
}  // namespace ail

namespace ail::ui {

class Canvas;
class Graphic;

struct UiNode {
  GameObject* object = nullptr;
  Graphic* graphic = nullptr;  // the object's first Graphic, or null
  Rect rect;                   // local, about the pivot
  glm::mat3 toCanvas{1.0f};
  float pixelsPerUnit = 1.0f;  // of its canvas
  bool clipped = false;
  glm::vec4 clip{0.0f};        // canvas units: min x, min y, max x, max y
};

class UiLayout {
 public:
  void Build(Engine& engine, glm::vec2 windowSize);
  // The same pass over one root canvas only.
  void BuildCanvas(Canvas& canvas, glm::vec2 windowSize);

  const std::vector<UiNode>& nodes() const { return nodes_; }
  glm::vec2 windowSize() const { return window_; }
  // Index of the top-most raycast target under a window point (pixels, bottom-left origin, y up),
  // or -1. Widgets below an active Dialog are never hit.
  int Raycast(glm::vec2 screenPixels) const;
  bool modal() const { return modalStart_ > 0; }
  // A node's clip rectangle in window pixels from the top left (x, y, w, h); w 0 when unclipped.
  glm::vec4 ClipPixels(const UiNode& node) const;

 private:
  void Clear(glm::vec2 windowSize);
  void VisitCanvas(Canvas& canvas);
  void Visit(GameObject& object, const Rect& parentRect, const glm::mat3& parentToCanvas, bool root, bool clipped,
             glm::vec4 clip, float pixelsPerUnit);

  std::vector<Canvas*> canvases_;
  std::vector<UiNode> nodes_;
  glm::vec2 window_{1280.0f, 720.0f};
  size_t modalStart_ = 0;  // nodes before this index are behind a dialog
};

}  // namespace ail::ui
