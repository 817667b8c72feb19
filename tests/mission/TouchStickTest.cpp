#include "mission/TouchStick.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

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

// The stick as the game runs it: a canvas the UI system lays out, fingers from the input state,
// the engine's frames. The stick reads its square on its first frame, before that frame's layout.
TEST(TouchStickInScene, AFingerOnTheLaidOutStickSteersFromTheFirstFrame) {
  Input::Reset();
  Engine engine;
  auto* ui = engine.AddSystem(std::make_unique<ui::UiSystem>(nullptr));
  GameObject* controls = engine.CreateObject("Controls");
  controls->AddComponent<ui::Canvas>();
  GameObject* square = engine.CreateObject("Stick", &controls->transform());
  auto* rt = square->AddComponent<ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = glm::vec2(0.0f);
  rt->anchoredPosition = {60, 60};
  rt->sizeDelta = {200, 200};
  auto* stick = square->AddComponent<TouchStick>();
  stick->rt = rt;
  stick->nub = engine.CreateObject("Nub", &square->transform())->AddComponent<ui::RectTransform>();

  // A 2560 x 1440 window: two pixels per canvas unit, so the square spans pixels 120 to 520.
  const glm::vec2 window(2560, 1440);
  auto frame = [&](auto&& fingers) {
    Input::state().BeginFrame();
    fingers();
    Input::state().EndFrame(1.0f / 30);
    ui->SetFrameInput(Input::touches(), window);
    engine.RunFrame(1.0f / 30);
  };
  frame([] { Input::state().TouchDown(0, {420, 320}); });  // 100 px right of the centre
  EXPECT_NEAR(stick->joystick.x, 1.1f * 100 / 400, 1e-5f);
  EXPECT_NEAR(stick->joystick.y, 0.0f, 1e-5f);
  frame([] { Input::state().TouchMove(0, {320, 170}); });  // 150 px down: clamped
  EXPECT_NEAR(stick->joystick.x, 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(stick->joystick.y, -TouchStick::kLimit);
  frame([] { Input::state().TouchUp(0); });
  frame([] {});
  EXPECT_LT(stick->joystick.y, 0.0f);
  EXPECT_GT(stick->joystick.y, -TouchStick::kLimit) << "released, it springs back";
  Input::Reset();
}

}  // namespace
}  // namespace ail
