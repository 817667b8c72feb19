#include "platform/ui/Button.h"

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Button, Selectable) {}

void Button::OnPointerDown(const PointerEvent&) {
  if (onDown) onDown();
}

void Button::OnPointerUp(const PointerEvent&, bool clicked) {
  if (onUp) onUp();
  // A handler above may have removed the button or switched it off.
  if (clicked && interactable && !removed() && onClick) onClick();
}

}  // namespace ail::ui
