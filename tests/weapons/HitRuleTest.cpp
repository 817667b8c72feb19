// The one damage rule: armour, invincibility, kill crediting, the enemy bar, overlays, the camera.
#include <gtest/gtest.h>

#include "aircraft/Airplane.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "weapons/Bullet.h"
#include "weapons/CombatScene.h"

namespace ail::test {
namespace {

// A kind whose own start step leaves out the hit audio, as a train's does.
class QuietStart : public Target {
 public:
  // The base version is not called, so XAudio stays empty unless a test assigns it.
  void OnSceneStart() override {}
};

// Common ground for the hit tests: the player's aircraft, registered with the mission controller,
// and a wingman, so that the same hit can come from either. Most tests call Hit directly and read
// the results at once, without a step between.
class HitRule : public ::testing::Test, public CombatScene {
 protected:
  HitRule() {
    player = engine.CreateObject("Player")->AddComponent<Airplane>();
    player->transform().SetPosition({0, 1000, 0});  // clear of the water line
    player->type = -1;
    gc->player = player;
    wingman = PlaceTarget("Wingman", {0, 0, 50}, 0);
    heavy = std::make_shared<AudioClip>("heavy", 8000, std::vector<float>(800, 0.0f));
    light = std::make_shared<AudioClip>("light", 8000, std::vector<float>(800, 0.0f));
  }
  float Bar() const { return eblood->transform().localScale().x; }
  // Gives the highest active index, or -1 when all are hidden. With several active the lower ones
  // go unnoticed, so a test of the order must hide them between hits.
  int ShownOverlay() const {
    int shown = -1;
    for (size_t k = 0; k < gc->ui_BH.size(); ++k)
      if (gc->ui_BH[k]->gameObject().activeSelf()) shown = static_cast<int>(k);
    return shown;
  }

  Airplane* player = nullptr;
  Target* wingman = nullptr;
  std::shared_ptr<AudioClip> heavy, light;
};

TEST_F(HitRule, StrengthEqualToTheArmourCostsNothingButStillSoundsAndCounts) {
  Target* tank = PlaceTarget("Tank", {}, 2);
  tank->threshold = 150;
  tank->X = heavy;
  // The start step creates XAudio, which the checks below dereference.
  engine.Step();
  tank->Hit(150, wingman);
  EXPECT_EQ(tank->blood, 100);
  EXPECT_EQ(tank->hitcount, 1);
  EXPECT_EQ(tank->XAudio->clip, heavy);
  EXPECT_FLOAT_EQ(tank->XAudio->volume, 0.5f);
  // One point above the armour counts in full: 151 kills a target with 100 points, where the
  // excess of 1 alone would leave 99.
  tank->Hit(151, wingman);
  EXPECT_TRUE(tank->isDead);

  player->threshold = 10;
  player->blood = 100;
  player->Hit(10, wingman);
  EXPECT_EQ(player->blood, 100);
  EXPECT_EQ(ShownOverlay(), 0) << "the player still sees a bullet hole";
}

TEST_F(HitRule, AnInvincibleTargetHitByThePlayerNeverDiesButGetsTheBarAndTheCamera) {
  Target* bunker = PlaceTarget("Bunker", {}, 5);
  bunker->isInvincible = true;
  // Any one of these hits would kill a target with 100 points. The bar must still read 100 of 100,
  // and no kill may reach the save.
  for (int k = 0; k < 5; ++k) bunker->Hit(1000, player);
  EXPECT_FALSE(bunker->isDead);
  EXPECT_EQ(bunker->blood, 100);
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_EQ(camera->bomb.get(), &bunker->gameObject());
  EXPECT_FLOAT_EQ(camera->TargetCamCount, 4);
  EXPECT_EQ(GameData::gameSave->buildingKills, 0);
}

TEST_F(HitRule, TheStartStepMakesTheHitSourceAndAKindThatSkipsItStaysSilent) {
  Target* tower = PlaceTarget("Tower", {}, 9);
  tower->H = light;
  QuietStart* wagon = PlaceTarget<QuietStart>("Wagon", {}, 9);
  QuietStart* given = PlaceTarget<QuietStart>("Given", {}, 9);
  // Assigned before the start step, which QuietStart leaves empty, so this source is still in
  // place when the hits come.
  given->XAudio = given->gameObject().AddComponent<AudioSource>();  // as the scene data may
  for (Target* t : {static_cast<Target*>(wagon), static_cast<Target*>(given)}) {
    t->H = light;
    t->X = heavy;
  }
  engine.Step();
  ASSERT_TRUE(tower->XAudio);
  const AudioSource& made = *tower->XAudio;
  EXPECT_EQ(made.clip, light);
  EXPECT_FLOAT_EQ(made.volume, 0.4f);
  EXPECT_FLOAT_EQ(made.maxDistance, 1000);
  EXPECT_FLOAT_EQ(made.spatialBlend, 1);
  EXPECT_FALSE(made.loop);
  EXPECT_FALSE(made.playOnAwake);

  for (QuietStart* t : {wagon, given}) {
    // The first hit leaves 90 points and the second kills, so both the hit and the death run once
    // with a source and once without.
    t->Hit(10, wingman);
    t->Hit(150, wingman);
    EXPECT_TRUE(t->isDead);
  }
  EXPECT_EQ(wagon->GetComponent<AudioSource>(), nullptr) << "no source is made on a hit or a death";
  EXPECT_EQ(given->XAudio->clip, heavy) << "a source from the scene data is used";
  EXPECT_TRUE(given->XAudio->isPlaying());
}

TEST_F(HitRule, AHitOnItselfIsIgnoredCompletely) {
  Target* ship = PlaceTarget("Ship", {}, 1);
  ship->H = light;
  engine.Step();
  // Cleared after the start step, so that any sound set by the ignored hit would show as a clip.
  ship->XAudio->clip = nullptr;
  ship->Hit(50, ship);
  EXPECT_EQ(ship->blood, 100);
  EXPECT_EQ(ship->hitcount, 0);
  EXPECT_EQ(ship->XAudio->clip, nullptr);
  EXPECT_EQ(camera->bomb.get(), nullptr);
}

TEST_F(HitRule, PlayerKillsCountOncePerTargetInTheKindsCounter) {
  // The member pointer names the save counter that must rise; null marks a kind that is counted
  // nowhere. Only type 0 also counts in the mission's planeKills.
  struct Case { int type; int64_t GAMESAVE::*counter; int missionKills; };
  const Case cases[] = {{0, &GAMESAVE::planeKills, 1},
                        {1, &GAMESAVE::shipKills, 0},
                        {2, &GAMESAVE::carKills, 0},
                        {5, &GAMESAVE::buildingKills, 0},
                        {7, nullptr, 0}};
  for (const Case& c : cases) {
    // Save and mission counters start from zero for each kind, so the totals below are 0 or 1.
    GameData::gameSave = GAMESAVE{};
    gc->planeKills = 0;
    Target* t = PlaceTarget("T", {}, c.type);
    t->Hit(60, player);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    // From the second case on the camera still holds the 8 s of the previous kill, so this also
    // shows that a plain hit sets 4 over a larger value.
    EXPECT_FLOAT_EQ(camera->TargetCamCount, 4);
    t->Hit(60, player);
    // A dead target must ignore further hits, or this one would be credited as a second kill.
    t->Hit(60, player);  // the same step: it is dead already
    EXPECT_TRUE(t->isDead);
    EXPECT_EQ(gc->planeKills, c.missionKills) << c.type;
    const GAMESAVE& save = *GameData::gameSave;
    // Summing the four counters also catches a kill that was credited to the wrong kind.
    int64_t total = save.planeKills + save.shipKills + save.carKills + save.buildingKills;
    EXPECT_EQ(total, c.counter ? 1 : 0) << c.type;
    if (c.counter) {
      EXPECT_EQ(save.*c.counter, 1) << c.type;
    }
    EXPECT_FLOAT_EQ(camera->TargetCamCount, 8) << "a kill is shown for 8 s";
    // The second hit takes off more than the 40 points left, yet the bar stops at 0 and does not
    // turn negative.
    EXPECT_FLOAT_EQ(Bar(), 0.0f);
  }
}

TEST_F(HitRule, AWingmansKillCountsNowhereButTheCameraLooksAtTheWreckInGameplayMode) {
  Target* enemy = PlaceTarget("Enemy", {}, 0);
  enemy->Hit(200, wingman);
  EXPECT_TRUE(enemy->isDead);
  EXPECT_EQ(gc->planeKills, 0);
  EXPECT_EQ(GameData::gameSave->planeKills, 0);
  EXPECT_EQ(camera->bomb.get(), &enemy->gameObject());
  // A wreck made by someone else is shown for 4 s, not the 8 s of a player's kill.
  EXPECT_FLOAT_EQ(camera->TargetCamCount, 4);

  camera->mode = 1;
  // Cleared so that a camera change by the next kill would be seen.
  camera->bomb = nullptr;
  Target* other = PlaceTarget("Other", {}, 0);
  other->Hit(200, wingman);
  EXPECT_EQ(camera->bomb.get(), nullptr) << "a cinematic camera is left alone";
}

TEST_F(HitRule, AReplayKillCountsForTheMissionOnly) {
  gc->isReplay = 1;
  Target* enemy = PlaceTarget("Enemy", {0, 1000, 100}, 0);
  GameObject* shot = engine.CreateObject("Bullet");  // the player's, flying at the enemy
  // Same height as the enemy and 98 m from its near face, so the bullet, flying along +z, strikes
  // in the third step.
  shot->transform().SetPosition(player->transform().position());
  Bullet* bullet = shot->AddComponent<Bullet>();
  bullet->strength = 500;
  bullet->self = player;
  Steps(5);
  EXPECT_TRUE(enemy->isDead) << "the replayed shot struck";
  EXPECT_EQ(gc->planeKills, 1);
  EXPECT_EQ(GameData::gameSave->planeKills, 0);
}

TEST_F(HitRule, BulletHolesOnThePlayerCycleThroughTheSixOverlays) {
  // Enough points to outlast all eight hits; the last two show the index wrapping from 5 back to
  // 0.
  player->blood = 100000;
  for (int expected : {0, 1, 2, 3, 4, 5, 0, 1}) {
    for (auto& hole : gc->ui_BH) hole->gameObject().SetActive(false);
    player->Hit(1, wingman);
    EXPECT_EQ(ShownOverlay(), expected);
    EXPECT_FLOAT_EQ(gc->ui_BH[static_cast<size_t>(expected)]->color.a, 1.0f);
  }
}

TEST_F(HitRule, AStrongPlayerHitTakesTheCameraOverAtOnceAWeakOneOnlyNearTheEnd) {
  Target* ship = PlaceTarget("Ship", {}, 1, 10000);
  struct Case { float remaining; int strength; bool takesOver; bool camSetAfter; };
  // With 5 s left, strength must exceed 200 to take the camera: 201 does, 200 does not. With 2.5 s
  // or less left, a strength of 20 is enough. Only the strong takeover leaves CamSet true; the
  // late ones leave it false.
  const Case cases[] = {{5, 201, true, true}, {5, 200, false, false}, {2.5f, 20, true, false}, {0, 20, true, false}};
  for (const Case& c : cases) {
    camera->bomb = wingman->gameObject().ref();
    camera->TargetCamCount = c.remaining;
    camera->CamSet = c.remaining == 0;  // so that every expected value is a change or a keep
    // The ship has 10000 points and loses at most 441 over the four cases, so no kill interferes
    // with the camera rule.
    ship->Hit(c.strength, player);
    EXPECT_EQ(camera->bomb.get() == &ship->gameObject(), c.takesOver) << c.remaining << " " << c.strength;
    EXPECT_EQ(camera->CamSet, c.camSetAfter) << c.remaining << " " << c.strength;
  }
}

TEST_F(HitRule, ThePlayerHitBySomeoneShowsTheShooterAndATurretWithoutCarrierChangesNothing) {
  player->blood = 1000;
  player->Hit(10, wingman);
  EXPECT_EQ(camera->bomb.get(), &wingman->gameObject());
  EXPECT_FALSE(camera->CamSet);
  EXPECT_FLOAT_EQ(camera->TargetCamCount, 4);
  // Values that a hit with a known shooter would overwrite, with 4 and with the shooter's object;
  // a null shooter must leave both as they are.
  camera->TargetCamCount = 1.5f;
  camera->bomb = nullptr;
  player->Hit(10, nullptr);
  EXPECT_EQ(camera->bomb.get(), nullptr);
  EXPECT_FLOAT_EQ(camera->TargetCamCount, 1.5f);
}

TEST_F(HitRule, ABuildingSwapsToItsWreckAndIsRemovedTwentySecondsLater) {
  Target* depot = PlaceTarget("Depot", {}, 5);
  GameObject* intact = engine.CreateObject("Intact", &depot->transform());
  GameObject* wreck = engine.CreateObject("Wreck", &depot->transform());
  wreck->SetActive(false);
  depot->live = intact;
  depot->dead = wreck;
  // Exactly the remaining points, which already counts as dead.
  depot->Hit(100, player);
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(wreck->activeSelf());
  EXPECT_FALSE(depot->GetComponent<Collider>()->enabled());
  Ref<GameObject> handle = depot->gameObject().ref();
  // 20 s are 600 steps: the wreck must still be there after 599 and gone after 601.
  Steps(599);
  EXPECT_TRUE(handle);
  Steps(2);
  EXPECT_FALSE(handle);
}

TEST_F(HitRule, ARoadVehicleIsThrownUpTumblingAndThePlayersWreckStays) {
  Target* truck = PlaceTarget("Truck", {0, 100, 0}, 2);
  Rigidbody* rb = truck->gameObject().AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  truck->Explode();
  // Read without a step in between, so this is the speed Explode itself gives the body.
  EXPECT_FLOAT_EQ(rb->velocity().y, 8);
  EXPECT_FLOAT_EQ(rb->angularVelocity().z, 2);
  EXPECT_FLOAT_EQ(truck->GetComponent<Collider>()->friction(), 1);

  Target* me = PlaceTarget("Me", {}, -1);
  Ref<GameObject> handle = me->gameObject().ref();
  eblood->transform().SetLocalScale({0.5f, 1, 1});
  me->Explode();
  // Well past the 600 steps after which other wrecks go; type -1, the player's, is kept.
  Steps(700);
  EXPECT_TRUE(handle);
  EXPECT_FLOAT_EQ(Bar(), 0.5f) << "the player's death leaves the enemy bar";
}

}  // namespace
}  // namespace ail::test
