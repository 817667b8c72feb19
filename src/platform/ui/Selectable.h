#pragma once
// Base of the widgets a finger presses (Button, Toggle, Slider). The first finger that comes down on
// the widget holds it until it lifts; other fingers landing on a held widget are ignored. The
// target graphic is tinted by state: normal, pressed, or disabled when not interactable.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvent.h"

namespace ail::ui {

class Selectable : public Behaviour {
  AIL_COMPONENT(Selectable)
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // empty: the Graphic on the same object
  Color normalColor{1.0f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool pressed() const { return heldBy_ >= 0; }
  int heldBy() const { return heldBy_; }  // finger id, or -1

  // Pointer routing (UiSystem): down, then up with `clicked` when the finger lifted over the
  // widget without turning into a drag of a scroll view.
  void PointerDown(const PointerEvent& e);
  void PointerUp(const PointerEvent& e, bool clicked);
  // Sets the target graphic's tint from the state; called each frame before drawing.
  virtual void ApplyTint();

 protected:
  virtual void OnPointerDown(const PointerEvent& e) {}
  virtual void OnPointerUp(const PointerEvent& e, bool clicked) {}
  Graphic* target() const;

 private:
  int heldBy_ = -1;
};

}  // namespace ail::ui
