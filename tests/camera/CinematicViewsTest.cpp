// The cinematic views on the test field: the death view over a sunk wreck, and the completion
// shots, which a mission can mirror left to right.
#include <gtest/gtest.h>

#include <array>

#include "CameraField.h"
#include "platform/math/Rotation.h"

namespace ail::test {
namespace {

constexpr int kCinematic = 1;
constexpr int kCompletion = 1;
constexpr int kDeath = 2;

struct Wreck {
  const char* name;
  float y;       // where the lost target lies
  float lookAt;  // the height the view looks at
};

class DeathView : public ::testing::TestWithParam<Wreck> {};

TEST_P(DeathView, LooksThreeDegreesAboveTheTargetAndNeverBelowTwoMetres) {
  const Wreck w = GetParam();
  CameraField f;
  f.Place(0, true);
  f.Frames(2);
  GameObject* lost = f.engine.CreateObject("Lost ship");
  lost->transform().SetPosition({20000, w.y, 0});  // out at sea, beyond the field
  f.camera->SetCameraMode(kCinematic);
  f.camera->CineCamMode = kDeath;
  f.camera->target = lost;
  f.camera->CamSet = false;
  f.Frames(10);
  EXPECT_EQ(f.fieldOfView(), 40);
  const glm::vec3 q{20000, w.lookAt, 0};
  const glm::quat level = f.view().rotation() * AngleAxis(3, {1, 0, 0});  // undo the 3° lift
  const glm::vec3 sight = level * glm::vec3(0, 0, 1);
  EXPECT_GT(glm::dot(sight, glm::normalize(q - f.view().position())), 0.99999f);
}

INSTANTIATE_TEST_SUITE_P(Depths, DeathView,
                         ::testing::Values(Wreck{"Sunk", -5, 2}, Wreck{"Afloat", 0.5f, 2}, Wreck{"Aloft", 30, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera's pose in the aircraft's level frame (horizontal right, up, horizontal forward).
struct Pose {
  glm::vec3 position, forward, up;
};

Pose InAircraftFrame(const CameraField& f) {
  const glm::vec3 right = glm::normalize(f.plane->cross_fu);
  const glm::vec3 ahead = glm::normalize(f.plane->cross_ur);
  auto local = [&](const glm::vec3& v) { return glm::vec3(glm::dot(v, right), v.y, glm::dot(v, ahead)); };
  return {local(f.view().position() - f.aircraft()), local(f.view().forward()), local(f.view().up())};
}

// Each of the three shots, a second into it (they change every 8 s).
std::array<Pose, 3> CompletionShots(int compCamDir) {
  CameraField f;
  f.Place(0, false);
  f.camera->compCamDir = compCamDir;  // as the mission start hands it over, before the camera starts
  f.Frames(60);
  EXPECT_LE(f.plane->knots, 0) << "standing on the runway";
  f.camera->SetCameraMode(kCinematic);
  f.camera->CineCamMode = kCompletion;
  f.camera->CamSet = false;
  std::array<Pose, 3> shots;
  for (size_t shot = 0; shot < shots.size(); ++shot) {
    f.Frames(shot == 0 ? 30 : 8 * 30);
    EXPECT_EQ(f.camera->comp_i, static_cast<int>(shot));
    shots[shot] = InAircraftFrame(f);
  }
  return shots;
}

TEST(CompletionView, MirroredShotsSwapLeftAndRightAndTurnTheOtherWay) {
  const std::array<Pose, 3> normal = CompletionShots(1);
  const std::array<Pose, 3> mirrored = CompletionShots(-1);
  const glm::vec3 flip{-1, 1, 1};
  for (size_t shot = 0; shot < normal.size(); ++shot) {
    SCOPED_TRACE(shot);
    const Pose& n = normal[shot];
    const Pose& m = mirrored[shot];
    EXPECT_GT(std::abs(n.position.x), 1) << "a shot from one side";
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(m.position[axis], (flip * n.position)[axis], 0.01f);
      EXPECT_NEAR(m.forward[axis], (flip * n.forward)[axis], 1e-3f);
      EXPECT_NEAR(m.up[axis], (flip * n.up)[axis], 1e-3f);
    }
  }
}

}  // namespace
}  // namespace ail::test
