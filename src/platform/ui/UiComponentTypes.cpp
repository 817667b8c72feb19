/*
 * Hands each UI component type to RegisterComponent as an explicit template argument, one call per
 * type, so a new widget needs both its header and a line here.
 */
#include "platform/ui/UiComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace ail {

void RegisterUiComponents() {
  RegisterComponent<ui::Button>();
  RegisterComponent<ui::Canvas>();
  // Dialog has no header named after it above; its definition arrives through one of the others.
  RegisterComponent<ui::Dialog>();
  RegisterComponent<ui::Graphic>();
  RegisterComponent<ui::Image>();
  RegisterComponent<ui::RectTransform>();
  RegisterComponent<ui::ScrollRect>();
  RegisterComponent<ui::Selectable>();
  RegisterComponent<ui::Slider>();
  RegisterComponent<ui::Text>();
  RegisterComponent<ui::Toggle>();
  RegisterComponent<ui::ToggleGroup>();
}

}  // namespace ail
