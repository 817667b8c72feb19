// Named axes, buttons and keys: smoothing, sources and the per-frame edges.
#include <gtest/gtest.h>

#include "platform/input/InputState.h"

namespace ail {
namespace {

// Drives an InputState directly, with no window or event source, and checks what scripts would
// read back from it. Keys, pad inputs and scripted values go in through the setters; named axes,
// buttons and keys come out through the getters. The fixture's Frame fixes the order the state
// relies on: clear the old edges, apply changes, then advance the axis smoothing by dt. Tests that
// skip Frame show which values are readable at once, without a frame boundary.
class InputStateTest : public ::testing::Test {
 protected:
  // One frame: edges of the last frame go, `changes` happen, then time moves on by dt.
  template <class F>
  void Frame(float dt, F&& changes) {
    // Must come before the changes: it clears the Down and Up edges, so running it later would
    // wipe the ones this frame has just produced.
    input.BeginFrame();
    changes();
    // Key axes move here, so the changes have to be in place first for a press to count in its own
    // frame.
    input.EndFrame(dt);
  }
  void Frame(float dt) { Frame(dt, [] {}); }
  InputState input;
};

TEST_F(InputStateTest, KeyboardAxisRisesFallsAndSnapsThroughZero) {
  // Keys move an axis by 3 per second: 0.1 s gives 0.3, while the raw value jumps straight to 1.
  // Three more frames would reach 1.2, hence the cap.
  Frame(0.1f, [&] { input.SetKey(KeyCode::RightArrow, true); });
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.3f, 1e-5f);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
  Frame(0.1f);
  Frame(0.1f);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);  // capped

  Frame(0.1f, [&] { input.SetKey(KeyCode::RightArrow, false); });
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.7f, 1e-5f);  // gravity pulls it back
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);

  Frame(0.1f, [&] { input.SetKey(KeyCode::A, true); });  // opposite way: through 0 at once
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);

  Frame(0.1f, [&] { input.SetKey(KeyCode::D, true); });  // both held: raw 0, falls back
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), 0.0f, 1e-5f);
}

TEST_F(InputStateTest, EachAxisHasItsOwnKeys) {
  struct Case {
    KeyCode key;
    const char* axis;
    float raw;
  };
  for (const Case& c : {Case{KeyCode::W, "Vertical", 1}, Case{KeyCode::DownArrow, "Vertical", -1},
                        Case{KeyCode::R, "Throttle", -1}, Case{KeyCode::PageDown, "Throttle", 1},
                        Case{KeyCode::Q, "Rudder", -1}, Case{KeyCode::E, "Rudder", 1}}) {
    // A new state for each row, so a key still held from the row before can't leak into the axes
    // checked here.
    InputState fresh;
    fresh.SetKey(c.key, true);
    fresh.EndFrame(0.1f);
    EXPECT_EQ(fresh.GetAxisRaw(c.axis), c.raw) << KeyCodeName(c.key);
    for (const char* other : {"Horizontal", "Vertical", "Throttle", "Rudder"}) {
      if (std::string_view(other) != c.axis) {
        EXPECT_EQ(fresh.GetAxisRaw(other), 0.0f) << KeyCodeName(c.key) << " " << other;
      }
    }
  }
}

TEST_F(InputStateTest, StickIsRawWithDeadZoneAndTheLargestInputWins) {
  // No Frame call here: stick values are readable as soon as they are set.
  input.SetGamepadAxis(GamepadAxis::LeftX, 0.1f);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);  // inside the dead zone
  input.SetGamepadAxis(GamepadAxis::LeftX, 1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 1.0f);  // no smoothing
  // The expected value implies a dead zone of 0.19: (0.595 - 0.19) / (1 - 0.19) = 0.5, with the
  // sign kept.
  input.SetGamepadAxis(GamepadAxis::LeftX, -0.595f);
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-3f);  // rescaled from the dead zone's edge

  input.SetGamepadAxis(GamepadAxis::LeftY, -1.0f);  // stick pushed up
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 1.0f);
  input.SetGamepadAxis(GamepadAxis::RightY, -1.0f);
  EXPECT_FLOAT_EQ(input.GetAxis("Throttle"), -1.0f);  // lever forward: full power

  // Sources are compared by magnitude and not added up; a sum would give -0.2.
  Frame(0.1f, [&] { input.SetKey(KeyCode::D, true); });  // keys at +0.3, stick at -0.5
  EXPECT_NEAR(input.GetAxis("Horizontal"), -0.5f, 1e-3f);
  ASSERT_TRUE(input.SetAxis("Horizontal", 0.8f));  // a script at 0.8 outweighs both
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), 0.8f);
  EXPECT_FALSE(input.SetAxis("Yaw", 1.0f));
  EXPECT_EQ(input.GetAxis("Yaw"), 0.0f);
}

TEST_F(InputStateTest, ButtonEdgesLastOneFrame) {
  Frame(0.1f, [&] { input.SetKey(KeyCode::Space, true); });
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  EXPECT_FALSE(input.GetButtonDown("Switch"));

  // BeginFrame drops the edge but not the held state, so Down turns false while GetButton stays
  // true.
  Frame(0.1f);
  EXPECT_FALSE(input.GetButtonDown("Jump"));
  EXPECT_TRUE(input.GetButton("Jump"));

  Frame(0.1f, [&] { input.SetKey(KeyCode::Space, false); });
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_FALSE(input.GetButton("Jump"));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  Frame(0.1f);
  EXPECT_FALSE(input.GetButtonUp("Jump"));
}

// Edges are recorded when the change happens, not by comparing held states between frames;
// otherwise a tap shorter than a frame would vanish.
TEST_F(InputStateTest, TapWithinOneFrameShowsBothEdges) {
  Frame(0.1f, [&] {
    input.SetGamepadButton(GamepadButton::Y, true);
    input.SetGamepadButton(GamepadButton::Y, false);
  });
  EXPECT_TRUE(input.GetButtonDown("Switch"));
  EXPECT_TRUE(input.GetButtonUp("Switch"));
  EXPECT_FALSE(input.GetButton("Switch"));
}

TEST_F(InputStateTest, HeldBySeveralSourcesReleasesWithTheLast) {
  Frame(0.1f, [&] {
    input.SetKey(KeyCode::Escape, true);
    input.SetGamepadButton(GamepadButton::B, true);  // the pad's back button is Escape too
  });
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
  // The pad still holds Escape, so letting go of the keyboard key makes no Up edge.
  Frame(0.1f, [&] { input.SetKey(KeyCode::Escape, false); });
  EXPECT_FALSE(input.GetKeyUp(KeyCode::Escape));
  EXPECT_TRUE(input.GetKey(KeyCode::Escape));
  Frame(0.1f, [&] { input.ReleaseGamepad(); });
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));

  // A script pressing and releasing a key the player holds does not release it.
  Frame(0.1f, [&] {
    input.SetKey(KeyCode::Space, true);
    input.SetKey(KeyCode::Space, true, InputSource::Script);
    input.SetKey(KeyCode::Space, false, InputSource::Script);
  });
  EXPECT_TRUE(input.GetButton("Jump"));
  EXPECT_FALSE(input.GetButtonUp("Jump"));
}

TEST_F(InputStateTest, ScriptedButtonsAndUnknownNames) {
  EXPECT_TRUE(input.SetButton("Jump", true));
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  // An unknown name is refused with false and creates no button, so later reads stay false.
  EXPECT_FALSE(input.SetButton("Fire", true));
  EXPECT_FALSE(input.GetButton("Fire"));
  EXPECT_FALSE(input.GetButtonDown("Fire"));
}

}  // namespace
}  // namespace ail
