#pragma once
// The layout rectangle of a widget, relative to its parent's rectangle (the parent object's
// RectTransform, or the canvas). The object's Transform hierarchy is the widget tree; its local
// scale (x, y) and its rotation about z (counter-clockwise on screen for positive angles) apply
// about the pivot. The Transform's local position is not used: widgets move by anchoredPosition.
//
// Units are canvas units (the 1280 x 720 reference canvas, y up, origin bottom left):
//   anchor box    = parent rect min + anchorMin..anchorMax × parent size
//   size          = (anchorMax − anchorMin) × parent size + sizeDelta
//   pivot point   = parent rect min + lerp(anchorMin, anchorMax, pivot) × parent size + anchoredPosition
//   offsetMin/Max = the distances of the rect's corners from the anchor box's corners.
#include <array>
#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail::ui {

struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 size{0.0f};
  glm::vec2 max() const { return min + size; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
};

struct RectLayout {
  Rect local;          // the rect relative to the pivot point
  glm::vec2 pivotPos;  // the pivot point in the parent's space
};

class RectTransform : public Component {
  AIL_COMPONENT(RectTransform)
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 anchoredPosition{0.0f};
  glm::vec2 sizeDelta{100.0f};
  glm::vec2 pivot{0.5f};

  glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1.0f) - pivot); }
  // Move one corner and keep the other.
  void SetOffsetMin(glm::vec2 v);
  void SetOffsetMax(glm::vec2 v);

  RectLayout Layout(const Rect& parentRect) const;

  // Results of the layout. The UI lays every canvas out after the behaviours' frame hooks; a read
  // in a frame that has not laid out this widget yet (a behaviour's first frame, a widget just
  // shown) lays its canvas out first (UiSystem::LayOutCanvasOf), so it sees the widget where this
  // frame will show it.
  const Rect& rect() const;                // relative to the pivot
  const glm::mat3& localToCanvas() const;
  glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
  // Corners in window pixels, origin bottom left, y up (as touches): bottom-left, top-left,
  // top-right, bottom-right.
  std::array<glm::vec2, 4> ScreenCorners() const;

  // Written by the layout pass.
  void SetLayoutResult(const Rect& rect, const glm::mat3& toCanvas, float pixelsPerUnit);
  // Shifts the last layout by a canvas offset (a scroll view moving its content mid-frame).
  void MoveLayout(glm::vec2 canvasDelta) { toCanvas_[2] += glm::vec3(canvasDelta, 0.0f); }

 private:
  void LayOutIfStale() const;

  bool laidOut_ = false;
  uint64_t layoutFrame_ = 0;  // the engine frame of the last layout
  Rect rect_;
  glm::mat3 toCanvas_{1.0f};
  float pixelsPerUnit_ = 1.0f;
};

}  // namespace ail::ui
