// Rockets hit once per collider in their blast; torpedoes run at the surface and spare their owner.
#include <gtest/gtest.h>

#include "platform/render/BlobShadow.h"
#include "weapons/CombatScene.h"
#include "weapons/Rocket.h"
#include "weapons/Torpedo.h"

namespace ail::test {
namespace {

// Fire and Launch assemble each projectile by hand on layer 3 and return a raw pointer. Tests that
// expect it to disappear hold a Ref, which turns false once the object is destroyed. Parameters
// must be changed before the first step to cover the whole flight.
class Projectiles : public ::testing::Test, public CombatScene {
 protected:
  // A rocket at `at` pointing along `direction`.
  Rocket* Fire(glm::vec3 at, glm::vec3 direction, float speed) {
    GameObject* o = engine.CreateObject("Rocket");
    o->SetLayer(3);
    o->transform().SetPosition(at);
    o->transform().LookAt(at + direction);
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // The direction must have unit length, or the rocket's real speed differs from the one asked
    // for.
    rb->SetVelocity(speed * direction);
    GameObject* blast = engine.CreateObject("Blast", &o->transform());
    blast->SetLayer(3);
    auto* sphere = blast->AddComponent<SphereCollider>();
    sphere->radius = 20;
    sphere->SetIsTrigger(true);
    // The 20 m sphere rides along as a child but starts disabled, so it touches nothing in flight
    // until it is enabled.
    sphere->SetEnabled(false);
    Rocket* r = o->AddComponent<Rocket>();
    r->Bcollider = sphere;
    r->strength = 100;
    r->explosion = Effect("Boom");
    return r;
  }
  // Gravity stays on, so tests that need level flight switch it off afterwards. The owner may be
  // null, and the wake is a separate root object, not a child that would inherit the hull's depth
  // and tilt.
  Torpedo* Launch(glm::vec3 at, glm::vec3 v, Target* owner) {
    GameObject* o = engine.CreateObject("Torpedo");
    o->SetLayer(3);
    o->transform().SetPosition(at);
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetVelocity(v);
    auto* hull = o->AddComponent<BoxCollider>();
    hull->size = {0.5f, 0.5f, 3};
    hull->SetIsTrigger(true);
    hull->RefreshShape();
    GameObject* wake = engine.CreateObject("Wake");
    wake->AddComponent<BlobShadow>();
    Torpedo* t = o->AddComponent<Torpedo>();
    t->self = owner;
    t->shadow = wake;
    t->addForce = {0, 0, 0.5f};
    t->explosion = Effect("Boom");
    t->splash = Effect("Splash");
    return t;
  }
};

// The sections are children of one Target, so each collider hit is charged to the same ship: 1000
// - 3 * 100 = 700. They span z 49 to 71, all within 20 m of an impact near z 57.
TEST_F(Projectiles, ARocketBlastHitsAThreeColliderShipThreeTimes) {
  Sea();
  GameObject* hull = engine.CreateObject("Ship");
  hull->transform().SetPosition({0, 1, 60});
  Rigidbody* rb = hull->AddComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  Target* ship = hull->AddComponent<Target>();
  ship->type = 1;
  ship->blood = ship->fullblood = 1000;
  for (float z : {-8.0f, 0.0f, 8.0f}) {
    GameObject* part = Box("Section", {0, 1, 60 + z}, {6, 4, 6});
    part->transform().SetParent(&hull->transform());
  }
  Rocket* r = Fire({0, 20, 40}, glm::normalize(glm::vec3(0, -1, 1)), 150);
  Ref<Rocket> handle = r;
  Steps(4);
  EXPECT_FALSE(handle);
  EXPECT_EQ(ship->blood, 700);
}

// Checking on both sides of the last step pins the lifetime exactly. The speed proves the motor
// ran on every step: 100 + 120 * 1 = 220.
TEST_F(Projectiles, ARocketThatMeetsNothingIsGoneAfter121Steps) {
  Ref<Rocket> r = Fire({0, 500, 0}, {0, 0, 1}, 100);
  r->addForce = {0, 0, 1};
  Steps(120);
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->GetComponent<Rigidbody>()->velocity().z, 220, 1e-2f) << "the motor adds 1 m/s per step";
  engine.Step();
  EXPECT_FALSE(r);
}

TEST_F(Projectiles, ATorpedoEntersTheWaterOnceAndRunsAtTheSurface) {
  GameObject* sea = Sea();
  Torpedo* t = Launch({0, 6, 0}, {0, -10, 40}, nullptr);
  auto* wake = t->shadow->GetComponent<BlobShadow>();
  engine.Step();
  EXPECT_FALSE(wake->enabled);
  // With the step above this makes 30, one second at 1/30 s each, ample for a fall of 6 m that
  // starts at 10 m/s.
  Steps(29);
  ASSERT_TRUE(t->inWater);
  EXPECT_TRUE(wake->enabled);
  EXPECT_NE(engine.Find("Splash"), nullptr);
  EXPECT_FLOAT_EQ(t->wpv.y, 0);
  EXPECT_FLOAT_EQ(t->GetComponent<Rigidbody>()->drag(), 2);
  Steps(120);
  // The pull of 0.1 m/s per step per metre balances gravity's 0.327 m/s per step 3.3 m down.
  EXPECT_NEAR(t->transform().position().y, -9.81f / 30 / 0.1f, 0.3f);
  // At drag 2 the launch speed of 40 would have faded to almost nothing by now, so this speed has
  // to come from the motor.
  EXPECT_GT(t->GetComponent<Rigidbody>()->velocity().z, 5);
  glm::vec3 wakeAt = t->shadow->transform().position();
  EXPECT_FLOAT_EQ(wakeAt.y, 0);
  EXPECT_NEAR(wakeAt.z, t->transform().position().z, 0.5f) << "one step behind at most";

  // The handler is called directly, without a step, so physics cannot move the torpedo and hide a
  // repeated entry.
  glm::vec3 entry = t->wpv;
  t->transform().SetPosition({0, 3, t->transform().position().z});  // a jump
  t->OnTriggerEnter(*sea->GetComponent<Collider>());
  EXPECT_EQ(t->wpv, entry) << "a second touch of the water is not a new entry";
  EXPECT_FLOAT_EQ(t->transform().position().y, 3);
}

// The owner sits exactly at the launch point, so the two overlap from the first step.
TEST_F(Projectiles, ATorpedoSparesItsOwnAircraftAndExplodesHarmlesslyOnARock) {
  Target* owner = PlaceTarget("Owner", {0, 10, 0}, 0);
  Ref<Torpedo> t = Launch({0, 10, 0}, {0, 0, 30}, owner);
  t->GetComponent<Rigidbody>()->SetUseGravity(false);
  Steps(3);
  ASSERT_TRUE(t) << "inside its own aircraft it keeps going";
  EXPECT_EQ(owner->blood, 100);
  Box("Rock", {0, 10, 40}, {10, 10, 4});
  Steps(60);
  EXPECT_FALSE(t);
  EXPECT_NE(engine.Find("Boom"), nullptr);
}

// The owner is 20 m above the path, so only the ship can be met: 1000 - 600 = 400.
TEST_F(Projectiles, ATorpedoHitsTheShipItMeets) {
  Target* owner = PlaceTarget("Owner", {0, 30, 0}, 0);
  Target* ship = PlaceTarget("Ship", {0, 10, 40}, 1, 1000);
  Ref<Torpedo> t = Launch({0, 10, 0}, {0, 0, 30}, owner);
  t->GetComponent<Rigidbody>()->SetUseGravity(false);
  t->strength = 600;
  Steps(60);
  EXPECT_FALSE(t);
  EXPECT_EQ(ship->blood, 400);
}

TEST_F(Projectiles, ARunningTorpedoRightsItself) {
  Sea();
  struct Case { glm::vec3 tilt; };  // degrees: pitch, yaw, roll
  for (Case c : {Case{{0, 0, 40}}, Case{{0, 0, -40}}, Case{{15, 30, 25}}}) {
    Ref<Torpedo> t = Launch({0, 3, 0}, {0, -10, 20}, nullptr);
    t->transform().SetEulerAngles(c.tilt);
    Steps(90);
    ASSERT_TRUE(t && t->inWater) << c.tilt.z;
    // 0.99 allows about 8 degrees of lean, while an uncorrected 40 degree roll would give only
    // 0.77.
    EXPECT_GT(t->transform().up().y, 0.99f) << c.tilt.x << " " << c.tilt.z;
    // Each case launches from the same spot, so the previous torpedo must be removed first.
    engine.Destroy(&t->gameObject());
  }
}

// There is no sea and no gravity here, so only the step count can end the flight.
TEST_F(Projectiles, ATorpedoThatNeverReachesTheWaterIsGoneAfter901Steps) {
  Ref<Torpedo> t = Launch({0, 500, 0}, {0, 0, 10}, nullptr);
  t->GetComponent<Rigidbody>()->SetUseGravity(false);
  Steps(900);
  ASSERT_TRUE(t);
  engine.Step();
  EXPECT_FALSE(t);
}

}  // namespace
}  // namespace ail::test
