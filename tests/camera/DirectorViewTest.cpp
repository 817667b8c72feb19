// The replay director on the test field: it shows the cued subject while the count lasts, falls
// back to the fly-by the moment the subject is gone, and the fly-by stands off by the speed.
#include <gtest/gtest.h>

#include <cmath>

#include "CameraField.h"

namespace ail::test {
namespace {

constexpr int kDirector = 2;

// Keeps the aircraft level at `knots` along its nose (a little over, as the read-out truncates).
void HoldSpeed(CameraField& f, int knots) {
  f.body->SetAngularVelocity(glm::vec3(0.0f));
  f.body->SetVelocity((static_cast<float>(knots) + 0.5f) / 1.94f * f.plane->transform().forward());
}

// The fly-by watcher stands at 0.8 of the way to a point flyMax ahead of the aircraft and 30 m to
// its side.
void ExpectFlyByStandOff(const CameraField& f, float flyMax) {
  const float distance = glm::length(f.view().position() - f.aircraft());
  EXPECT_GT(distance, 0.8f * flyMax - 1);
  EXPECT_LT(distance, 0.8f * std::hypot(flyMax, 30.0f) + 1);
  EXPECT_EQ(f.fieldOfView(), 20);
}

TEST(DirectorView, ARemovedSubjectSwitchesToTheFlyByAtOnceAndZeroesTheCount) {
  CameraField f;
  f.Place(0, true);
  f.camera->UICamMode = kDirector;
  f.Frames(3);
  GameObject* subject = f.engine.CreateObject("Subject");
  subject->transform().SetPosition(f.aircraft() + glm::vec3(0, -200, 400));
  f.camera->bomb = subject;
  f.camera->TargetCamCount = 8;
  f.camera->CamSet = false;
  f.Frame();
  EXPECT_NEAR(f.camera->TargetCamCount, 8 - Time::kStep, 1e-4f);
  EXPECT_EQ(f.fieldOfView(), 40) << "the director's own view";
  const glm::vec3 toSubject = glm::normalize(subject->transform().position() - f.aircraft());
  EXPECT_GT(glm::dot(glm::normalize(f.aircraft() - f.view().position()), toSubject), 0.85f)
      << "it looks past the aircraft towards the subject";

  f.engine.Destroy(subject);
  f.Frame();
  EXPECT_EQ(f.camera->TargetCamCount, 0);
  EXPECT_TRUE(f.camera->CamSet);
  EXPECT_EQ(f.camera->flyMax, 400) << "cruising at over 133 knots";
  ExpectFlyByStandOff(f, 400);
}

struct Speed {
  int knots;
  float flyMax;
};

class FlyBy : public ::testing::TestWithParam<Speed> {};

TEST_P(FlyBy, StandsOffThreeTimesTheKnotsBetweenOneAndFourHundredMetres) {
  const Speed s = GetParam();
  CameraField f;
  f.Place(0, true);
  f.camera->UICamMode = kDirector;
  for (int k = 0; k < 3; ++k) {
    HoldSpeed(f, s.knots);
    f.Frame();
  }
  ASSERT_EQ(f.plane->knots, s.knots);
  f.camera->CamSet = false;  // place the watcher afresh at this speed
  HoldSpeed(f, s.knots);
  f.Frame();
  EXPECT_EQ(f.camera->flyMax, s.flyMax);
  ExpectFlyByStandOff(f, s.flyMax);
}

INSTANTIATE_TEST_SUITE_P(Speeds, FlyBy, ::testing::Values(Speed{20, 100}, Speed{100, 300}, Speed{200, 400}));

}  // namespace
}  // namespace ail::test
