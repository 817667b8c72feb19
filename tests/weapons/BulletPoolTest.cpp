// The bullet pool: spent bullets come back instead of new copies, and a bullet fired again flies
// exactly as a new one.
#include <gtest/gtest.h>

#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/CombatScene.h"

namespace ail::test {
namespace {

// Fires one pooled bullet along +z from the origin in the step after `armed` is set.
class Trigger : public Behaviour {
 public:
  void OnStep() override {
    if (!armed) return;
    armed = false;
    shot = BulletPool::Fire(engine(), tree, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  }
  std::shared_ptr<ObjectTemplate> tree;
  bool armed = false;
  Bullet* shot = nullptr;
};

class Pool : public ::testing::Test, public CombatScene {
 protected:
  Pool() {
    tree = std::make_shared<ObjectTemplate>();
    TemplateNode node{.name = "Shot"};
    node.components.push_back({ComponentRegistry::Find("Bullet"), nlohmann::json::object()});
    tree->nodes.push_back(node);
  }
  std::shared_ptr<ObjectTemplate> tree;
};

TEST_F(Pool, ASpentBulletIsFiredAgainInsteadOfANewCopy) {
  Bullet* first = BulletPool::Fire(engine, tree, {0, 50, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(first, nullptr);
  Ref<Bullet> handle = first;
  Steps(31);
  EXPECT_FALSE(first->gameObject().activeSelf());
  EXPECT_FALSE(handle) << "a retired bullet reads as removed";
  BulletPool* pool = engine.system<BulletPool>();
  ASSERT_NE(pool, nullptr);
  EXPECT_EQ(pool->spare(), 1u);
  size_t objects = engine.objectCount();
  Bullet* again = BulletPool::Fire(engine, tree, {5, 60, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(again, first);
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_EQ(again->timecount, 0);
  EXPECT_EQ(pool->spare(), 0u);
}

TEST_F(Pool, FiredDuringAStepNewOrReusedItHasFlownTwoStepsAfterTheNext) {
  Trigger* trigger = engine.CreateObject("Trigger")->AddComponent<Trigger>();
  trigger->tree = tree;
  for (int round = 0; round < 2; ++round) {  // a new copy, then the same bullet again
    trigger->armed = true;
    engine.Step();
    ASSERT_NE(trigger->shot, nullptr);
    EXPECT_FLOAT_EQ(trigger->shot->transform().position().z, 0) << round;
    engine.Step();
    EXPECT_NEAR(trigger->shot->transform().position().z, 2 * 1000.0f / 30, 1e-2f) << round;
    Steps(31);
    EXPECT_FALSE(trigger->shot->gameObject().activeSelf()) << round;
  }
  EXPECT_EQ(engine.system<BulletPool>()->spare(), 1u);
}

}  // namespace
}  // namespace ail::test
