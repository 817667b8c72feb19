// The chase view on the test field: where it sits behind a level aircraft, that it follows a turn
// the same way at any frame rate without jumps, and that no view dives under the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CameraField.h"
#include "platform/math/Rotation.h"

namespace ail::test {
namespace {

constexpr float kCruise = 80;  // m/s

// Holds the aircraft on a steady level turn of `yawRate` rad/s at cruise speed, whatever its
// flight model would do, so that runs at different frame rates fly exactly the same path.
void HoldTurn(CameraField& f, float yawRate) {
  const glm::vec3 fwd = f.plane->transform().forward();
  const glm::vec3 flat = glm::normalize(glm::vec3(fwd.x, 0, fwd.z));
  f.plane->transform().SetRotation(LookRotation(flat));
  f.body->SetVelocity(kCruise * flat);
  f.body->SetAngularVelocity({0, yawRate, 0});
}

TEST(ChaseView, SitsFifteenMetresBehindAndTwoPointEightAboveALevelAircraft) {
  CameraField f;
  f.Place(0, true);
  f.camera->ThirdCam = {0, 3.5f, -15};  // the default offset (each aircraft hands over its own)
  for (int k = 0; k < 90; ++k) {
    HoldTurn(f, 0);
    f.Frame();
  }
  EXPECT_EQ(f.fieldOfView(), 55);
  const glm::vec3 local = f.plane->transform().InverseTransformPoint(f.view().position());
  EXPECT_NEAR(local.x, 0, 0.05f);
  EXPECT_NEAR(local.y, 2.8f, 0.05f);
  EXPECT_NEAR(local.z, -15, 0.05f);
}

struct Rate {
  const char* name;
  int fps;
};

// Where the camera stands from the aircraft after two seconds of a turn, and the fastest that
// offset changed from one frame to the next, in metres per second.
struct Follow {
  glm::vec3 offset{0.0f};
  float fastestSwing = 0;
};

// Where the frame shows the aircraft: between physics steps it is drawn moved on by the part of a
// step that has passed, and the camera frames that.
class ShownAircraft : public Behaviour {
 public:
  const Transform* aircraft = nullptr;
  glm::vec3 position{0.0f};
  void OnFrame() override { position = aircraft->position(); }
};

Follow FlyTurn(int fps) {
  CameraField f;
  f.Place(0, true);
  auto* shown = f.engine.CreateObject("Shown")->AddComponent<ShownAircraft>();
  shown->aircraft = &f.plane->transform();
  const float dt = 1.0f / static_cast<float>(fps);
  Follow follow;
  glm::vec3 last{0.0f};
  for (int k = 0; k < 2 * fps; ++k) {
    HoldTurn(f, 0.4f);
    f.Frame(dt);
    const glm::vec3 offset = f.view().position() - shown->position;
    if (k > fps / 2) follow.fastestSwing = std::max(follow.fastestSwing, glm::length(offset - last) / dt);
    last = offset;
  }
  follow.offset = last;
  return follow;
}

class ChaseViewAtFrameRate : public ::testing::TestWithParam<Rate> {};

// The chase view eases into a turn by frame time: at 150 frames a second it swings out as far as
// at 30 (no extra lag or stiffness), and it swings every frame rather than in a jump whenever a
// physics step turns the aircraft (0.4 rad/s at 15 m is 6 m/s; a jump per step would be 30 m/s
// at 150 frames a second).
TEST_P(ChaseViewAtFrameRate, FollowsATurnAsAtThirtyFramesWithoutJumps) {
  const Follow reference = FlyTurn(30);
  const Follow follow = FlyTurn(GetParam().fps);
  EXPECT_NEAR(glm::length(follow.offset - reference.offset), 0, 0.3f);
  EXPECT_LT(follow.fastestSwing, 8) << "m/s";
}

INSTANTIATE_TEST_SUITE_P(Rates, ChaseViewAtFrameRate, ::testing::Values(Rate{"Thirty", 30}, Rate{"OneFifty", 150}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Firing {
  const char* name;
  int view;         // UICamMode
  float mostDegrees;  // how far the guns turn the view away from where it looks without them
};

class GunFire : public ::testing::TestWithParam<Firing> {};

// Where the camera looks after a second at `view`, firing or not.
glm::quat LookAfterASecond(int view, bool fire) {
  CameraField f;
  f.Place(0, true);
  f.camera->UICamMode = view;
  for (int k = 0; k < 30; ++k) {
    HoldTurn(f, 0);
    f.Frame(Time::kStep, {.throttle = 0.6f, .fire = fire});
  }
  return f.view().rotation();
}

// The player's guns shake the chase view by a tenth of a degree about each axis; the replay
// views hold still.
TEST_P(GunFire, ShakesThePlayViewsOnly) {
  const Firing g = GetParam();
  const glm::quat shaken = LookAfterASecond(g.view, true), still = LookAfterASecond(g.view, false);
  // Small angles, in degrees: how far the view axis and the up axis moved.
  auto moved = [&](const glm::vec3& axis) { return glm::degrees(glm::length(shaken * axis - still * axis)); };
  const float degrees = std::max(moved({0, 0, 1}), moved({0, 1, 0}));
  EXPECT_LE(degrees, g.mostDegrees + 1e-3f);
  if (g.mostDegrees > 0) {
    EXPECT_GT(degrees, 0.01f) << "it shakes";
  }
}

INSTANTIATE_TEST_SUITE_P(Views, GunFire,
                         ::testing::Values(Firing{"Chase", 0, 0.15f}, Firing{"Cockpit", 1, 0.15f}, Firing{"Orbit", 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LowView {
  const char* name;
  int cameraMode, subMode;  // UICamMode in play, CineCamMode in a cinematic
  glm::vec3 offset;         // ThirdCam: each would put the camera under the runway
};

class ViewNearTheGround : public ::testing::TestWithParam<LowView> {};

TEST_P(ViewNearTheGround, NeverGoesBelowTheGround) {
  const LowView v = GetParam();
  CameraField f;
  f.Place(2, false);
  f.camera->ThirdCam = v.offset;
  f.camera->SetCameraMode(v.cameraMode);
  (v.cameraMode == 0 ? f.camera->UICamMode : f.camera->CineCamMode) = v.subMode;
  float lowest = 1e9f;
  for (int k = 0; k < 60; ++k) {
    f.Frame();
    lowest = std::min(lowest, f.view().position().y);
  }
  EXPECT_GE(lowest, FlightSession::kFieldTop + CameraControl::kGroundClearance - 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Views, ViewNearTheGround,
                         ::testing::Values(LowView{"Chase", 0, 0, {0, -6, -15}}, LowView{"Orbit", 0, 3, {0, -3, -15}},
                                           LowView{"Death", 1, 2, {0, 3.5f, 15}}, LowView{"BombRun", 1, 3, {0, 20, -15}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::test
