// What a destroyed aircraft leaves on the test field: after a steep crash a burning, burnt wreck
// that lies on the ground (it once sank through it, the camera following it under the world), and
// a chase camera that never goes below the ground.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FieldFixture.h"
#include "camera/CameraControl.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace ail {
namespace {

class WreckTest : public test::FieldFixture {
 protected:
  // One physics step and one rendered frame, as the headless game runs them.
  void Frame() {
    session.Apply({});
    engine.RunFrame(Time::kStep);
  }
};

struct Crash {
  int plane;
  float diveDegrees;
  float speed;  // m/s along the nose
};

class SteepCrash : public WreckTest, public ::testing::WithParamInterface<Crash> {};

TEST_P(SteepCrash, LeavesABurningWreckLyingOnTheGround) {
  const Crash c = GetParam();
  Place(c.plane, true, 1);
  const float top = FlightSession::kFieldTop;
  glm::quat dive = glm::angleAxis(glm::radians(c.diveDegrees), glm::vec3(1, 0, 0));
  plane->transform().SetPositionAndRotation({0, top + 40, 0}, dive);
  body->SetVelocity(dive * glm::vec3(0, 0, c.speed));
  float lowest = 1e9f;
  for (int k = 0; k < 30 * 15; ++k) {
    Frame();
    if (plane->isDead) lowest = std::min(lowest, plane->transform().position().y);
  }
  ASSERT_TRUE(plane->isDead);
  EXPECT_FALSE(plane->isWater) << "a crash on land is no ditching";
  EXPECT_GT(lowest, top - 0.5f) << "the wreck never sank into the ground";
  const float y = plane->transform().position().y;
  EXPECT_GT(y, top);
  EXPECT_LT(y, top + 5) << "it lies on the ground";
  EXPECT_LT(glm::length(body->velocity()), 1.0f) << "and has come to rest";

  GameObject* smoke = plane->thisExplosion.get();
  ASSERT_NE(smoke, nullptr) << "it burns";
  EXPECT_EQ(smoke->transform().parent(), &plane->transform());
  std::vector<MeshRenderer*> models;
  plane->gameObject().GetComponentsInChildren(models, true);
  ASSERT_FALSE(models.empty());
  for (MeshRenderer* m : models) EXPECT_LT(m->material->color.r, 0.5f) << m->gameObject().name << " looks burnt";

  auto* camera = dynamic_cast<CameraControl*>(session.control()->GameCam.get());
  ASSERT_NE(camera, nullptr);
  EXPECT_GT(camera->transform().position().y, top) << "the camera stayed above the ground";
}

INSTANTIATE_TEST_SUITE_P(Dives, SteepCrash,
                         ::testing::Values(Crash{0, 60, 120}, Crash{0, 89, 140}, Crash{8, 45, 150}, Crash{10, 70, 100}));

TEST_F(WreckTest, TheChaseCameraNeverGoesBelowTheGround) {
  Place(2);
  auto* camera = dynamic_cast<CameraControl*>(session.control()->GameCam.get());
  ASSERT_NE(camera, nullptr);
  camera->ThirdCam = {0, -6, -15};  // an offset that would put the camera under the runway
  for (int k = 0; k < 30; ++k) Frame();
  EXPECT_NEAR(camera->transform().position().y, FlightSession::kFieldTop + CameraControl::kGroundClearance, 0.01f);
}

TEST_F(WreckTest, ARespawnedAircraftLosesTheBurntLook) {
  Place(0);
  GameObject* point = engine.CreateObject("RebornPoint");
  point->transform().SetPosition({0, FlightSession::kFieldTop + 300, 0});
  point->transform().SetLocalScale({1, 1, 80});
  plane->rebornPoint = point;
  plane->Explode();
  plane->rebornCount = 2;
  for (int k = 0; k < 2; ++k) Frame();
  ASSERT_FALSE(plane->isDead);
  std::vector<MeshRenderer*> models;
  plane->gameObject().GetComponentsInChildren(models, true);
  for (MeshRenderer* m : models) EXPECT_EQ(glm::vec3(m->material->color), glm::vec3(1.0f)) << m->gameObject().name;
}

}  // namespace
}  // namespace ail
