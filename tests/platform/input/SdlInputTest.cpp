// SDL events into the input state: keys, the mouse as finger 0, real fingers and the game pad.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/sdl/SdlInput.h"

namespace ail {
namespace {

// Feeds hand-built SDL events through SdlInput and reads the outcome from the InputState it writes
// to. Each Frame call brackets its events with BeginFrame and EndFrame, so a test spells out what
// happens in which frame. Small helpers fill in the event fields for keys, mouse, fingers and pad.
// Positions arrive with y down from the top of the window and are read back in pixels with y up
// from the bottom, which is why the window size must be set first.
class SdlInputTest : public ::testing::Test {
 protected:
  SdlInputTest() : sdl(input) { sdl.SetWindowSize(1280, 720); }

  template <class F>
  void Frame(F&& events) {
    sdl.BeginFrame();
    events();
    sdl.EndFrame(1.0f / 60.0f);
  }
  void Frame() { Frame([] {}); }

  void Key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    sdl.HandleEvent(e);
  }
  // `which` tells a real mouse (0 here) from the mouse events SDL makes up for a touch, which
  // carry SDL_TOUCH_MOUSEID.
  void MouseButton(bool down, int x, int y, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    sdl.HandleEvent(e);
  }
  void MouseMove(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    sdl.HandleEvent(e);
  }
  // x and y are fractions of the window size, unlike the mouse helpers, which take pixels.
  void Finger(uint32_t type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    sdl.HandleEvent(e);
  }
  void PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<uint8_t>(button);
    sdl.HandleEvent(e);
  }
  void PadAxis(SDL_GameControllerAxis axis, int16_t value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<uint8_t>(axis);
    e.caxis.value = value;
    sdl.HandleEvent(e);
  }

  // Declared before sdl because members are built in declaration order and sdl is constructed from
  // it.
  InputState input;
  SdlInput sdl;
};

TEST_F(SdlInputTest, KeysByPositionAndRepeatsIgnored) {
  Frame([&] { Key(SDL_SCANCODE_ESCAPE, true); });
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  Frame([&] { Key(SDL_SCANCODE_ESCAPE, true, /*repeat=*/true); });
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
  Frame([&] { Key(SDL_SCANCODE_ESCAPE, false); });
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));

  Frame([&] {
    Key(SDL_SCANCODE_W, true);
    Key(SDL_SCANCODE_0, true);
    Key(SDL_SCANCODE_F11, true);
  });
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
  EXPECT_TRUE(input.GetKey(KeyCode::Alpha0));
  EXPECT_TRUE(input.GetKey(KeyCode::F11));
}

TEST_F(SdlInputTest, MouseActsAsFingerZeroThroughItsPhases) {
  Frame([&] { MouseButton(true, 100, 20); });
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100, 700));  // y up from the bottom

  // Both moves add up to one delta for the frame: from (100, 700) to (130, 690) is (30, -10).
  Frame([&] {
    MouseMove(110, 25);
    MouseMove(130, 30);
  });
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30, -10));

  Frame();
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0, 0));

  // A finished touch stays listed for one frame with phase Ended, so it can be seen, and is gone
  // in the next.
  Frame([&] { MouseButton(false, 130, 30); });
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);

  Frame([&] { MouseMove(5, 5); });  // hovering is no touch
  EXPECT_EQ(input.touchCount(), 0);
  EXPECT_EQ(input.mousePosition(), glm::vec2(5, 715));
}

// A touch has one phase per frame, so a press and release together can't both show at once. Began
// is reported first and the end is held over to the next frame, which has no events of its own.
TEST_F(SdlInputTest, ClickWithinOneFrameBeginsThenEnds) {
  Frame([&] {
    MouseButton(true, 640, 360);
    MouseButton(false, 640, 360);
  });
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  Frame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, RealFingersTakeOverFromTheMouse) {
  Frame([&] { MouseButton(true, 10, 10); });
  Frame([&] { Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.5f); });  // cancels the mouse finger
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);  // 0 is still listed this frame
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(320, 360));

  // Finger 0 was canceled and has left the list, so its id is free again. The new finger takes id
  // 0 but sits at index 1, after the older finger with id 1: list position and fingerId are
  // separate things.
  Frame([&] {
    Finger(SDL_FINGERDOWN, 77, 1.0f, 0.0f);
    MouseButton(true, 50, 50);                    // ignored while fingers are down
    MouseButton(true, 50, 50, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of a finger
  });
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(1).fingerId, 0);  // lowest free id
  EXPECT_EQ(input.GetTouch(1).position, glm::vec2(1280, 720));

  // Finger 9001 goes from 0.25 to 0.5 of 1280 pixels, a delta of 320.
  Frame([&] {
    Finger(SDL_FINGERMOTION, 9001, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 77, 1.0f, 0.0f);
  });
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(320, 0));
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
}

TEST_F(SdlInputTest, WindowResizeRescalesFingers) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 800;
  resize.window.data2 = 600;
  // The new size counts for events later in the same frame: 0.5 * 800 = 400 and 600 - 0.25 * 600 =
  // 450.
  Frame([&] {
    sdl.HandleEvent(resize);
    Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f);
    MouseMove(0, 0);
  });
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(400, 450));
  EXPECT_EQ(input.mousePosition(), glm::vec2(0, 600));
}

TEST_F(SdlInputTest, GamepadDrivesAxesButtonsAndBack) {
  Frame([&] {
    PadButton(SDL_CONTROLLER_BUTTON_A, true);
    PadButton(SDL_CONTROLLER_BUTTON_BACK, true);
    // The two ends of the 16-bit range differ in size, yet both must read as exactly full
    // deflection; -32768 / 32767 would overshoot 1.
    PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
  });
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);

  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  removed.cdevice.which = 3;
  // No button-up or centring event is sent, so the removal itself has to let go of the buttons and
  // zero the axes.
  Frame([&] { sdl.HandleEvent(removed); });
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
}

TEST_F(SdlInputTest, FocusLossReleasesEverything) {
  Frame([&] {
    Key(SDL_SCANCODE_SPACE, true);
    MouseButton(true, 1, 1);
  });
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Frame();
  // Again no release events: losing focus must do it. The touch becomes Canceled, not Ended, so it
  // can be told from a finger that was lifted.
  Frame([&] { sdl.HandleEvent(lost); });
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
}

}  // namespace
}  // namespace ail
