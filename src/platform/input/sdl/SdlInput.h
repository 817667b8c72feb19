#pragma once
// The desktop and mobile input back end: turns SDL events into the InputState that game code reads.
//
// The window's event pump calls BeginFrame(), HandleEvent() for every event, then EndFrame(dt).
// The mouse's left button acts as finger 0 while no real finger is down; a real finger cancels it.
// Game pads come and go with SDL's controller events; an accelerometer, where the device has one,
// replaces the simulated tilt.
#include <array>
#include <cstdint>

#include "platform/input/Input.h"

union SDL_Event;

namespace ail {

class SdlInput {
 public:
  explicit SdlInput(InputState& state = Input::state()) : state_(state) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Starts SDL's game-pad and sensor subsystems and opens what is connected. Events alone (as in
  // tests) work without it.
  void Open();
  void Close();
  void SetWindowSize(int width, int height);  // pixels; needed to flip y and scale fingers

  void BeginFrame() { state_.BeginFrame(); }
  void HandleEvent(const SDL_Event& event);
  void EndFrame(float deltaSeconds) { state_.EndFrame(deltaSeconds); }

 private:
  static constexpr int kMaxPads = 4;
  struct Finger {
    int64_t sdlId = 0;
    int id = -1;  // -1: slot free
  };
  void HandleKey(int scancode, bool down);
  void HandleFinger(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void OpenPad(int deviceIndex);
  void ClosePad(int32_t instanceId);
  void ReleaseEverything();  // focus lost: nothing may stay held
  glm::vec2 WindowToTouch(float x, float y) const { return {x, static_cast<float>(height_) - y}; }

  InputState& state_;
  int width_ = 1280;
  int height_ = 720;
  bool mouseIsFinger_ = false;
  std::array<Finger, InputState::kMaxTouches> fingers_{};
  std::array<void*, kMaxPads> pads_{};  // SDL_GameController handles
  void* accelerometer_ = nullptr;       // SDL_Sensor handle
  int32_t accelerometerId_ = -1;
  uint32_t subsystems_ = 0;             // SDL subsystems this object started
};

}  // namespace ail
