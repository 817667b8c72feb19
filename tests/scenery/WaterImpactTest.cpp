// Ordnance meeting the sea in a running mission (the atoll's free flight, stepped as the game runs
// it): bombs, rockets, torpedoes and bullets each leave a ring on the water where they met it, which
// grows, fades and goes after 2 s, and the next strike's ring is that copy brought back.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "app/MissionCommand.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/math/Rotation.h"
#include "platform/device/TempDir.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/Ripple.h"

namespace ail::app {
namespace {

constexpr glm::vec2 kOpenSea{3800, -3800};  // the atoll's sea start, far off the reef

struct StrikeCase {
  const char* weapon;  // template under Weapons/
  const char* ring;    // the ripple's object
  float height;        // m above the sea it starts, pointing and moving straight down
  float speed;         // m/s
};

class WaterImpact : public ::testing::TestWithParam<StrikeCase> {
 protected:
  void SetUp() override {
    GameData::gameSave.reset();
    Options o;
    o.headless = true;
    o.dataDir = dir_.path().string();
    std::string error;
    session_ = Session::Open(o, false, error);
    ASSERT_TRUE(session_) << error;
    GameData::InitAndLoad();
    WriteMissionChoice({.mode = 20, .index = 0});
    ASSERT_TRUE(session_->engine().LoadScene(2));
    Frames(3);
  }
  void TearDown() override {
    session_.reset();
    GameData::gameSave.reset();
  }
  void Frames(int n) {
    for (int k = 0; k < n; ++k) session_->RunHeadlessFrame();
  }
  // The weapon, `at` metres east of the open-sea point, heading down into the water.
  void Release(float east) {
    Engine& engine = session_->engine();
    std::string error;
    auto tree = engine.assets().Get<ObjectTemplate>(std::string("Weapons/") + GetParam().weapon, error);
    ASSERT_TRUE(tree) << error;
    const glm::vec3 at{kOpenSea.x + east, GetParam().height, kOpenSea.y};
    GameObject* o = engine.Instantiate(*tree, at, Euler({90, 0, 0}));
    ASSERT_TRUE(o);
    if (auto* body = o->GetComponent<Rigidbody>()) body->SetVelocity({0, -GetParam().speed, 0});
  }
  // Steps until the ring shows, at most `steps`.
  GameObject* AwaitRing(int steps) {
    for (int k = 0; k < steps; ++k) {
      Frames(1);
      if (GameObject* ring = session_->engine().Find(GetParam().ring)) return ring;
    }
    return nullptr;
  }

  test::TempDir dir_;
  std::unique_ptr<Session> session_;
};

TEST_P(WaterImpact, LeavesARingWhereItMetTheSeaThatGrowsFadesAndGoesThenComesBackForTheNext) {
  Release(0);
  GameObject* ring = AwaitRing(90);
  ASSERT_NE(ring, nullptr) << "no ripple after 3 s";
  const glm::vec3 p = ring->transform().position();
  EXPECT_NEAR(p.x, kOpenSea.x, 1.0f);
  EXPECT_NEAR(p.z, kOpenSea.y, 1.0f);
  EXPECT_GT(p.y, 0.0f) << "on the water";
  EXPECT_LT(p.y, 0.5f);
  Ripple* ripple = ring->GetComponent<Ripple>();
  ASSERT_NE(ripple, nullptr);
  const float size = ring->transform().localScale().x;
  const float alpha = ripple->alpha;
  Frames(20);
  EXPECT_NEAR(ring->transform().localScale().x, size + 20 * 0.15f, 1e-3f) << "grows by 0.15 a step";
  EXPECT_NEAR(ripple->alpha, alpha * std::pow(0.95f, 20.0f), 1e-3f) << "fades by 5 % a step";
  EXPECT_LT(ring->GetComponent<MeshRenderer>()->mesh->colors.front().a, alpha);
  // Made in the step the weapon met the water, the ring lives 60 steps counting that one.
  Frames(58 - 20);
  EXPECT_EQ(session_->engine().Find(GetParam().ring), ring) << "still there just short of 2 s";
  Frames(1);
  EXPECT_EQ(session_->engine().Find(GetParam().ring), nullptr) << "gone after 2 s";

  Release(200);
  GameObject* again = AwaitRing(90);
  ASSERT_EQ(again, ring) << "the spent ring came back for the next strike";
  EXPECT_NEAR(again->transform().position().x, kOpenSea.x + 200, 1.0f);
  EXPECT_LE(again->transform().localScale().x, size) << "started over from its first size";
  EXPECT_GE(ripple->alpha, alpha) << "and its first alpha";
}

INSTANTIATE_TEST_SUITE_P(Ordnance, WaterImpact,
                         ::testing::Values(StrikeCase{"Bomb", "Ripple", 40, 30}, StrikeCase{"Rocket", "Ripple", 40, 30},
                                           StrikeCase{"Torpedo", "Ripple", 20, 20},
                                           StrikeCase{"Bullet", "BulletRipple", 15, 0}),
                         [](const auto& info) { return std::string(info.param.weapon); });

}  // namespace
}  // namespace ail::app
