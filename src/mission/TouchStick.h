#pragma once
// The on-screen stick of touch control mode. A finger inside the stick's square (grown by 60
// pixels on every side) deflects `joystick` by 1.1 × its offset from the centre over the square's
// width, each axis limited to ±0.41; with no finger there the value springs back by 10 % a frame.
// The knob follows at 0.91 × width × joystick.
//
// Screen pixels have their origin at the bottom left, y up (as touches report them). The square
// is read from the stick's widget rectangle `rt` on the stick's first frame; that frame's hook runs
// before the UI's layout pass, so the read lays the stick's canvas out first (RectTransform).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/input/Touch.h"

namespace ail {

namespace ui {
class RectTransform;
}  // namespace ui

class TouchStick : public Behaviour {
  AIL_COMPONENT(TouchStick)

 public:
  static constexpr float kLimit = 0.41f;    // largest deflection per axis
  static constexpr float kMargin = 60.0f;   // pixels the touch area extends beyond the square
  static constexpr float kGain = 1.1f;      // deflection per width of finger offset
  static constexpr float kDecay = 0.9f;     // per frame without a finger
  static constexpr float kNubTravel = 0.91f;

  glm::vec2 joystick{0.0f};
  Ref<ui::RectTransform> nub;
  Ref<ui::RectTransform> rt;
  glm::vec4 rect{0.0f};     // touch area: x, y, width, height
  float width = 0;
  glm::vec2 center{0.0f};
  int i = 0;

  // Set-up from the square's bottom-left (c0) and top-right (c2) corners.
  void SetUp(glm::vec2 c0, glm::vec2 c2);
  // One frame with these touches, in the engine's touch order.
  void Track(std::span<const Touch> touches);

  void OnFrame() override;

 private:
  bool setUp_ = false;
};

}  // namespace ail
