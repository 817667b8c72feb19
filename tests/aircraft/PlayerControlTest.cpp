#include <gtest/gtest.h>

#include <cmath>

#include "aircraft/Airplane.h"
#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "mission/TouchStick.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/ui/Slider.h"

namespace ail {
namespace {

// It is a Behaviour so that it can be attached to an object, and a MissionCamera so that
// GameControl accepts it. Tests write mode and read shake back.
class FakeCamera : public Behaviour, public MissionCamera {
 public:
  int CameraMode() const override { return mode; }
  void SetShake(bool s) override { shake = s; }
  void NextView() override { ++views; }
  int mode = 0;
  bool shake = false;
  int views = 0;
};

class PlayerControlTest : public ::testing::Test {
 protected:
  PlayerControlTest() {
    // Input state is static and outlives a test, so it is reset here and again in the destructor;
    // a tilt set by one test must not steer the next.
    Input::Reset();
    gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
    gc->gameState = 2;
    // 100 is past the opening hold, which still blocks the controls at frame 89.
    gc->frame_i = 100;
    stick = engine.CreateObject("stick")->AddComponent<TouchStick>();
    gc->ui_touchStick = stick;
    slider = engine.CreateObject("throttle")->AddComponent<ui::Slider>();
    gc->ui_throttle = slider;
    camera = engine.CreateObject("camera")->AddComponent<FakeCamera>();
    gc->GameCam = camera;
    plane = engine.CreateObject("plane")->AddComponent<Airplane>();
    plane->GCtrl = gc;
    gc->player = plane;
  }
  ~PlayerControlTest() override { Input::Reset(); }

  // One control pass and the physics step's clamp.
  void Step() {
    // The clamp must come second: it works on the joystick value that UpdateControl has just
    // moved, and the next pass starts from the clamped value.
    plane->UpdateControl();
    plane->ClampStick();
  }

  Engine engine;
  GameControl* gc = nullptr;
  TouchStick* stick = nullptr;
  ui::Slider* slider = nullptr;
  FakeCamera* camera = nullptr;
  Airplane* plane = nullptr;
};

TEST_F(PlayerControlTest, FullTouchStickIsShapedThenLaggedThenClamped) {
  gc->controlMode = 1;
  stick->joystick = {0.41f, 0.41f};
  Step();
  // Shaping is 0.41^1.4 × 1.8 = 0.517. The touch stick then closes 0.4 of the gap per pass: 0.4 ×
  // 0.517 = 0.207, then 0.207 + 0.4 × 0.310 = 0.331. The target lies just above 0.5, so the clamp
  // decides the final value.
  EXPECT_NEAR(plane->temp_acc.x, 0.517f, 5e-4f);
  EXPECT_NEAR(plane->temp_acc.y, -0.517f, 5e-4f);  // pushing up raises the nose
  EXPECT_NEAR(plane->joystick.x, 0.207f, 5e-4f);
  EXPECT_NEAR(plane->joystick.y, -0.207f, 5e-4f);
  Step();
  EXPECT_NEAR(plane->joystick.x, 0.331f, 5e-4f);
  for (int k = 0; k < 30; ++k) Step();
  EXPECT_FLOAT_EQ(plane->joystick.x, 0.5f);
  EXPECT_FLOAT_EQ(plane->joystick.y, -0.5f);
  EXPECT_EQ(plane->joystick.z, 0);

  gc->invertY = 1;
  // Cleared so that the single pass starts from zero again and gives the same 0.207, now with the
  // opposite sign.
  plane->joystick = glm::vec3(0.0f);
  Step();
  EXPECT_NEAR(plane->joystick.y, 0.207f, 5e-4f);
}

TEST_F(PlayerControlTest, HalfATiltAlreadySaturatesTheClamp) {
  gc->controlMode = 0;
  Input::state().SetAccelerationOverride(glm::vec3(0.5f, -0.7071f, -0.7071f));  // neutral pitch
  Step();
  EXPECT_NEAR(plane->temp_acc.x, std::pow(0.5f, 1.4f) * 1.8f, 1e-5f);
  EXPECT_NEAR(plane->temp_acc.x, 0.68f, 5e-3f);
  EXPECT_NEAR(plane->temp_acc.y, 0.0f, 1e-5f);
  // Tilt follows faster than touch, closing 0.6 of the gap per pass: 0.409 first, then 0.573,
  // which the clamp cuts to 0.5 on the second pass.
  EXPECT_NEAR(plane->joystick.x, 0.6f * plane->temp_acc.x, 1e-5f);
  for (int k = 0; k < 10; ++k) Step();
  EXPECT_FLOAT_EQ(plane->joystick.x, 0.5f);
}

TEST_F(PlayerControlTest, CalibrationButtonMovesTheNeutralTiltOfTheAircraft) {
  gc->controlMode = 0;
  Input::state().SetAccelerationOverride(glm::vec3(0, -1, 0));  // held upright
  Step();
  // Upright is 45° from the default neutral, where y and z are equal, and is shaped like a 0.5
  // input.
  EXPECT_NEAR(plane->temp_acc.y, -std::pow(0.5f, 1.4f) * 1.8f, 1e-3f) << "upright reads as pulled";
  gc->gameState = 10;  // the calibrate button sits on the pause screen
  gc->UICalibrate();
  EXPECT_EQ(gc->gameState, 2);
  Step();
  EXPECT_FLOAT_EQ(plane->calibrate.x, -1);
  EXPECT_FLOAT_EQ(plane->calibrate.y, 0);
  EXPECT_NEAR(plane->temp_acc.y, 0, 1e-6f);
}

TEST_F(PlayerControlTest, ThrottleSliderHasADeadZoneUpTo005) {
  struct Case { float slider, throttle; };
  // The limit itself still counts as zero, and above it the slider value passes through unscaled:
  // 0.06 gives 0.06, not 0.01.
  for (Case c : {Case{0.05f, 0}, Case{0.06f, 0.06f}, Case{1, 1}}) {
    slider->SetValue(c.slider);
    Step();
    EXPECT_FLOAT_EQ(plane->throttle, c.throttle) << c.slider;
  }
}

TEST_F(PlayerControlTest, FireButtonShakesTheCameraUnlessTheAircraftCarriesNoWeapons) {
  plane->gunOnTouch = true;
  Step();
  EXPECT_TRUE(plane->gunOn);
  EXPECT_TRUE(camera->shake);
  // gunOnTouch stays set, so it is the weapon value 4 that silences the gun and ends the shake.
  plane->sec_weapon = 4;
  Step();
  EXPECT_FALSE(plane->gunOn);
  EXPECT_FALSE(camera->shake);
}

TEST_F(PlayerControlTest, OpeningHoldCinematicAndHandsOffMessagesGiveNoStick) {
  gc->controlMode = 1;
  stick->joystick = {0.41f, 0.41f};
  plane->throttle = 0.3f;
  gc->frame_i = 89;
  Step();
  EXPECT_EQ(plane->joystick, glm::vec3(0.0f));
  EXPECT_FLOAT_EQ(plane->throttle, 0.3f);  // untouched during the hold

  gc->frame_i = 100;
  camera->mode = 1;
  Step();
  EXPECT_EQ(plane->joystick, glm::vec3(0.0f));

  camera->mode = 0;
  gc->objectives = {Objective{.type = 4, .gearState = 10}};
  Step();
  EXPECT_EQ(plane->joystick, glm::vec3(0.0f));
  // Same objective type with another gearState: the type alone does not lock the stick. The
  // joystick has stayed at zero until here, so a non-zero value shows that the held touch input
  // was live all along.
  gc->objectives = {Objective{.type = 4, .gearState = 0}};
  Step();
  EXPECT_NE(plane->joystick, glm::vec3(0.0f));
}

TEST_F(PlayerControlTest, AfterTheMissionAStoppedAircraftKeepsIdleThrottle) {
  gc->gameState = 3;
  plane->knots = 0;
  plane->throttle = 0.8f;
  plane->gunOn = plane->gunOnPC = true;
  Step();
  EXPECT_EQ(plane->throttle, 0);
  EXPECT_FALSE(plane->gunOn);
  EXPECT_FALSE(plane->gunOnPC);
}

TEST_F(PlayerControlTest, FlyingAddsForwardSpeedToTheDistance) {
  plane->relativeSpeed = {0, 0, 50};
  Step();
  Step();
  // The raw speed is added once per pass, with no step time factored in: 50 + 50.
  EXPECT_DOUBLE_EQ(gc->distance, 100.0);
  gc->gameState = 4;
  Step();
  EXPECT_DOUBLE_EQ(gc->distance, 100.0);
}

TEST_F(PlayerControlTest, DeadAircraftLosesEveryControl) {
  plane->isDead = true;
  plane->throttle = 1;
  plane->joystick = {0.3f, 0.2f, 0.1f};
  plane->bombkey = plane->switchKey = true;
  Step();
  EXPECT_EQ(plane->throttle, 0);
  EXPECT_EQ(plane->joystick, glm::vec3(0.0f));
  EXPECT_FALSE(plane->bombkey || plane->switchKey);
}

TEST_F(PlayerControlTest, NeutralControlGivesAiAircraftCruiseThrottle) {
  plane->isAI = true;
  plane->knots = 150;
  plane->throttle = 0.2f;
  // Called directly, without UpdateControl. The throttle jumps from 0.2 to 0.7 in one call, with
  // no lag.
  plane->NeutralControl();
  EXPECT_FLOAT_EQ(plane->throttle, 0.7f);
}

}  // namespace
}  // namespace ail
