// Bombs: skipping off the water, detonation, and a blast that damages four targets at most.
#include <gtest/gtest.h>

#include "weapons/Bomb.h"
#include "weapons/CombatScene.h"

namespace ail::test {
namespace {

// Builds bombs by hand in a bare combat scene; each test adds the sea or ground it needs, and
// changes gravity, drag or radius after the drop.
class BombDrop : public ::testing::Test, public CombatScene {
 protected:
  // A bomb at `at` moving with `v`; gravity off so that the figures are exact.
  Bomb* Drop(glm::vec3 at, glm::vec3 v, Target* owner = nullptr) {
    GameObject* o = engine.CreateObject("Bomb");
    o->transform().SetPosition(at);
    o->SetLayer(3);
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity(v);
    GameObject* blast = engine.CreateObject("Blast", &o->transform());
    blast->SetLayer(3);
    auto* sphere = blast->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    // The blast sphere starts switched off; detonation enables it, which the skip test checks.
    sphere->SetEnabled(false);
    Bomb* b = o->AddComponent<Bomb>();
    b->Bcollider = sphere;
    b->self = owner;
    b->strength = 120;
    b->explosion = Effect("Boom");
    b->waterSplash = Effect("Splash");
    return b;
  }
  glm::vec3 Velocity(Bomb* b) { return b->GetComponent<Rigidbody>()->velocity(); }
};

TEST_F(BombDrop, FastAndFlatOverWaterItSkipsOtherwiseItDetonates) {
  Sea();
  struct Case { glm::vec3 v; bool skips; };
  // The pairs bracket the limits: a descent of 24.9 skips and 25 doesn't, while 99 along is too
  // slow and a vertical dive is never flat enough.
  const Case cases[] = {{{150, -5, 0}, true},  {{150, -24.9f, 0}, true}, {{150, -25, 0}, false},
                        {{99, -5, 0}, false}, {{0, -150, 0}, false}};
  for (const Case& c : cases) {
    Bomb* b = Drop({0, 0.1f, 0}, c.v);
    // Once the bomb is removed the raw pointer dangles, so only this handle may be tested after
    // the second step.
    Ref<Bomb> handle = b;
    engine.Step();
    if (c.skips) {
      EXPECT_EQ(b->state, 0) << c.v.y;
      glm::vec3 v = Velocity(b);
      EXPECT_NEAR(v.x, 0.95f * c.v.x, 1e-3f);
      // 0.9025 is 0.95 squared: a descent of 5 comes back as a climb of about 4.51, and 150 along
      // becomes 142.5.
      EXPECT_NEAR(v.y, -0.9025f * c.v.y, 1e-3f);
      EXPECT_NEAR(v.z, 0, 1e-4f);
      engine.Destroy(&b->gameObject());
    } else {
      EXPECT_EQ(b->state, 1) << c.v.x << " " << c.v.y;
      EXPECT_EQ(Velocity(b), glm::vec3(0.0f));
      EXPECT_TRUE(b->Bcollider->enabled());
      engine.Step();
      EXPECT_FALSE(handle) << "removed one step after detonation";
    }
    engine.Step();
  }
  EXPECT_NE(engine.Find("Splash"), nullptr);
}

TEST_F(BombDrop, ASkippingBombFliesOnAndDetonatesWhenItHasSlowed) {
  Sea();
  Bomb* b = Drop({0, 0.1f, 0}, {150, -5, 0});
  b->GetComponent<Rigidbody>()->SetUseGravity(true);
  b->GetComponent<Rigidbody>()->SetDrag(0.3f);
  int touches = 0;
  // The loop stops on the step that detonates, one before removal, so the pointer is still valid
  // below.
  for (int k = 0; k < 900 && b->state == 0; ++k) {
    glm::vec3 before = Velocity(b);
    engine.Step();
    // A fall turned into a climb within one step counts as a skip.
    if (Velocity(b).y > 0 && before.y < 0) ++touches;
  }
  EXPECT_EQ(b->state, 1);
  EXPECT_GE(touches, 2);
  EXPECT_LE(glm::length(b->vv), 100.0f + 1e-3f);
}

TEST_F(BombDrop, OnLandItExplodesAndItsBlastDamagesFourTargetsButNeverTheOwner) {
  Ground();
  Target* owner = PlaceTarget("Owner", {0, 2, 0}, 0);
  std::vector<Target*> huts;
  // The huts stand at x = -10 to 10, the farthest about 13 m from the impact. All five lie inside
  // the radius of 30, so only the cap can spare one. Which one is left open.
  for (int k = 0; k < 5; ++k) huts.push_back(PlaceTarget("Hut", {-10.0f + 5 * k, 2, 8}, 5));
  Ref<Bomb> b = Drop({0, 5, 0}, {0, -60, 0}, owner);
  b->radius = 30;
  Steps(3);
  EXPECT_FALSE(b) << "detonated and gone";
  EXPECT_NE(engine.Find("Boom"), nullptr);
  int damaged = 0;
  for (Target* hut : huts) damaged += hut->isDead;  // 120 against 100 hit points
  EXPECT_EQ(damaged, 4);
  EXPECT_EQ(owner->blood, 100);
}

TEST_F(BombDrop, ATargetWithSeveralCollidersIsDamagedOnce) {
  Ground();
  Target* ship = PlaceTarget("Ship", {0, 2, 0}, 1, 1000);
  for (float x : {-6.0f, 6.0f}) {
    GameObject* part = Box("Part", {x, 2, 0}, {3, 3, 3});
    part->transform().SetParent(&ship->transform());
  }
  Drop({0, 10, 0}, {0, -60, 0});
  Steps(3);
  // One hit of 120 leaves 880 of 1000; counting a second collider would leave 760.
  EXPECT_EQ(ship->blood, 880);
}

TEST_F(BombDrop, ABombThatMeetsNothingIsGoneAfter901Steps) {
  // At 1 m/s it sinks only about 30 m in 900 steps, and there is no ground or sea, so age alone
  // removes it.
  Ref<Bomb> b = Drop({0, 500, 0}, {0, -1, 0});
  Steps(900);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->state, 0);
  engine.Step();
  EXPECT_FALSE(b);
}

}  // namespace
}  // namespace ail::test
