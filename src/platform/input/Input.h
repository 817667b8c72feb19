/*
 * Gives game code static access to one shared InputState, so that callers need no object of their
 * own. The methods forward to state() and hold nothing themselves, so their results follow from
 * what the back end has written to that state.
 */
#pragma once
// The process-wide input state that game code reads: Input::GetAxis("Horizontal"),
// Input::GetButtonDown("Jump"), Input::GetKeyUp(KeyCode::Escape), Input::acceleration(), touches.
// The active back end (SdlInput, an InputScript, a test) writes Input::state().
#include "platform/input/InputState.h"

namespace ail {

class Input {
 public:
  // The reference is mutable and names the same object on each call, so writes through it show in
  // the readers below.
  static InputState& state();
  // Assigns a fresh value to the same object, so references from state() stay valid while its
  // contents return to their defaults.
  static void Reset() { state() = InputState(); }

  static bool GetKey(KeyCode key) { return state().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return state().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return state().GetKeyUp(key); }
  static float GetAxis(std::string_view name) { return state().GetAxis(name); }
  static float GetAxisRaw(std::string_view name) { return state().GetAxisRaw(name); }
  static bool GetButton(std::string_view name) { return state().GetButton(name); }
  static bool GetButtonDown(std::string_view name) { return state().GetButtonDown(name); }
  static bool GetButtonUp(std::string_view name) { return state().GetButtonUp(name); }
  static int touchCount() { return state().touchCount(); }
  static const Touch& GetTouch(int index) { return state().GetTouch(index); }
  static std::span<const Touch> touches() { return state().touches(); }
  static glm::vec2 mousePosition() { return state().mousePosition(); }
  static glm::vec3 acceleration() { return state().acceleration(); }
  static glm::quat gyroAttitude() { return state().gyroAttitude(); }

  static bool gyroEnabled() { return state().gyroEnabled(); }
  static void SetGyroEnabled(bool enabled) { state().SetGyroEnabled(enabled); }
  static void SetGyroUpdateInterval(float seconds) { state().SetGyroUpdateInterval(seconds); }
};

}  // namespace ail
