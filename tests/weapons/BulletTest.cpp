// Bullets: straight flight for 31 steps, one ray per step, impact effects, hits with the owner.
#include <gtest/gtest.h>

#include "weapons/Bullet.h"
#include "weapons/CombatScene.h"

namespace ail::test {
namespace {

// Checks how a bullet moves, what it strikes and what it leaves behind, by stepping a real engine
// with box colliders in the way. Fire places a shot, the test steps past the moment of impact, and
// an empty Ref then shows that the bullet is gone. At 1000 m/s and 30 steps a second a shot covers
// 33.3 m a step, so the step counts also bound how far it can have flown.
class BulletFlight : public ::testing::Test, public CombatScene {
 protected:
  BulletFlight() {
    shooter = PlaceTarget("Shooter", {0, 100, 0}, 0, 1000);
    shooter->gameObject().GetComponent<BoxCollider>()->SetEnabled(false);
  }
  // A shot from `from` along +z.
  Bullet* Fire(glm::vec3 from, Target* owner) {
    GameObject* o = engine.CreateObject("Bullet");
    o->transform().SetPosition(from);
    Bullet* b = o->AddComponent<Bullet>();
    b->strength = 25;
    b->self = owner;
    b->explosion = Effect("Puff");
    b->waterSplash = Effect("Splash");
    return b;
  }
  Target* shooter = nullptr;
};

TEST_F(BulletFlight, FliesAThousandMetresPerSecondForThirtyOneSteps) {
  Ref<Bullet> b = Fire({0, 100, 0}, shooter);
  engine.Step();
  EXPECT_NEAR(b->transform().position().z, 1000.0f / 30 * 1, 1e-3f);
  Steps(29);
  ASSERT_TRUE(b);
  EXPECT_NEAR(b->transform().position().z, 1000.0f, 1e-2f);
  engine.Step();
  EXPECT_FALSE(b) << "removed in its 31st step";
}

TEST_F(BulletFlight, HitsTheFirstTargetWithItsStrengthAndOwnerLeavingAPuff) {
  Target* truck = PlaceTarget("Truck", {0, 100, 200}, 2);
  Box("Hull", {0, 100, 0}, {2, 2, 2})->transform().SetParent(&shooter->transform());  // fired from inside it
  Ref<Bullet> b = Fire({0, 100, 0}, shooter);
  // The truck is 4 m deep, so its near face is at z = 198, crossed in the sixth step (166.7 to
  // 200).
  Steps(8);
  EXPECT_FALSE(b);
  EXPECT_EQ(truck->blood, 75);
  EXPECT_EQ(truck->hitcount, 1);
  GameObject* puff = engine.Find("Puff");
  ASSERT_NE(puff, nullptr);
  EXPECT_NEAR(puff->transform().position().z, 198, 1e-3f) << "at the struck face";
  EXPECT_EQ(shooter->blood, 1000);
}

TEST_F(BulletFlight, PassesThroughItsShootersOwnPartsButNeverDamagesTheShooter) {
  GameObject* wing = Box("Wing", {0, 100, 120}, {10, 2, 2});
  wing->transform().SetParent(&shooter->transform());
  Target* ship = PlaceTarget("Ship", {0, 100, 300}, 1);
  Ref<Bullet> b = Fire({0, 100, 0}, shooter);
  Steps(12);
  EXPECT_FALSE(b);
  EXPECT_EQ(ship->blood, 75) << "the wing was passed";

  Ref<Bullet> own = Fire({0, 100, -100}, shooter);
  shooter->gameObject().GetComponent<BoxCollider>()->SetEnabled(true);  // the shooter's own hull
  // Six steps end at z = 100 at the latest, short of the wing and well within the 31-step life, so
  // only the hull can have stopped this shot.
  Steps(6);
  EXPECT_FALSE(own);
  EXPECT_EQ(shooter->blood, 1000);
  EXPECT_EQ(shooter->hitcount, 0);
}

TEST_F(BulletFlight, TerrainTakesAPuffWaterASplashThatGoesAfterOneSecond) {
  Box("Hill", {0, 100, 300}, {50, 50, 2}, 9);
  Ref<Bullet> b = Fire({0, 100, 0}, shooter);
  Steps(12);
  EXPECT_FALSE(b);
  EXPECT_NE(engine.Find("Puff"), nullptr);

  Sea();
  GameObject* o = engine.CreateObject("Down");
  // A quarter turn about x points local +z straight down; the water surface at y = 0 is crossed in
  // the second step.
  o->transform().SetPositionAndRotation({0, 40, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  Bullet* down = o->AddComponent<Bullet>();
  down->waterSplash = Effect("Splash");
  Ref<Bullet> d = down;
  Steps(3);
  EXPECT_FALSE(d);
  Ref<GameObject> splash = engine.Find("Splash");
  ASSERT_TRUE(splash);
  // The Splash template is an empty object without a timer, so its end must be set when it is
  // spawned.
  Steps(31);
  EXPECT_FALSE(splash);
}

TEST_F(BulletFlight, AnOwnerlessTurretShotHitsWhateverItMeets) {
  Target* carrier = PlaceTarget("Carrier", {0, 100, 100}, 1);
  Ref<Bullet> b = Fire({0, 100, 0}, nullptr);
  Steps(6);
  EXPECT_FALSE(b);
  EXPECT_EQ(carrier->blood, 75);
}

}  // namespace
}  // namespace ail::test
