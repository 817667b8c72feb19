/*
 * Merges keyboard, game pad, script, touch and sensor input into one state that game code reads
 * each frame. Keys and buttons keep a separate table per source. A write snapshots the merged
 * state, changes its own table, and Commit turns the difference into press and release edges,
 * which collect until BeginFrame clears them. Stick and script axis values are combined with the
 * keyboard axes only when read, while EndFrame advances the smoothed keyboard values. Touches sit
 * in a packed array whose two pending flags share its indices, so entries and flags must move
 * together.
 */
#include "platform/input/InputState.h"

#include <algorithm>
#include <cmath>

#include "platform/input/DeviceTilt.h"

namespace ail {
namespace {

// Lands exactly on the target once it is within maxDelta, so a smoothed axis cannot overshoot or
// jitter: 0.9 towards 1 with a step of 0.3 gives 1, not 1.2.
float MoveTowards(float value, float target, float maxDelta) {
  if (std::abs(target - value) <= maxDelta) return target;
  return value + (target > value ? maxDelta : -maxDelta);
}

// An unused binding slot holds kNoKey, which must be ruled out before the value serves as an
// index.
bool AnyHeld(const std::array<bool, kKeyCodeCount>& keys, const std::array<KeyCode, 2>& bound) {
  for (KeyCode k : bound)
    if (k != kNoKey && keys[static_cast<size_t>(k)]) return true;
  return false;
}

}  // namespace

// ---- frame cycle --------------------------------------------------------------------------------

void InputState::BeginFrame() {
  keyPressed_.fill(false);
  keyReleased_.fill(false);
  buttonPressed_.fill(false);
  buttonReleased_.fill(false);
  // Packs the surviving touches to the front in arrival order. `kept` never exceeds `i`, so no
  // entry is overwritten before it has been read.
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    TouchPhase phase = touches_[i].phase;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) continue;
    Touch t = touches_[i];
    t.deltaPosition = glm::vec2(0.0f);
    t.phase = TouchPhase::Stationary;
    // Delivers an end held back by TouchUp. A tap that goes down and up in frame 1 shows Began
    // there, Ended in frame 2, and is dropped when frame 3 begins. The flags at `i` must be read
    // before those at `kept` are cleared, since both can be the same slot.
    if (endPending_[i]) t.phase = cancelPending_[i] ? TouchPhase::Canceled : TouchPhase::Ended;
    touches_[kept] = t;
    endPending_[kept] = false;
    cancelPending_[kept] = false;
    ++kept;
  }
  touchCount_ = kept;
}

void InputState::EndFrame(float deltaSeconds) {
  // A negative step would make MoveTowards walk away from its target, so time never runs backwards
  // here.
  float dt = std::max(deltaSeconds, 0.0f);
  for (size_t i = 0; i < kAxisCount; ++i) {
    // Reads the merged keys as last committed, so this frame's key writes must come before
    // EndFrame. Opposite keys held together give 0 and let the axis sink back to the centre.
    float raw = KeyboardRaw(InputMap::kAxes[i]);
    float& value = keyboardAxis_[i];
    if (raw == 0.0f) {
      value = MoveTowards(value, 0.0f, InputMap::kGravity * dt);
    } else {
      if (value * raw < 0.0f) value = 0.0f;  // reversing snaps through the centre
      value = MoveTowards(value, raw, InputMap::kSensitivity * dt);
    }
  }
}

// ---- keys and buttons ---------------------------------------------------------------------------

InputState::Held InputState::ComputeHeld() const {
  Held held;
  for (size_t k = 0; k < held.keys.size(); ++k) held.keys[k] = deviceKeys_[k] || scriptKeys_[k];
  // Must run before the button loop, so that a named button bound to Escape also responds to the
  // pad's back buttons.
  for (GamepadButton b : InputMap::kBackButtons)
    if (padButtons_[static_cast<size_t>(b)]) held.keys[Index(KeyCode::Escape)] = true;
  for (size_t i = 0; i < kButtonCount; ++i) {
    const ButtonBinding& binding = InputMap::kButtons[i];
    bool down = scriptButtons_[i] || AnyHeld(held.keys, binding.keys);
    for (GamepadButton b : binding.pads)
      if (b != GamepadButton::Count && padButtons_[static_cast<size_t>(b)]) down = true;
    held.buttons[i] = down;
  }
  return held;
}

// `before` must be taken before the source table changes. Edges come from the merged state: if
// device and script both hold Space and the script lets go, Space stays held and no release is
// recorded.
void InputState::Commit(const Held& before) {
  Held now = ComputeHeld();
  for (size_t k = 0; k < now.keys.size(); ++k) {
    // Flags are only set here, never cleared, so a press and release within one frame leave both
    // edges visible although the key reads as not held.
    if (now.keys[k] && !before.keys[k]) keyPressed_[k] = true;
    if (!now.keys[k] && before.keys[k]) keyReleased_[k] = true;
  }
  for (size_t i = 0; i < kButtonCount; ++i) {
    if (now.buttons[i] && !before.buttons[i]) buttonPressed_[i] = true;
    if (!now.buttons[i] && before.buttons[i]) buttonReleased_[i] = true;
  }
  keyHeld_ = now.keys;
  buttonHeld_ = now.buttons;
}

void InputState::SetKey(KeyCode key, bool down, InputSource source) {
  if (key == KeyCode::Count) return;
  Held before = ComputeHeld();
  (source == InputSource::Device ? deviceKeys_ : scriptKeys_)[Index(key)] = down;
  Commit(before);
}

void InputState::SetGamepadButton(GamepadButton button, bool down) {
  if (button == GamepadButton::Count) return;
  Held before = ComputeHeld();
  padButtons_[static_cast<size_t>(button)] = down;
  Commit(before);
}

void InputState::SetGamepadAxis(GamepadAxis axis, float value) {
  // NaN would pass through std::clamp unchanged, so non-finite values are refused and the previous
  // reading stays.
  if (axis == GamepadAxis::Count || !std::isfinite(value)) return;
  bool trigger = axis == GamepadAxis::TriggerLeft || axis == GamepadAxis::TriggerRight;
  pad_[static_cast<size_t>(axis)] = std::clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
}

// Clearing the buttons between snapshot and Commit gives each button the pad alone was holding its
// release edge.
void InputState::ReleaseGamepad() {
  Held before = ComputeHeld();
  padButtons_.fill(false);
  pad_.fill(0.0f);
  Commit(before);
}

bool InputState::SetButton(std::string_view name, bool down) {
  int i = InputMap::ButtonIndex(name);
  if (i < 0) return false;
  Held before = ComputeHeld();
  scriptButtons_[static_cast<size_t>(i)] = down;
  Commit(before);
  return true;
}

bool InputState::GetButton(std::string_view name) const {
  int i = InputMap::ButtonIndex(name);
  return i >= 0 && buttonHeld_[static_cast<size_t>(i)];
}

bool InputState::GetButtonDown(std::string_view name) const {
  int i = InputMap::ButtonIndex(name);
  return i >= 0 && buttonPressed_[static_cast<size_t>(i)];
}

bool InputState::GetButtonUp(std::string_view name) const {
  int i = InputMap::ButtonIndex(name);
  return i >= 0 && buttonReleased_[static_cast<size_t>(i)];
}

// ---- axes ---------------------------------------------------------------------------------------

float InputState::KeyboardRaw(const AxisBinding& axis) const {
  float raw = 0.0f;
  if (AnyHeld(keyHeld_, axis.positive)) raw += 1.0f;
  if (AnyHeld(keyHeld_, axis.negative)) raw -= 1.0f;
  return raw;
}

float InputState::StickValue(const AxisBinding& axis) const {
  float v = pad_[static_cast<size_t>(axis.stick)];
  if (axis.invertStick) v = -v;
  // The sign is set aside and restored at the end, so both directions share one curve. If the dead
  // zone were 0.2, a reading of -0.6 would give (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5.
  float magnitude = std::abs(v);
  if (magnitude < InputMap::kStickDeadZone) return 0.0f;
  // Rescaled so the value rises from 0 at the edge of the dead zone.
  float scaled = (magnitude - InputMap::kStickDeadZone) / (1.0f - InputMap::kStickDeadZone);
  return std::copysign(std::min(scaled, 1.0f), v);
}

bool InputState::SetAxis(std::string_view name, float value) {
  int i = InputMap::AxisIndex(name);
  if (i < 0 || !std::isfinite(value)) return false;
  scriptAxis_[static_cast<size_t>(i)] = std::clamp(value, -1.0f, 1.0f);
  return true;
}

float InputState::GetAxis(std::string_view name) const {
  int i = InputMap::AxisIndex(name);
  if (i < 0) return 0.0f;
  auto index = static_cast<size_t>(i);
  // Keyboard 0.4, stick -0.7 and script 0.5 read -0.7. The comparison is strict, so on equal
  // magnitudes the keyboard wins over the stick and the stick over the script.
  float best = keyboardAxis_[index];
  for (float v : {StickValue(InputMap::kAxes[index]), scriptAxis_[index]})
    if (std::abs(v) > std::abs(best)) best = v;
  return best;
}

float InputState::GetAxisRaw(std::string_view name) const {
  int i = InputMap::AxisIndex(name);
  if (i < 0) return 0.0f;
  auto index = static_cast<size_t>(i);
  float best = KeyboardRaw(InputMap::kAxes[index]);
  for (float v : {StickValue(InputMap::kAxes[index]), scriptAxis_[index]})
    if (std::abs(v) > std::abs(best)) best = v;
  return best;
}

// ---- touches ------------------------------------------------------------------------------------

int InputState::FindTouch(int fingerId) const {
  // Touches that are ending are skipped, so a finger that lifts and lands again within a frame
  // gets a new entry instead of reviving the old one.
  for (int i = 0; i < touchCount_; ++i) {
    const Touch& t = touches_[i];
    if (t.fingerId == fingerId && !endPending_[i] && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return i;
  }
  return -1;
}

bool InputState::FingerInUse(int fingerId) const {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[i].fingerId == fingerId) return true;
  return false;
}

void InputState::TouchDown(int fingerId, glm::vec2 position) {
  if (FindTouch(fingerId) >= 0) {
    TouchMove(fingerId, position);
    return;
  }
  // Ended touches still occupy their slots until the next BeginFrame and count towards the limit.
  if (touchCount_ == kMaxTouches) return;
  int i = touchCount_++;
  touches_[i] = Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began};
  // Packing in BeginFrame leaves old flags behind in the slots it vacates, so a reused slot has to
  // be reset.
  endPending_[i] = false;
  cancelPending_[i] = false;
}

void InputState::TouchMove(int fingerId, glm::vec2 position) {
  int i = FindTouch(fingerId);
  if (i < 0) return;
  Touch& t = touches_[i];
  if (position == t.position) return;
  // Sums all moves of the frame: x going 10, 13, 17 gives a delta of 7.
  t.deltaPosition += position - t.position;
  t.position = position;
  // A touch that moves in its first frame keeps Began, though its position and delta are updated.
  if (t.phase == TouchPhase::Stationary) t.phase = TouchPhase::Moved;
}

void InputState::TouchUp(int fingerId, bool canceled) {
  int i = FindTouch(fingerId);
  if (i < 0) return;
  Touch& t = touches_[i];
  if (t.phase == TouchPhase::Began) {
    endPending_[i] = true;  // let the frame see Began; the next one sees the end
    cancelPending_[i] = canceled;
  } else {
    t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
  }
}

// ---- sensors ------------------------------------------------------------------------------------

glm::vec3 InputState::acceleration() const {
  if (accelerationOverride_) return *accelerationOverride_;
  if (sensorAcceleration_) return *sensorAcceleration_;
  // Without an override or a sensor, the tilt follows the merged axes, so keys, sticks and scripts
  // can all steer it.
  return GravityForTilt(TiltSimulation::Elevation(GetAxis("Vertical")), TiltSimulation::Roll(GetAxis("Horizontal")));
}

glm::quat InputState::gyroAttitude() const {
  if (!gyroEnabled_) return glm::quat(1, 0, 0, 0);
  if (attitudeOverride_) return *attitudeOverride_;
  if (!accelerationOverride_ && !sensorAcceleration_)
    return AttitudeForTilt(TiltSimulation::Elevation(GetAxis("Vertical")), TiltSimulation::Roll(GetAxis("Horizontal")));
  // Reached only with an override or a sensor reading, so acceleration() returns that vector and
  // not the simulated tilt.
  return AttitudeFromGravity(acceleration());
}

}  // namespace ail
