// The back key leaves a scene that has no menu: on release, from the keyboard or a game pad.
#include "platform/input/QuitOnBack.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace ail {
namespace {

// Runs a scene holding just a QuitOnBack component and checks when it asks the device to quit.
// Input changes go into the shared Input state, the engine then runs one frame, and the request is
// read from the installed device. Each row presses and releases one control.
TEST(QuitOnBack, ReleasingTheBackKeyAsksTheProgramToEnd) {
  struct Case {
    const char* name;
    std::function<void(bool down)> press;
    bool quits;
  } cases[] = {
      {"Escape", [](bool down) { Input::state().SetKey(KeyCode::Escape, down); }, true},
      {"pad B", [](bool down) { Input::state().SetGamepadButton(GamepadButton::B, down); }, true},
      {"pad Back", [](bool down) { Input::state().SetGamepadButton(GamepadButton::Back, down); }, true},
      {"Space", [](bool down) { Input::state().SetKey(KeyCode::Space, down); }, false},
  };
  for (const Case& c : cases) {
    // Device and input are global, so both are renewed for each row; a quit request or held key
    // would otherwise carry over.
    InstallDevice(std::make_unique<Device>());
    Input::Reset();
    Engine engine;
    engine.CreateObject("Back key")->AddComponent<QuitOnBack>();
    auto frame = [&](const std::function<void()>& changes) {
      Input::state().BeginFrame();
      changes();
      Input::state().EndFrame(Time::kStep);
      // Runs after EndFrame and before the next BeginFrame, while this frame's edges are still
      // set.
      engine.RunFrame(Time::kStep);
    };
    frame([] {});
    frame([&] { c.press(true); });
    EXPECT_FALSE(device().quitRequested()) << c.name << ": held, not yet released";
    frame([&] { c.press(false); });
    EXPECT_EQ(device().quitRequested(), c.quits) << c.name;
  }
  InstallDevice(nullptr);
  Input::Reset();
}

}  // namespace
}  // namespace ail
