#pragma once
// Everything the player is doing with the input devices in the current frame: keys, the named
// axes and buttons, game pad, touches, accelerometer and attitude.
//
// Frame cycle: BeginFrame() drops the previous frame's press and release edges and ended touches;
// the back end (SDL events, an input script, a test) then writes changes; EndFrame(dt) moves the
// smoothed axes on by dt seconds. Game code reads the state between EndFrame and the next
// BeginFrame, so an edge is visible for exactly one frame, in its frame hooks and its steps.
//
// A touch always shows Began for one frame and Ended for a later one, even when the finger went
// down and up within a single frame.
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string_view>

#include "platform/input/Gamepad.h"
#include "platform/input/InputMap.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace ail {

enum class InputSource { Device, Script };  // kept apart so a script never releases a held key

class InputState {
 public:
  static constexpr int kMaxTouches = 10;

  // ---- frame cycle ----
  void BeginFrame();
  void EndFrame(float deltaSeconds);

  // ---- writers ----
  void SetKey(KeyCode key, bool down, InputSource source = InputSource::Device);
  void SetGamepadButton(GamepadButton button, bool down);
  void SetGamepadAxis(GamepadAxis axis, float value);  // sticks -1..1 (+y down), triggers 0..1
  void ReleaseGamepad();                               // the pad was unplugged
  // Scripted or programmatic values; they hold until changed. Unknown names return false.
  bool SetButton(std::string_view name, bool down);
  bool SetAxis(std::string_view name, float value);  // clamped to -1..1
  // Fingers by small id (0, 1, ...). Positions in window pixels, origin bottom left, y up.
  // TouchDown of a finger that is already down moves it; TouchMove/TouchUp of an unknown finger
  // do nothing. A full table ignores new fingers.
  void TouchDown(int fingerId, glm::vec2 position);
  void TouchMove(int fingerId, glm::vec2 position);
  void TouchUp(int fingerId, bool canceled = false);
  bool FingerInUse(int fingerId) const;  // listed this frame, also when ending
  void SetMousePosition(glm::vec2 position) { mousePosition_ = position; }
  // A real accelerometer (in g, device frame of DeviceTilt.h); nullopt when the device has none.
  void SetSensorAcceleration(std::optional<glm::vec3> gravity) { sensorAcceleration_ = gravity; }
  // Scripted readings that win over sensors and simulation; nullopt hands back.
  void SetAccelerationOverride(std::optional<glm::vec3> gravity) { accelerationOverride_ = gravity; }
  void SetAttitudeOverride(std::optional<glm::quat> attitude) { attitudeOverride_ = attitude; }
  // The attitude reads identity until game code switches the gyroscope on.
  void SetGyroEnabled(bool enabled) { gyroEnabled_ = enabled; }
  void SetGyroUpdateInterval(float seconds) { gyroUpdateInterval_ = seconds; }

  // ---- readers ----
  bool GetKey(KeyCode key) const { return keyHeld_[Index(key)]; }
  bool GetKeyDown(KeyCode key) const { return keyPressed_[Index(key)]; }
  bool GetKeyUp(KeyCode key) const { return keyReleased_[Index(key)]; }
  // Smoothed for keys, raw (dead zone applied) for sticks and scripts; the input with the largest
  // magnitude wins. Unknown names read 0.
  float GetAxis(std::string_view name) const;
  float GetAxisRaw(std::string_view name) const;  // keys read -1, 0 or 1
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  std::span<const Touch> touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }
  int touchCount() const { return touchCount_; }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  glm::vec2 mousePosition() const { return mousePosition_; }
  glm::vec3 acceleration() const;  // in g, device frame (DeviceTilt.h)
  glm::quat gyroAttitude() const;
  bool hasAccelerometer() const { return sensorAcceleration_.has_value(); }
  bool gyroEnabled() const { return gyroEnabled_; }
  float gyroUpdateInterval() const { return gyroUpdateInterval_; }  // seconds, advisory
  float gamepadAxis(GamepadAxis axis) const { return pad_[static_cast<size_t>(axis)]; }

 private:
  static constexpr size_t kAxisCount = InputMap::kAxes.size();
  static constexpr size_t kButtonCount = InputMap::kButtons.size();
  struct Held {
    std::array<bool, kKeyCodeCount> keys;
    std::array<bool, kButtonCount> buttons;
  };
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
  Held ComputeHeld() const;
  void Commit(const Held& before);  // records the edges between `before` and now
  float KeyboardRaw(const AxisBinding& axis) const;
  float StickValue(const AxisBinding& axis) const;
  int FindTouch(int fingerId) const;  // index of the live touch of this finger, or -1

  // Keys and buttons, per source.
  std::array<bool, kKeyCodeCount> deviceKeys_{};
  std::array<bool, kKeyCodeCount> scriptKeys_{};
  std::array<bool, kGamepadButtonCount> padButtons_{};
  std::array<bool, kButtonCount> scriptButtons_{};
  // Derived state and this frame's edges.
  std::array<bool, kKeyCodeCount> keyHeld_{};
  std::array<bool, kKeyCodeCount> keyPressed_{};
  std::array<bool, kKeyCodeCount> keyReleased_{};
  std::array<bool, kButtonCount> buttonHeld_{};
  std::array<bool, kButtonCount> buttonPressed_{};
  std::array<bool, kButtonCount> buttonReleased_{};
  // Axes.
  std::array<float, kGamepadAxisCount> pad_{};
  std::array<float, kAxisCount> keyboardAxis_{};  // smoothed
  std::array<float, kAxisCount> scriptAxis_{};
  // Touches in arrival order.
  std::array<Touch, kMaxTouches> touches_{};
  std::array<bool, kMaxTouches> endPending_{};  // released in the frame it began
  std::array<bool, kMaxTouches> cancelPending_{};
  int touchCount_ = 0;
  glm::vec2 mousePosition_{0.0f};
  // Sensors.
  std::optional<glm::vec3> sensorAcceleration_;
  std::optional<glm::vec3> accelerationOverride_;
  std::optional<glm::quat> attitudeOverride_;
  bool gyroEnabled_ = false;
  float gyroUpdateInterval_ = 1.0f / 60.0f;
};

}  // namespace ail
