#pragma once
// Multi-touch routing. A finger that comes down goes to the top-most raycast target under it; the
// nearest enabled Selectable above that target gets down and up, the nearest drag handler (slider
// or scroll view) gets the drag. "The first touch inside wins": a finger landing on a widget that
// another finger holds is ignored, and each widget keeps its finger until that finger lifts. A
// finger that turns into a scroll drag no longer clicks the button it started on.
#include <array>
#include <span>

#include "platform/core/Ref.h"
#include "platform/input/Touch.h"
#include "platform/ui/PointerEvent.h"

namespace ail::ui {

class Selectable;
class UiLayout;

class PointerRouter {
 public:
  static constexpr int kMaxFingers = 16;

  void Route(std::span<const Touch> touches, const UiLayout& layout);
  // True while the finger is down and came down on the UI.
  bool FingerOnUi(int fingerId) const;

 private:
  struct Finger {
    bool active = false;
    bool seen = false;
    int id = 0;
    bool onUi = false;
    bool ignored = false;
    bool dragging = false;
    bool clickable = true;
    float pixelsPerUnit = 1.0f;
    glm::vec2 downPixels{0.0f};
    Ref<Selectable> press;
    Ref<Component> drag;
  };
  Finger* Find(int id);
  Finger* Allocate(int id);
  void Begin(Finger& f, const Touch& t, const UiLayout& layout);
  void Move(Finger& f, const Touch& t);
  void End(Finger& f, glm::vec2 pixels, bool canceled, const UiLayout& layout);
  PointerEvent Event(const Finger& f, glm::vec2 pixels) const;
  static DragHandler* Handler(const Finger& f);

  std::array<Finger, kMaxFingers> fingers_;
};

}  // namespace ail::ui
