// Damage, the stand-alone hit points: no armour, the bar or the overlays by whose object it is on,
// wrecks and removal.
#include <gtest/gtest.h>

#include "aircraft/Airplane.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/BlobShadow.h"
#include "weapons/CombatScene.h"
#include "weapons/Damage.h"

namespace ail::test {
namespace {

// Exercises Damage on a plain object, on the player's aircraft, on an enemy aircraft and on a
// building. On adds the component and runs one step, so whatever the start step looks up, such as
// an Airplane, must be on the object before On is called. The tests then hit the object and read
// the health bar, the overlays, the renderers and the handle to the object.
class DamageComponent : public ::testing::Test, public CombatScene {
 protected:
  Damage* On(GameObject* o, int type = 9) {
    Damage* d = o->AddComponent<Damage>();
    d->type = type;
    engine.Step();  // scene start: finds the aircraft, makes the audio source
    return d;
  }
};

TEST_F(DamageComponent, WithoutAnAircraftHitsCountDownWithoutArmourAndDriveTheBar) {
  Damage* d = On(engine.CreateObject("Crate"));
  EXPECT_EQ(d->ACtrl.get(), nullptr);
  d->Hit(30);
  EXPECT_EQ(d->blood, 70);
  // The bar's x scale is the share of hit points left: 70 of 100 gives 0.7.
  EXPECT_FLOAT_EQ(eblood->transform().localScale().x, 0.7f);
  EXPECT_EQ(camera->bomb.get(), &d->gameObject());
  EXPECT_EQ(d->hitcount, 1);
  d->isInvincible = true;
  d->Hit(30);
  EXPECT_EQ(d->blood, 70);
  EXPECT_EQ(d->hitcount, 1) << "an invincible object ignores the hit entirely";
}

TEST_F(DamageComponent, OnThePlayersAircraftItShowsBulletHolesAndTheWreckStays) {
  GameObject* o = engine.CreateObject("Player");
  o->transform().SetPosition({0, 1000, 0});
  Airplane* player = o->AddComponent<Airplane>();
  gc->player = player;
  Damage* d = On(o);
  EXPECT_EQ(d->ACtrl.get(), player);
  // A half-full bar shows up a write in either direction; a hit on the player must leave it alone.
  eblood->transform().SetLocalScale({0.5f, 1, 1});
  d->Hit(40);
  EXPECT_TRUE(gc->ui_BH[0]->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(eblood->transform().localScale().x, 0.5f);
  d->Hit(80);
  EXPECT_TRUE(d->isDead);
  Ref<GameObject> handle = o->ref();
  // More than the 600 steps, 20 s, after which an enemy's wreck is removed.
  Steps(620);
  EXPECT_TRUE(handle);
}

TEST_F(DamageComponent, OnAnEnemyAircraftItEmptiesTheBarAndTheWreckGoesAfterTwentySeconds) {
  GameObject* o = engine.CreateObject("Enemy");
  o->transform().SetPosition({0, 1000, 0});
  o->AddComponent<Airplane>()->isAI = true;
  Damage* d = On(o);
  // Strength equal to the remaining 100 points is enough to kill.
  d->Hit(100);
  EXPECT_TRUE(d->isDead);
  EXPECT_FLOAT_EQ(eblood->transform().localScale().x, 0);
  Ref<GameObject> handle = o->ref();
  Steps(601);
  EXPECT_FALSE(handle);
}

TEST_F(DamageComponent, ABuildingSwitchesToItsWreckedRendererAndDropsItsMeshCollider) {
  GameObject* o = engine.CreateObject("Depot");
  auto* intact = engine.CreateObject("Intact", &o->transform())->AddComponent<BlobShadow>();
  auto* wreck = engine.CreateObject("Wreck", &o->transform())->AddComponent<BlobShadow>();
  // The wreck starts hidden, so that the switch is visible in both renderers.
  wreck->enabled = false;
  auto* mesh = o->AddComponent<MeshCollider>();
  Damage* d = On(o, 5);
  d->live = intact;
  d->dead = wreck;
  d->Hit(150);
  EXPECT_FALSE(intact->enabled);
  EXPECT_TRUE(wreck->enabled);
  EXPECT_FALSE(mesh->enabled());
}

}  // namespace
}  // namespace ail::test
