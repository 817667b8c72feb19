/*
 * Exercises the flight controls and on-screen hints of a mission with no scene loaded: components
 * are put on bare objects in a local Engine and their methods are called directly. The cases cover
 * tilt calibration and its way through pause and settings, the conversion of the gyro attitude,
 * the sine-driven hint animation and the touch layout. Device and Input are shared by the whole
 * process, unlike the engine, so the calibration test clears both before it starts.
 */
#include "mission/GameControl.h"

#include <gtest/gtest.h>

#include "mission/FingerMove.h"
#include "mission/VRCam.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "mission/TouchStick.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace ail {
namespace {

TEST(GameControlTest, StartsWithTheDefaultCalibrationAndArcadeFlight) {
  Engine engine;
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  EXPECT_FLOAT_EQ(gc->calibrate.x, -0.7071f);
  EXPECT_FLOAT_EQ(gc->calibrate.y, -0.7071f);
  EXPECT_TRUE(gc->isArcade);
  EXPECT_EQ(gc->ThrottleSlider(), 0.0f);
}

TEST(GameControlTest, CalibratingStoresTheAccelerometerYAndZAndResumesPlay) {
  // Drops a device left by an earlier test, so its stored calibration cannot play a part here.
  InstallDevice(nullptr);
  Input::Reset();
  Engine engine;
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  // Pausing has to remember this state: gameState becomes 10 and time stops, and calibrating then
  // goes back to 2, not to some fixed state.
  gc->gameState = 2;
  gc->PauseTime();
  ASSERT_EQ(gc->gameState, 10);
  EXPECT_EQ(engine.time().timeScale, 0.0f);

  // The three values differ so that a mix-up shows. The accelerometer's y goes to calibrate.x and
  // its z to calibrate.y; the 0.1 on x is not used.
  Input::state().SetAccelerationOverride(glm::vec3(0.1f, -0.6f, -0.8f));
  gc->UICalibrate();
  EXPECT_FLOAT_EQ(gc->calibrate.x, -0.6f);
  EXPECT_FLOAT_EQ(gc->calibrate.y, -0.8f);
  EXPECT_FLOAT_EQ(device().settings.GetFloat("CalibX"), -0.6f);
  EXPECT_FLOAT_EQ(device().settings.GetFloat("CalibY"), -0.8f);
  EXPECT_EQ(gc->gameState, 2);
  EXPECT_EQ(engine.time().timeScale, 1.0f);
  // Removes the acceleration override, which would otherwise reach later tests.
  Input::Reset();
}

// Swapping two axes mirrors the space, which reverses the sense of every rotation; negating w
// makes up for that. Changing one without the other would turn the view the wrong way.
TEST(VRCamTest, GyroAttitudeSwapsYAndZAndNegatesW) {
  glm::quat q = VRCam::GyroToUnity(0.1f, 0.2f, 0.3f, 0.9f);
  EXPECT_FLOAT_EQ(q.x, 0.1f);
  EXPECT_FLOAT_EQ(q.y, 0.3f);
  EXPECT_FLOAT_EQ(q.z, 0.2f);
  EXPECT_FLOAT_EQ(q.w, -0.9f);
}

TEST(FingerMoveTest, MovesRotatesOrBlinksWithTheSineWave) {
  Engine engine;
  auto* hint = engine.CreateObject("hint")->AddComponent<FingerMove>();
  hint->freq = 0.5f;
  hint->mag = 10;
  hint->moveDir = {1, 0, 0};
  hint->orgPos = {5, 0, 0};
  // The position is the origin plus direction times magnitude times s: 5 + 1 × 10 × 1 = 15.
  hint->Animate(0.5);  // s = sin(6.28 × 0.25) ≈ 1
  EXPECT_NEAR(hint->transform().localPosition().x, 15.0f, 1e-3f);

  hint->isRotate = true;
  hint->Animate(1.5);  // s ≈ -1
  glm::vec3 e = hint->transform().localEulerAngles();
  // The turn is -10 degrees about z, which reads back as 350.
  EXPECT_NEAR(e.z, 350.0f, 1e-2f);

  hint->isRotate = false;
  hint->isBlink = true;
  hint->Animate(0.5);
  // At the top of the wave alpha goes above full opacity, to 1.1; at the bottom it is 0.1, as the
  // widget test shows.
  EXPECT_NEAR(hint->alpha, 1.1f, 1e-5f);
}

TEST(FingerMoveTest, OnAWidgetItMovesTheAnchoredPositionAndBlinksTheImage) {
  Engine engine;
  GameObject* widget = engine.CreateObject("hint");
  auto* rect = widget->AddComponent<ui::RectTransform>();
  rect->anchoredPosition = {100, 40};
  auto* image = widget->AddComponent<ui::Image>();
  auto* hint = widget->AddComponent<FingerMove>();
  hint->freq = 0.5f;
  hint->mag = 10;
  hint->moveDir = {0, 1, 0};
  engine.Step();  // scene start takes the widget's own position as the origin
  // Only the y axis moves, from 40 to 40 + 10 = 50; x keeps its 100.
  hint->Animate(0.5);  // s ≈ 1
  EXPECT_NEAR(rect->anchoredPosition.x, 100.0f, 1e-3f);
  EXPECT_NEAR(rect->anchoredPosition.y, 50.0f, 1e-3f);

  hint->isBlink = true;
  hint->Animate(1.5);  // s ≈ -1
  EXPECT_NEAR(image->color.a, 0.1f, 1e-3f);
}

}  // namespace
}  // namespace ail

namespace ail {
namespace {

// An anchor x of 1 is the parent's right edge, so the horizontal offsets are negative and count
// leftwards from it. The throttle becomes 120 wide and 360 high before its 0.8 scale.
TEST(GameControlTest, TouchLayoutMovesTheFlightControlsToTheRight) {
  Engine engine;
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  GameObject* throttle = engine.CreateObject("throttle");
  auto* throttleRect = throttle->AddComponent<ui::RectTransform>();
  gc->ui_throttle = throttle->AddComponent<ui::Slider>();
  GameObject* gun = engine.CreateObject("gun");
  gc->ui_gun = gun->AddComponent<ui::RectTransform>();
  GameObject* gear = engine.CreateObject("gear");
  auto* gearRect = gear->AddComponent<ui::RectTransform>();
  gearRect->anchoredPosition = {100, 50};
  gearRect->sizeDelta = {120, 80};
  gc->ui_gear = gear->AddComponent<ui::Image>();
  GameObject* stick = engine.CreateObject("stick");
  gc->ui_touchStick = stick->AddComponent<TouchStick>();
  // Starts hidden so that the check at the end proves TouchInit shows it; the calibration panel
  // goes the opposite way.
  stick->SetActive(false);
  GameObject* panel = engine.CreateObject("panelCalib");
  gc->panelCalib = panel;

  gc->TouchInit();
  EXPECT_EQ(throttle->transform().localScale(), glm::vec3(0.8f, 0.8f, 1.0f));
  EXPECT_EQ(throttleRect->anchorMin.x, 1);
  EXPECT_EQ(throttleRect->anchorMax.x, 1);
  EXPECT_EQ(throttleRect->pivot.x, 1);
  EXPECT_EQ(throttleRect->offsetMin(), glm::vec2(-135, 30));
  EXPECT_EQ(throttleRect->offsetMax(), glm::vec2(-15, 390));
  EXPECT_EQ(gc->ui_gun->offsetMin(), glm::vec2(-325, 142));
  EXPECT_EQ(gc->ui_gun->offsetMax(), glm::vec2(-135, 332));
  EXPECT_EQ(gearRect->anchorMin.x, 1);
  EXPECT_EQ(gearRect->offsetMin().x, -460);
  // The gear button keeps its width of 120 (-340 less -460). Its lower edge stays at 50 - 80/2 =
  // 10.
  EXPECT_EQ(gearRect->offsetMax().x, -340);
  EXPECT_FLOAT_EQ(gearRect->offsetMin().y, 10) << "vertical offsets stay";
  EXPECT_TRUE(stick->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace ail
