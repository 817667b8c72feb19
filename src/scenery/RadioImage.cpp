/*
 * Steps a counter through a loop and shows the sprite for its quarter.
 */
#include "scenery/RadioImage.h"

#include "platform/core/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace ail {

AIL_REGISTER_COMPONENT(RadioImage, Behaviour) {
  f.Add("ui_icon", &RadioImage::ui_icon);
  f.Add("cycle", &RadioImage::cycle, FieldRange{0.01, 1e4});
}

void RadioImage::OnStep() {
  // With cycle 0.4 the count runs 0 to 11; counts 0 to 2 give frame 0 and 9 to 11 frame 3. The
  // next line divides by cycle, so it must not be 0.
  radioCount = cycle * 30.0f <= radioCount + 1 ? 0 : radioCount + 1;
  const auto frame = static_cast<size_t>(radioCount / (cycle * 7.5f));
  if (auto* image = GetComponent<ui::Image>(); image && frame < ui_icon.size()) image->sprite = ui_icon[frame];
}

}  // namespace ail
