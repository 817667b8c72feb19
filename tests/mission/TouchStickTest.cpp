#include "mission/TouchStick.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"

namespace ail {
namespace {

// A 200-pixel stick with its bottom-left corner at (100, 100): centre (200, 200).
class TouchStickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stick = engine.CreateObject("stick")->AddComponent<TouchStick>();
    stick->SetUp({100, 100}, {300, 300});
  }
  void Finger(glm::vec2 position) {
    Touch t;
    t.position = position;
    stick->Track(std::vector<Touch>{t});
  }
  Engine engine;
  TouchStick* stick = nullptr;
};

TEST_F(TouchStickTest, DeflectionIsOffsetOverWidthTimesGainClampedToTheLimit) {
  struct Case { glm::vec2 touch; glm::vec2 expected; };
  const Case cases[] = {
      {{250, 200}, {0.275f, 0.0f}},     // 50 px right
      {{350, 200}, {0.41f, 0.0f}},      // 150 px right: 0.825 clamped
      {{200, 120}, {0.0f, -0.41f}},     // 80 px down: -0.44 clamped
      {{150, 250}, {-0.275f, 0.275f}},
  };
  for (const Case& c : cases) {
    Finger(c.touch);
    EXPECT_NEAR(stick->joystick.x, c.expected.x, 1e-5f) << c.touch.x << "," << c.touch.y;
    EXPECT_NEAR(stick->joystick.y, c.expected.y, 1e-5f) << c.touch.x << "," << c.touch.y;
  }
}

TEST_F(TouchStickTest, TouchAreaReachesSixtyPixelsBeyondTheSquare) {
  Finger({350, 200});  // 50 px outside the right edge
  EXPECT_FLOAT_EQ(stick->joystick.x, 0.41f);
  stick->joystick = {0.2f, 0.0f};
  Finger({370, 200});  // 70 px outside: ignored, so the value decays
  EXPECT_FLOAT_EQ(stick->joystick.x, 0.18f);
}

TEST_F(TouchStickTest, ReleasedStickDecaysByATenthPerFrame) {
  Finger({250, 200});
  const float expected[] = {0.275f * 0.9f, 0.275f * 0.81f, 0.275f * 0.729f};
  for (float e : expected) {
    stick->Track({});
    EXPECT_NEAR(stick->joystick.x, e, 1e-6f);
  }
}

TEST_F(TouchStickTest, FirstFingerInsideTheAreaSteersAndOthersAreIgnored) {
  Touch outside, first, second;
  outside.position = {900, 900};
  first.position = {250, 200};
  second.position = {150, 200};
  stick->Track(std::vector<Touch>{outside, first, second});
  EXPECT_NEAR(stick->joystick.x, 0.275f, 1e-6f);
}

}  // namespace
}  // namespace ail
