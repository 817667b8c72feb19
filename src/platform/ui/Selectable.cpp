/*
 * Records which finger holds a widget and tints its graphic from that. The holder is tracked even
 * while the widget is not interactable, but the virtual hooks are then skipped. PointerDown
 * accepts whichever finger it is given, so its caller has to check heldBy() first.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Selectable, ail::Behaviour) {
  f.Add("interactable", &Selectable::interactable);
  f.Add("targetGraphic", &Selectable::targetGraphic);
  f.Add("normalColor", &Selectable::normalColor);
  f.Add("pressedColor", &Selectable::pressedColor);
  f.Add("disabledColor", &Selectable::disabledColor);
}

Graphic* Selectable::target() const {
  if (Graphic* g = targetGraphic.get()) return g;
  return GetComponent<Graphic>();
}

void Selectable::PointerDown(const PointerEvent& e) {
  heldBy_ = e.fingerId;
  if (interactable) OnPointerDown(e);
}

void Selectable::PointerUp(const PointerEvent& e, bool clicked) {
  heldBy_ = -1;
  if (interactable) OnPointerUp(e, clicked);
}

void Selectable::ApplyTint() {
  // Disabled wins over pressed.
  if (Graphic* g = target()) g->SetTint(!interactable ? disabledColor : pressed() ? pressedColor : normalColor);
}

}  // namespace ail::ui
