#include "app/autopilot/Hands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "mission/GameControl.h"
#include "mission/TouchStick.h"
#include "platform/input/InputState.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace ail::app {

namespace {
constexpr float kThrottleTolerance = 0.03f;  // the slider is left alone closer than this
constexpr float kTiltPitchScale = 0.7071f;   // the pitch reading per sine of the tilt from neutral
constexpr float kFullDeflection = 0.5f;      // the flight model's limit of the stick
constexpr float kStickGain = 1.8f;           // the aircraft's shaping of a reading
constexpr float kShapeExponent = 1.4f;

bool Shown(const GameObject& o) { return o.activeInHierarchy(); }

glm::vec2 Centre(const ui::RectTransform& r) {
  const std::array<glm::vec2, 4> c = r.ScreenCorners();
  return 0.25f * (c[0] + c[1] + c[2] + c[3]);
}

// The widget's rectangle, when it is on the screen.
const ui::RectTransform* ShownRect(const GameObject* o) {
  if (!o || !Shown(*o)) return nullptr;
  return o->GetComponent<ui::RectTransform>();
}

// The point of the slider's track that gives `value`: the track is where the handle or fill moves.
glm::vec2 SliderPoint(const ui::Slider& slider, float value) {
  const ui::RectTransform* track = slider.GetComponent<ui::RectTransform>();
  for (const Ref<ui::RectTransform>* part : {&slider.handleRect, &slider.fillRect})
    if (const ui::RectTransform* r = part->get())
      if (const Transform* parent = r->transform().parent())
        if (auto* pr = parent->gameObject().GetComponent<ui::RectTransform>()) {
          track = pr;
          break;
        }
  const std::array<glm::vec2, 4> c = track->ScreenCorners();  // bottom-left, top-left, top-right, bottom-right
  float t = (value - slider.minValue) / std::max(1e-6f, slider.maxValue - slider.minValue);
  if (slider.direction == ui::SliderDirection::RightToLeft || slider.direction == ui::SliderDirection::TopToBottom)
    t = 1 - t;
  t = std::clamp(t, 0.005f, 0.995f);  // just inside the track, so the finger lands on the slider
  const bool vertical = slider.direction == ui::SliderDirection::BottomToTop || slider.direction == ui::SliderDirection::TopToBottom;
  if (vertical) return glm::mix(0.5f * (c[0] + c[3]), 0.5f * (c[1] + c[2]), t);
  return glm::mix(0.5f * (c[0] + c[1]), 0.5f * (c[3] + c[2]), t);
}

// Presses `finger` at `at`, or moves it there when it is already down.
void Press(InputState& input, int finger, glm::vec2 at, bool& down) {
  if (down) input.TouchMove(finger, at);
  else input.TouchDown(finger, at);
  down = true;
}
void Lift(InputState& input, int finger, bool& down) {
  if (down) input.TouchUp(finger);
  down = false;
}
}  // namespace

void Hands::Apply(const HandsCommand& command, const GameControl& gc, InputState& input) {
  Steer(command.stick, gc, input);
  SetThrottle(command.throttle, gc, input);
  HoldFire(command.fire, gc, input);
  Tap(command, gc, input);
}

void Hands::Release(InputState& input) {
  Lift(input, kStickFinger, stickDown_);
  Lift(input, kThrottleFinger, throttleDown_);
  Lift(input, kFireFinger, fireDown_);
  Lift(input, kTapFinger, tapDown_);
  if (tilting_) input.SetAccelerationOverride(std::nullopt);
  tilting_ = false;
}

void Hands::Steer(glm::vec2 stick, const GameControl& gc, InputState& input) {
  // The reading the stick (or tilt) must give for the wanted deflection: the aircraft's control
  // shapes both the same way (|v|^1.4 x 1.8), so the hand undoes that curve.
  const auto unshape = [](float v) {
    const float wanted = kFullDeflection * std::min(std::fabs(v), 1.0f);
    return std::copysign(std::min(std::pow(wanted / kStickGain, 1 / kShapeExponent), TouchStick::kLimit), v);
  };
  const glm::vec2 reading{unshape(stick.x), unshape(stick.y)};
  if (gc.controlMode == 1) {
    const TouchStick* ts = gc.ui_touchStick.get();
    if (!ts || !Shown(ts->gameObject()) || ts->width <= 0) return Lift(input, kStickFinger, stickDown_);
    // Pushing the stick up lowers the nose only for a player who inverted it.
    const glm::vec2 deflection{reading.x, gc.invertY ? -reading.y : reading.y};
    Press(input, kStickFinger, ts->center + deflection * ts->width / TouchStick::kGain, stickDown_);
    return;
  }
  // Tilt: the device turned about its x axis away from the calibrated attitude by the angle whose
  // pitch reading is wanted (nose up = the screen raised towards the player), banked by the roll.
  const glm::vec2 c = gc.calibrate;
  const float length = std::max(1e-3f, glm::length(c));
  const glm::vec2 neutral = c / length;
  const float side = std::clamp(reading.x, -0.95f, 0.95f);
  const float rest = std::sqrt(1 - side * side);
  const float s = std::clamp(-reading.y / (kTiltPitchScale * length * rest), -1.0f, 1.0f);
  const float cs = std::sqrt(1 - s * s);
  const glm::vec2 yz{neutral.x * cs - neutral.y * s, neutral.x * s + neutral.y * cs};
  input.SetAccelerationOverride(glm::vec3(side, rest * yz.x, rest * yz.y));
  tilting_ = true;
}

void Hands::SetThrottle(float value, const GameControl& gc, InputState& input) {
  const ui::Slider* slider = gc.ui_throttle.get();
  // One touch sets the slider; the finger lifts in the next frame and the slider keeps its value.
  if (throttleDown_ || !slider || !Shown(slider->gameObject()) ||
      std::fabs(slider->value() - value) < kThrottleTolerance)
    return Lift(input, kThrottleFinger, throttleDown_);
  Press(input, kThrottleFinger, SliderPoint(*slider, value), throttleDown_);
}

void Hands::HoldFire(bool fire, const GameControl& gc, InputState& input) {
  const ui::RectTransform* button = ShownRect(gc.ui_gun ? &gc.ui_gun->gameObject() : nullptr);
  if (!fire || !button) return Lift(input, kFireFinger, fireDown_);
  Press(input, kFireFinger, Centre(*button), fireDown_);
}

void Hands::Tap(const HandsCommand& command, const GameControl& gc, InputState& input) {
  // A tap is a finger down in one frame and up in the next; a new tap waits for the lift.
  if (tapDown_) return Lift(input, kTapFinger, tapDown_);
  const GameObject* target = nullptr;
  if (command.bomb && gc.ui_bomb && gc.ui_bomb->interactable) target = &gc.ui_bomb->gameObject();
  else if (command.gear && gc.ui_gear) target = &gc.ui_gear->gameObject();
  if (const ui::RectTransform* r = ShownRect(target)) Press(input, kTapFinger, Centre(*r), tapDown_);
}

}  // namespace ail::app
