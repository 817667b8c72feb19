#pragma once
// A push button: onDown when a finger comes down on it, onUp when that finger lifts (wherever it
// is), onClick when it lifts still over the button. A button that is not interactable sends
// nothing but still takes the touch.
#include <functional>

#include "platform/ui/Selectable.h"

namespace ail::ui {

class Button : public Selectable {
  AIL_COMPONENT(Button)
 public:
  std::function<void()> onDown;
  std::function<void()> onUp;
  std::function<void()> onClick;

 protected:
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e, bool clicked) override;
};

}  // namespace ail::ui
