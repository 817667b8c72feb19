/*
 * Translates SDL events into writes on the shared input state. Open starts the controller and
 * sensor subsystems and opens their devices, HandleEvent routes each event to a handler, and Close
 * undoes what Open did. The mouse and real fingers feed the same touch list: the left button acts
 * as finger 0 until a real finger lands, and cannot start a touch while one is down. All
 * controllers write into a single pad state.
 */
#include "platform/input/sdl/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "platform/input/DeviceTilt.h"

namespace ail {
namespace {

// HandleEvent casts SDL's button and axis numbers straight to the game's enums. These checks stop
// the build if the numbering drifts apart at the sampled entries.
static_assert(SDL_CONTROLLER_BUTTON_A == static_cast<int>(GamepadButton::A));
static_assert(SDL_CONTROLLER_BUTTON_DPAD_RIGHT == static_cast<int>(GamepadButton::DpadRight));
static_assert(SDL_CONTROLLER_AXIS_TRIGGERRIGHT == static_cast<int>(GamepadAxis::TriggerRight));

// The range cases need each run in KeyCode to be consecutive and in SDL's order: SDL_SCANCODE_C is
// 2 past SDL_SCANCODE_A and so becomes KeyCode::C.
std::optional<KeyCode> KeyFromScancode(int scancode) {
  auto offset = [](KeyCode first, int n) { return static_cast<KeyCode>(static_cast<int>(first) + n); };
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return offset(KeyCode::A, scancode - SDL_SCANCODE_A);
  // SDL places 0 after 9 whereas KeyCode places Alpha0 before Alpha1, so 0 is mapped separately in
  // the switch.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
  switch (scancode) {
    case SDL_SCANCODE_0: return KeyCode::Alpha0;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;  // the Android back key
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_MINUS: return KeyCode::Minus;
    case SDL_SCANCODE_EQUALS: return KeyCode::Equals;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_PAGEUP: return KeyCode::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return KeyCode::PageDown;
    case SDL_SCANCODE_HOME: return KeyCode::Home;
    case SDL_SCANCODE_END: return KeyCode::End;
    case SDL_SCANCODE_INSERT: return KeyCode::Insert;
    case SDL_SCANCODE_DELETE: return KeyCode::Delete;
    case SDL_SCANCODE_LSHIFT: return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT: return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL: return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL: return KeyCode::RightControl;
    case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
    case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
    default: return std::nullopt;
  }
}

ScreenOrientation CurrentOrientation() {
  switch (SDL_GetDisplayOrientation(0)) {
    case SDL_ORIENTATION_LANDSCAPE: return ScreenOrientation::Landscape;
    case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return ScreenOrientation::LandscapeFlipped;
    case SDL_ORIENTATION_PORTRAIT_FLIPPED: return ScreenOrientation::PortraitFlipped;
    // Also covers an orientation SDL cannot tell.
    default: return ScreenOrientation::Portrait;
  }
}

}  // namespace

SdlInput::~SdlInput() { Close(); }

void SdlInput::Open() {
  // Each subsystem is started by itself, so a failure of one leaves the other usable. subsystems_
  // records the successes, and Close quits just those.
  for (uint32_t flag : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR})
    if (SDL_InitSubSystem(flag) == 0) subsystems_ |= flag;
  if (subsystems_ & SDL_INIT_GAMECONTROLLER)
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_IsGameController(i)) OpenPad(i);  // later ADDED events for these are ignored
  if ((subsystems_ & SDL_INIT_SENSOR) && !accelerometer_) {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      // Takes the first accelerometer that opens; one that fails to open lets the search go on.
      if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
        accelerometer_ = sensor;
        // Sensor events carry the instance id, not the index used for opening, so it is kept for
        // matching them.
        accelerometerId_ = SDL_SensorGetInstanceID(sensor);
        break;
      }
    }
  }
}

// Devices are closed before their subsystems quit. Handles and flags are reset on the way, so the
// destructor can run after an explicit Close without releasing anything twice.
void SdlInput::Close() {
  for (void*& pad : pads_) {
    if (pad) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    pad = nullptr;
  }
  if (accelerometer_) SDL_SensorClose(static_cast<SDL_Sensor*>(accelerometer_));
  accelerometer_ = nullptr;
  accelerometerId_ = -1;
  // Withdraws the last reading; otherwise acceleration() would keep returning it instead of going
  // back to the simulated tilt.
  state_.SetSensorAcceleration(std::nullopt);
  for (uint32_t flag : {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR})
    if (subsystems_ & flag) SDL_QuitSubSystem(flag);
  subsystems_ = 0;
}

void SdlInput::SetWindowSize(int width, int height) {
  // Finger positions are scaled by this size, so a zero or negative size is raised to 1.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void SdlInput::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat brings no change of state, so only the real press and release are passed on.
      if (!event.key.repeat) HandleKey(event.key.keysym.scancode, event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      OpenPad(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      ClosePad(event.cdevice.which);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The lowest raw value, -32768, comes out slightly below -1 and is clamped by
      // SetGamepadAxis.
      state_.SetGamepadAxis(static_cast<GamepadAxis>(event.caxis.axis), event.caxis.value / 32767.0f);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      // A controller may report buttons the game has no entry for; their numbers would index past
      // the button table.
      if (event.cbutton.button < kGamepadButtonCount)
        state_.SetGamepadButton(static_cast<GamepadButton>(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_SENSORUPDATE:
      if (accelerometer_ && event.sensor.which == accelerometerId_) {
        // SDL reports the reaction to gravity in m/s^2; the game reads gravity itself, in g.
        glm::vec3 reading(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]);
        // A reading of (0, 0, 9.80665) becomes (0, 0, -1) before DeviceToScreen adapts it to the
        // current orientation.
        state_.SetSensorAcceleration(DeviceToScreen(-reading / SDL_STANDARD_GRAVITY, CurrentOrientation()));
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(event.window.data1, event.window.data2);
      // The key-up for a key held now may go to another window, which would leave the key stuck
      // down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      break;
    default:
      break;
  }
}

void SdlInput::HandleKey(int scancode, bool down) {
  if (auto key = KeyFromScancode(scancode)) state_.SetKey(*key, down);
}

void SdlInput::HandleMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEMOTION) {
    if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // SDL's copy of a finger
    glm::vec2 p = WindowToTouch(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
    state_.SetMousePosition(p);
    if (mouseIsFinger_) state_.TouchMove(0, p);
    return;
  }
  if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
  glm::vec2 p = WindowToTouch(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
  state_.SetMousePosition(p);
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    // A real finger may already own id 0, so the mouse does not start a touch beside it.
    bool realFingerDown = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id >= 0; });
    if (realFingerDown || mouseIsFinger_) return;
    mouseIsFinger_ = true;
    // A button-up counts only if its press started a touch and no finger has since taken over,
    // which is what mouseIsFinger_ records.
    state_.TouchDown(0, p);
  } else if (mouseIsFinger_) {
    // Moves first, so that the ending touch carries the place where the button was released.
    state_.TouchMove(0, p);
    state_.TouchUp(0);
    mouseIsFinger_ = false;
  }
}

void SdlInput::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& e = event.tfinger;
  // SDL gives finger positions as fractions of the window from the top left. The y axis is
  // flipped: 0.25 in a window 800 high becomes 600.
  glm::vec2 p(e.x * static_cast<float>(width_), (1.0f - e.y) * static_cast<float>(height_));
  auto found = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id >= 0 && f.sdlId == e.fingerId; });
  if (event.type == SDL_FINGERDOWN) {
    // A real finger replaces the mouse touch. The canceled touch stays listed for this frame, so
    // the new finger gets id 1 rather than 0.
    if (mouseIsFinger_) {
      state_.TouchUp(0, /*canceled=*/true);
      mouseIsFinger_ = false;
    }
    // A second down for a finger already tracked must not take another slot.
    if (found != fingers_.end()) return;
    auto slot = std::find_if(fingers_.begin(), fingers_.end(), [](const Finger& f) { return f.id < 0; });
    if (slot == fingers_.end()) return;
    // The lowest id that no finger (nor a touch ending this frame) is using.
    int id = 0;
    // With ids 0 and 2 taken, a new finger gets 1. Asking the state as well keeps an id from being
    // reused in the frame its last touch ends.
    auto used = [&](int candidate) {
      return state_.FingerInUse(candidate) ||
             std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == candidate; });
    };
    while (used(id)) ++id;
    *slot = Finger{e.fingerId, id};
    state_.TouchDown(id, p);
    return;
  }
  if (found == fingers_.end()) return;
  // The lifting event has a position too, so it is applied before TouchUp, after which the touch
  // no longer accepts moves.
  state_.TouchMove(found->id, p);
  if (event.type == SDL_FINGERUP) {
    state_.TouchUp(found->id);
    *found = Finger{};
  }
}

void SdlInput::OpenPad(int deviceIndex) {
  if (!(subsystems_ & SDL_INIT_GAMECONTROLLER)) return;
  // Opening takes a device index, but that index can shift as pads come and go. The instance id
  // stays with the pad, so it is used to spot one that is already open and, in ClosePad, to find
  // the one removed.
  SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  for (void* pad : pads_)
    if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(static_cast<SDL_GameController*>(pad))) == instance) return;
  // Pads beyond the free slots are ignored. A failed open stores null, which leaves the slot free.
  auto slot = std::find(pads_.begin(), pads_.end(), nullptr);
  if (slot == pads_.end()) return;
  *slot = SDL_GameControllerOpen(deviceIndex);
}

void SdlInput::ClosePad(int32_t instanceId) {
  for (void*& pad : pads_) {
    auto* controller = static_cast<SDL_GameController*>(pad);
    if (controller && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller)) == instanceId) {
      SDL_GameControllerClose(controller);
      pad = nullptr;
    }
  }
  state_.ReleaseGamepad();  // one merged pad state: whatever it held is let go
}

void SdlInput::ReleaseEverything() {
  // Goes through SetKey with the device source, so held keys get their release edge while keys
  // held by a script stay down.
  for (int k = 0; k < kKeyCodeCount; ++k) state_.SetKey(static_cast<KeyCode>(k), false);
  // Canceled rather than ended, so game code can tell the interruption from a deliberate release.
  if (mouseIsFinger_) state_.TouchUp(0, /*canceled=*/true);
  mouseIsFinger_ = false;
}

}  // namespace ail
