#pragma once
// One run of the game: the engine with its systems, and, for windowed runs, the window, the GL
// renderer and real input. Headless runs get the same systems on null back ends (no window, a
// renderer that only counts, silent audio), so the game behaves the same in both.
//
// Systems are added in the order they must run each step and frame: physics (it must exist before
// any body is created), audio, UI (fills the 2D list), renderer (draws it last), then the host's
// answers (HostSystem). The host application (--host) and the local games service are installed
// with the device.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "app/Options.h"
#include "platform/core/Engine.h"

namespace ail {
class AudioSystem;
class InputScript;
class InputState;
class PhysicsWorld;
class RenderSystem;
class SdlInput;
class Window;
namespace ui {
class UiSystem;
}
}  // namespace ail

namespace ail::app {

class Session {
 public:
  ~Session();
  // Sets up the device, the systems, the assets and the scene list. Null with `error` set when any
  // of them cannot start (no display for a windowed run, unreadable assets).
  static std::unique_ptr<Session> Open(const Options& options, bool windowed, std::string& error);

  Engine& engine() { return engine_; }
  RenderSystem& renderer() { return *renderer_; }
  ui::UiSystem& ui() { return *ui_; }
  Window* window() { return window_.get(); }

  // Windowed: polls events, runs one frame of the engine with the wall time since the last one (or
  // exactly one physics step with `fixedStep`) and presents it; `script` adds its timed input to
  // the real one. Returns false once the window was asked to close.
  bool RunWindowFrame(InputScript* script = nullptr, bool fixedStep = false);
  // One more source of input each frame, after the device and any script and before the frame
  // runs: the autopilot's hands.
  std::function<void(InputState&)> hands;

  // Headless: one frame of exactly one physics step, with the input `script` has by then.
  void RunHeadlessFrame(InputScript* script = nullptr);

 private:
  Session() = default;
  std::unique_ptr<Window> window_;  // declared first: the GL context outlives the renderer
  Engine engine_;
  std::unique_ptr<SdlInput> input_;
  PhysicsWorld* physics_ = nullptr;
  AudioSystem* audio_ = nullptr;
  ui::UiSystem* ui_ = nullptr;
  RenderSystem* renderer_ = nullptr;
  std::chrono::steady_clock::time_point lastFrame_;
};

// Runs the windowed game (or a viewer) until the window closes; with --screenshot, renders
// --frames frames (default 60), writes the last as PNG and exits.
int RunWindowed(Session& session, const Options& options, InputScript* script = nullptr);

}  // namespace ail::app
