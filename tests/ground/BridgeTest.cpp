// A destroyed bridge: the wreck swapped in, falling, slowed by the water, resting on the bottom.
#include <gtest/gtest.h>

#include "ground/Bridge.h"
#include "ground/GroundScene.h"

namespace ail::test {
namespace {

// Follows one bridge through its whole life: standing on a kinematic body, shot down, falling,
// braked by the water and finally frozen on the bottom. The scene is assembled by hand, and the
// phases must run in this order because each starts from the state the last one left.
class Bridges : public ::testing::Test, public GroundScene {};

TEST_F(Bridges, AWreckFallsIsSlowedByTheWaterAndRestsBelowTwoMetresForGood) {
  Sea();
  GameObject* o = engine.CreateObject("Bridge");
  o->transform().SetPosition({0, 30, 0});
  GameObject* intact = engine.CreateObject("Intact", &o->transform());
  intact->AddComponent<BoxCollider>()->size = {12, 3, 200};
  GameObject* wreck = engine.CreateObject("Wreck", &o->transform());
  wreck->AddComponent<BoxCollider>()->size = {12, 3, 80};
  wreck->SetActive(false);
  Rigidbody* rb = o->AddComponent<Rigidbody>();
  rb->SetMass(80000);
  // Holds the bridge up until the hit; afterwards the body must be free to fall.
  rb->SetIsKinematic(true);
  Bridge* bridge = o->AddComponent<Bridge>();
  bridge->live = intact;
  bridge->dead = wreck;
  // Turns false if the bridge is destroyed, which the last check relies on.
  Ref<Bridge> handle = bridge;
  Steps(30);
  EXPECT_EQ(o->transform().position().y, 30) << "standing";

  bridge->Hit(1000, player);
  ASSERT_TRUE(bridge->isDead);
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(wreck->activeSelf());
  EXPECT_FALSE(rb->isKinematic());

  // Each step looks at where the wreck is before the physics moves it on.
  float seen = 30, seenBefore = 30;
  for (int k = 0; k < 300 && !bridge->isWater; ++k) {
    // The bridge tests its height before physics moves it, so seen is the height that triggered
    // the slowing and seenBefore the one a step earlier. The two must straddle kWaterHeight.
    seenBefore = seen;
    seen = o->transform().position().y;
    Steps(1);
  }
  ASSERT_TRUE(bridge->isWater) << "reached the water";
  EXPECT_LT(seen, Bridge::kWaterHeight) << "slowed from the first step it is below 5 m";
  EXPECT_GE(seenBefore, Bridge::kWaterHeight) << "and not before";
  EXPECT_FLOAT_EQ(rb->drag(), 3);
  EXPECT_FLOAT_EQ(rb->angularDrag(), 0.5f);
  const float entrySpeed = glm::length(rb->velocity());
  for (int k = 0; k < 300 && !rb->isKinematic(); ++k) {
    Steps(1);
    if (!rb->isKinematic()) {
      EXPECT_LT(glm::length(rb->velocity()), entrySpeed) << "slowed in the water";
    }
  }
  ASSERT_TRUE(rb->isKinematic()) << "at rest on the bottom";
  const glm::vec3 rest = o->transform().position();
  EXPECT_LT(rest.y, Bridge::kRestHeight);
  EXPECT_GT(rest.y, 0) << "the water slowed it enough to stop within a step of 2 m";
  // A minute at 30 steps a second.
  Steps(30 * 60);
  ASSERT_TRUE(handle) << "the wreck stays for the mission";
  EXPECT_EQ(o->transform().position(), rest);
}

}  // namespace
}  // namespace ail::test
