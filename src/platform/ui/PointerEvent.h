#pragma once
// What the UI's pointer routing tells a widget about one finger.
#include <glm/vec2.hpp>

namespace ail::ui {

struct PointerEvent {
  int fingerId = 0;
  glm::vec2 position{0.0f};  // canvas units, y up
  glm::vec2 pressPosition{0.0f};  // where the finger came down, canvas units
};

// Widgets that follow a finger once it moves (scroll views, sliders). Drags start when the finger
// has moved dragThresholdPixels from where it came down; 0 starts at once.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual float dragThresholdPixels() const { return 10.0f; }
  virtual void OnBeginDrag(const PointerEvent& e) = 0;
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) = 0;
};

}  // namespace ail::ui
