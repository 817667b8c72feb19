/*
 * Turns touches into a stick deflection and moves the knob to match. OnFrame measures the widget
 * once, as soon as its rectangle exists, then passes each frame's touches to Track. Until then
 * touches are ignored.
 */
#include "mission/TouchStick.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"

namespace ail {

AIL_REGISTER_COMPONENT(TouchStick, Behaviour) {
  f.Add("nub", &TouchStick::nub);
  f.Add("rt", &TouchStick::rt);
}

void TouchStick::SetUp(glm::vec2 c0, glm::vec2 c2) {
  // Corners (100, 100) and (300, 300) give width 200, centre (200, 200) and a touch area from 40
  // to 360 on both axes.
  rect = {c0.x - kMargin, c0.y - kMargin, c2.x - c0.x + 2 * kMargin, c2.y - c0.y + 2 * kMargin};
  width = c2.x - c0.x;
  center = {c0.x + width / 2, c0.y + width / 2};  // the stick is square
  setUp_ = true;
}

void TouchStick::Track(std::span<const Touch> touches) {
  bool steered = false;
  for (i = 0; i < static_cast<int>(touches.size()); ++i) {
    glm::vec2 p = touches[static_cast<size_t>(i)].position;
    if (p.x < rect.x || p.y < rect.y || p.x > rect.x + rect.z || p.y > rect.y + rect.w) continue;
    // With zero width the deflection is left as it was, which avoids dividing by zero.
    if (width > 0) {
      // At width 200, a finger 50 pixels right of the centre gives 0.275; the limit is reached at
      // about 75 pixels.
      joystick = kGain * (p - center) / width;
      joystick = glm::clamp(joystick, glm::vec2(-kLimit), glm::vec2(kLimit));
    }
    steered = true;
    // The first touch inside the area steers and later ones are ignored.
    break;
  }
  if (!steered) joystick *= kDecay;
  if (ui::RectTransform* knob = nub.get()) knob->anchoredPosition = width * kNubTravel * joystick;
}

void TouchStick::OnFrame() {
  if (!setUp_) {
    ui::RectTransform* area = rt.get();
    if (!area) return;
    auto c = area->ScreenCorners();
    SetUp(c[0], c[2]);
  }
  Track(Input::touches());
}

}  // namespace ail
