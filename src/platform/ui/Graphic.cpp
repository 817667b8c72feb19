/*
 * Registers the two public fields of Graphic under their names.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Graphic, ail::Behaviour) {
  f.Add("color", &Graphic::color);
  f.Add("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace ail::ui
