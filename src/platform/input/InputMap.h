#pragma once
// The named axes and buttons the game reads, and which keys and game-pad controls drive them.
//
//   axis        keys (-1 / +1)                    game pad
//   Horizontal  Left, A / Right, D                left stick x
//   Vertical    Down, S / Up, W                   left stick y, pushed up = +1
//   Throttle    R, Page Up / F, Page Down         right stick y, pushed up = -1 (a throttle lever:
//                                                 -1 is full power, 0 half, +1 idle)
//   Rudder      Q / E                             right stick x
//
//   button      keys                              game pad
//   Jump        Space                             A
//   Switch      Tab                               Y
//
// The back key (Escape) is also pressed by the game pad's B and Back buttons.
#include <array>
#include <string_view>

#include "platform/input/Gamepad.h"
#include "platform/input/KeyCode.h"

namespace ail {

constexpr KeyCode kNoKey = KeyCode::Count;

struct AxisBinding {
  std::string_view name;
  std::array<KeyCode, 2> negative;
  std::array<KeyCode, 2> positive;
  GamepadAxis stick;
  bool invertStick;  // the stick reads +y downwards; "up is positive" axes flip it
};

struct ButtonBinding {
  std::string_view name;
  std::array<KeyCode, 2> keys;
  std::array<GamepadButton, 2> pads;  // GamepadButton::Count for none
};

struct InputMap {
  // Keyboard smoothing, in axis units per second: how fast a held key drives the axis to +-1
  // (sensitivity) and how fast it falls back to 0 when released (gravity). Pressing the opposite
  // direction first snaps the value to 0.
  static constexpr float kSensitivity = 3.0f;
  static constexpr float kGravity = 3.0f;
  static constexpr float kStickDeadZone = 0.19f;  // stick readings below this read 0

  static constexpr std::array<AxisBinding, 4> kAxes = {{
      {"Horizontal", {KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}, GamepadAxis::LeftX, false},
      {"Vertical", {KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}, GamepadAxis::LeftY, true},
      {"Throttle", {KeyCode::R, KeyCode::PageUp}, {KeyCode::F, KeyCode::PageDown}, GamepadAxis::RightY, false},
      {"Rudder", {KeyCode::Q, kNoKey}, {KeyCode::E, kNoKey}, GamepadAxis::RightX, false},
  }};
  static constexpr std::array<ButtonBinding, 2> kButtons = {{
      {"Jump", {KeyCode::Space, kNoKey}, {GamepadButton::A, GamepadButton::Count}},
      {"Switch", {KeyCode::Tab, kNoKey}, {GamepadButton::Y, GamepadButton::Count}},
  }};
  static constexpr std::array<GamepadButton, 2> kBackButtons = {GamepadButton::B, GamepadButton::Back};

  static int AxisIndex(std::string_view name);    // -1 when unknown
  static int ButtonIndex(std::string_view name);  // -1 when unknown
};

}  // namespace ail
