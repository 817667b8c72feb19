// Aircraft damage: crash rules of contacts, the water crash, trigger targets, respawn, ReEnable,
// clearance and shadows.
#include <gtest/gtest.h>

#include "aircraft/Airplane.h"
#include "aircraft/PlaneShadow.h"
#include "ground/TargetShip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/CombatScene.h"

namespace ail::test {

namespace {

// Fixture on the combat scene, which supplies the engine, mission controller and camera used
// below. Many tests hand the aircraft a made-up contact or call its methods directly, so that one
// rule is checked without a real collision; the others let the physics run with Steps.
class AircraftDamage : public ::testing::Test, public CombatScene {
 protected:
  // An aircraft with a body at `at`; the player's unless `ai`.
  Airplane* Plane(glm::vec3 at, bool ai, int type) {
    GameObject* o = engine.CreateObject(ai ? "Enemy" : "Player");
    o->transform().SetPosition(at);
    o->AddComponent<BoxCollider>()->size = {8, 2, 8};
    // The box was resized after it was added, so its shape is refreshed to match.
    o->GetComponent<BoxCollider>()->RefreshShape();
    o->AddComponent<Rigidbody>()->SetMass(3000);
    Airplane* a = o->AddComponent<Airplane>();
    a->isAI = ai;
    a->type = type;
    a->fullblood = a->blood = 500;
    // The mission controller has to know the player's aircraft, because mission rules and crash
    // handling work through it.
    if (!ai) gc->player = a;
    return a;
  }
  // A contact report with `velocity` (self minus other) and the normal pointing down to the ground.
  static Contact Touch(glm::vec3 velocity, std::span<const ContactPoint> points) {
    // The span does not own its points, so the caller's array must live as long as the contact is
    // used.
    Contact c;
    c.relativeVelocity = velocity;
    c.points = points;
    return c;
  }
};

TEST_F(AircraftDamage, GentleLandingsWithTheGearDownCrashesOtherwise) {
  const ContactPoint down[] = {{.normal = {0, -1, 0}}};
  struct Case { int gear; glm::vec3 v; bool crash; };
  // The cases bracket the limits. With the gear down (2) a sink rate of 14 m/s is survived and 15
  // is not; with it up (1) the limit lies between 2 and 3. At 71 m/s forward, even a 1 m/s touch
  // with the gear down is a crash.
  const Case cases[] = {
      {2, {0, -10, 40}, false}, {2, {0, -14, 40}, false}, {2, {0, -15, 40}, true},
      {1, {0, -2, 40}, false},  {1, {0, -3, 40}, true},   {2, {0, -1, 71}, true},
  };
  for (const Case& c : cases) {
    Airplane* a = Plane({0, 100, 0}, true, 0);
    a->gearState = c.gear;
    a->OnContactBegin(Touch(c.v, down));
    EXPECT_EQ(a->isDead, c.crash) << c.gear << " " << c.v.y << " " << c.v.z;
    // Surviving is not enough to count as grounded: the belly landing at 2 m/s with the gear up
    // leaves the flag false.
    EXPECT_EQ(a->grounded, !c.crash && c.gear == 2) << c.v.y;
  }
}

TEST_F(AircraftDamage, AFastTouchDownWithoutSuspensionWheelsSmokesTheTyresAndGroundContactKeepsItGrounded) {
  const ContactPoint down[] = {{.normal = {0, -1, 0}}};
  Airplane* a = Plane({0, 100, 0}, false, -1);
  a->gearState = 2;
  // No step runs before the contact, so the speed readout is set by hand.
  a->knots = 30;
  a->tireSmoke = Effect("TyreSmoke");
  a->tireOffset = {0, -2, 1};
  // The smoke appears at the aircraft's position plus tireOffset: 100 - 2 = 98 up and 1 forward.
  // It becomes a child of the aircraft and so moves along with it.
  a->OnContactBegin(Touch({0, -5, 15}, down));
  GameObject* smoke = engine.Find("TyreSmoke");
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->transform().parent(), &a->transform());
  EXPECT_NEAR(smoke->transform().position().y, 98, 1e-3f);
  EXPECT_NEAR(smoke->transform().position().z, 1, 1e-3f);

  a->OnContactEnd(Touch({}, {}));
  EXPECT_FALSE(a->grounded);
  GameObject* ground = Ground(0);
  Contact stay = Touch({}, down);
  // The stay report names the collider being touched, which the begin report above left empty.
  stay.otherCollider = ground->GetComponent<Collider>();
  a->OnContactStay(stay);
  EXPECT_TRUE(a->grounded);
}

TEST_F(AircraftDamage, AnAIAircraftCrashingShowsItsWreckAndIsRemovedAfterTwentySeconds) {
  const ContactPoint down[] = {{.normal = {0, -1, 0}}};
  Airplane* a = Plane({0, 3000, 0}, true, 0);
  a->gearState = 2;
  // Starting from 0.6 makes sure that the 0 expected below comes from the crash.
  eblood->transform().SetLocalScale({0.6f, 1, 1});
  a->OnContactBegin(Touch({0, -30, 50}, down));
  EXPECT_TRUE(a->isDead);
  EXPECT_EQ(a->blood, 0);
  EXPECT_EQ(camera->bomb.get(), &a->gameObject());
  EXPECT_FLOAT_EQ(camera->TargetCamCount, 4);
  EXPECT_FLOAT_EQ(eblood->transform().localScale().x, 0);
  EXPECT_NEAR(a->body()->velocity().y, 4, 1e-4f) << "the gear was down: the wreck bounces";
  a->OnContactBegin(Touch({0, -30, 50}, down));  // the dead ignore contacts
  // A Ref turns empty when its object is destroyed, whereas the plain pointer would dangle after
  // the steps below.
  Ref<GameObject> wreck = a->gameObject().ref();
  // Twenty seconds are 600 steps at 30 steps a second; one more takes the wreck past the limit.
  Steps(601);
  EXPECT_FALSE(wreck);
}

TEST_F(AircraftDamage, DitchingKillsWithoutExplodingAndHidesShadowAndMarker) {
  Airplane* a = Plane({30, 0.5f, 40}, false, -1);
  GameObject* shadow = engine.CreateObject("Shadow");
  GameObject* mark = engine.CreateObject("Mark");
  a->shadow = shadow;
  gc->mark = mark;
  a->splash = Effect("Splash");
  // At 0.5 m the aircraft counts as being in the water. The splash is put on the surface, at
  // height 0, and not at the aircraft's own height.
  a->WaterCrashTest();
  EXPECT_TRUE(a->isDead);
  EXPECT_TRUE(a->isWater);
  EXPECT_EQ(a->blood, 500) << "no Explode";
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_FALSE(mark->activeSelf());
  GameObject* splash = engine.Find("Splash");
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->transform().position(), glm::vec3(30, 0, 40));
  a->WaterCrashTest();
  EXPECT_EQ(engine.Find("Splash"), splash) << "once";
}

TEST_F(AircraftDamage, FlyingIntoATargetsTriggerExplodesBoth) {
  Airplane* a = Plane({0, 100, 0}, true, 0);
  Target* balloon = PlaceTarget("Balloon", {0, 100, 0}, 9);
  // The trigger handler is called directly with the balloon's collider, so the result does not
  // depend on the physics finding the overlap.
  a->OnTriggerEnter(*balloon->GetComponent<Collider>());
  EXPECT_TRUE(balloon->isDead);
  EXPECT_TRUE(a->isDead);
}

TEST_F(AircraftDamage, CrashingIntoAShipHitsItWith500TimesTheBombStrength) {
  // A ship loses 500 × 10 = 5000 of its 20000 points. The tower keeps them all, although the
  // aircraft dies in both rounds.
  for (bool ship : {true, false}) {
    Airplane* a = Plane({0, 30, 0}, true, 0);
    a->bStrength = 10;
    Target* hull = ship ? PlaceTarget<TargetShip>("Ship", {0, 30, 40}, 1, 20000) : PlaceTarget("Tower", {0, 30, 40}, 5, 20000);
    if (ship) static_cast<TargetShip*>(hull)->isKinematic = true;  // lying still, as a moored ship does
    Steps(1);
    // At 60 m/s, 30 steps cover about 60 m, enough to reach the hull 40 m ahead.
    a->body()->SetVelocity({0, 0, 60});
    Steps(30);
    EXPECT_TRUE(a->isDead);
    EXPECT_EQ(hull->blood, ship ? 15000 : 20000) << (ship ? "a ship is hit" : "other targets are not");
    // Both objects go, and a step passes, before the next round places its pair at the same spots.
    engine.Destroy(&a->gameObject());
    engine.Destroy(&hull->gameObject());
    Steps(1);
  }
}

// The play area is a trigger tagged "Bound", 200 m across; the aircraft flies out of it.
TEST_F(AircraftDamage, LeavingThePlayAreaFailsARunningMissionOnly) {
  struct Case { bool ai; int state; bool hidden; bool fails; };
  // State 2 is a running mission and 4 a failed one. Only the player leaving in state 2 changes
  // the state; in the other cases it must stay as it was.
  const Case cases[] = {
      {false, 2, false, true},
      {false, 1, false, false},  // still starting
      {false, 4, false, false},  // already over
      {false, 2, true, false},   // hidden for a cut-scene: it did not fly out
      {true, 2, false, false},   // an enemy may leave
  };
  for (const Case& c : cases) {
    GameObject* bound = Box("Bound", {0, 500, 0}, {200, 200, 200}, 0, "Bound");
    bound->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Airplane* a = Plane({0, 500, 0}, c.ai, c.ai ? 0 : -1);
    gc->gameState = c.state;
    // Leaving can be reported only after an overlap, so two steps run with the aircraft still
    // inside.
    Steps(2);
    if (c.hidden) a->gameObject().SetActive(false);
    // The box reaches 100 m from its centre, and 300 m/s over 30 steps carries the aircraft about
    // 300 m, well outside.
    a->body()->SetVelocity({300, 0, 0});
    Steps(30);
    EXPECT_EQ(gc->gameState, c.fails ? 4 : c.state) << c.ai << " " << c.state << " " << c.hidden;
    engine.Destroy(bound);
    engine.Destroy(&a->gameObject());
    Steps(1);
  }
}

TEST_F(AircraftDamage, AfterAFailedMissionThePlayerFliesOnTowardsAPointAtLeast1000mUp) {
  GameObject* start = engine.CreateObject("Start");
  gc->objectives.resize(1);
  gc->objectives[0].initTrans = start;
  Airplane* a = Plane({100, 300, 50}, false, -1);
  a->Explode();
  gc->MissionFail("destroyed");
  // The start point of the first objective is moved to the player's x and z, with the height
  // raised from 300 to 1000. Its z scale holds the speed to fly at.
  EXPECT_EQ(start->transform().position(), glm::vec3(100, 1000, 50));
  EXPECT_EQ(start->transform().localScale().z, 100);
  EXPECT_EQ(GameData::gameSave->totalDeath, 1) << "the player died";
}

TEST_F(AircraftDamage, ABossShotDownInTheBossPhaseIsBackAfter300Steps) {
  struct Case { float speed; int aiState; };
  // The z scale of the reborn point decides how the boss returns. At 60 it is flying, with the
  // gear up and ai_state 3; at 0 it stands on the ground, with the gear down and ai_state 5.
  for (Case c : {Case{60, 3}, Case{0, 5}}) {
    gc->bossState = 1;
    Airplane* boss = Plane({0, 3000, 0}, true, -2);
    // Only the height of this offset is used, and only on the ground: 2000 + 1.5. The x of -10
    // must not show, since the position has to stay within 3 m of 500.
    boss->GroundOffset = {-10, 1.5f, 1};
    GameObject* point = engine.CreateObject("RebornPoint");
    point->transform().SetPosition({500, 2000, 100});
    point->transform().SetLocalScale({1, 1, c.speed});
    boss->rebornPoint = point;
    boss->Hit(1000, nullptr);
    ASSERT_TRUE(boss->isDead);
    EXPECT_EQ(boss->rebornCount, 300);
    // After 299 steps the boss is still dead, and the 300th brings it back, which pins the
    // countdown to the exact step.
    Steps(299);
    EXPECT_TRUE(boss->isDead);
    engine.Step();
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(boss->blood, 500);
    EXPECT_EQ(boss->ai_state, c.aiState);
    float raised = c.speed == 0 ? 1.5f : 0;
    EXPECT_NEAR(boss->transform().position().x, 500, 3);
    EXPECT_NEAR(boss->transform().position().y, 2000 + raised, 3);
    EXPECT_EQ(boss->gearState, c.speed == 0 ? 2 : 1);
    EXPECT_NEAR(glm::length(boss->body()->velocity()), c.speed, 1);
    engine.Destroy(&boss->gameObject());
  }
  gc->bossState = 0;
  Airplane* late = Plane({0, 3000, 0}, true, -2);
  late->Hit(1000, nullptr);
  EXPECT_EQ(late->rebornCount, 0) << "outside the boss phase it is removed instead";
}

TEST_F(AircraftDamage, ABossThatDitchedInTheBossPhaseComesBackDryWithItsShadowAndEngine) {
  gc->bossState = 1;
  Airplane* boss = Plane({0, 0.5f, 0}, true, -2);
  // Both clips are a tenth of a second of silence; the test only cares which one is selected and
  // that it plays.
  auto engineClip = std::make_shared<AudioClip>("engine", 8000, std::vector<float>(800, 0.0f));
  boss->E = engineClip;
  boss->B = std::make_shared<AudioClip>("burning", 8000, std::vector<float>(800, 0.0f));
  // Without this the engine clip might never have been replaced, and the check that it comes back
  // would prove little.
  boss->EAudio->clip = boss->B;  // as after a death in the air
  GameObject* shadow = engine.CreateObject("Shadow");
  boss->shadow = shadow;
  GameObject* point = engine.CreateObject("RebornPoint");
  point->transform().SetPosition({500, 2000, 100});
  point->transform().SetLocalScale({1, 1, 60});
  boss->rebornPoint = point;
  boss->WaterCrashTest();
  ASSERT_TRUE(boss->isDead);
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_EQ(boss->rebornCount, 300);
  Steps(300);
  EXPECT_FALSE(boss->isDead);
  EXPECT_FALSE(boss->isWater);
  EXPECT_TRUE(shadow->activeSelf());
  // Drag and angular drag have to return to these flying values, or the revived boss would be
  // slowed as if still afloat.
  EXPECT_FLOAT_EQ(boss->body()->drag(), 0.15f) << "no longer held by the water";
  EXPECT_FLOAT_EQ(boss->body()->angularDrag(), 0.05f);
  EXPECT_EQ(boss->EAudio->clip, engineClip);
  EXPECT_TRUE(boss->EAudio->isPlaying());
}

TEST_F(AircraftDamage, AHiddenAircraftComesBackAtItsOldSpeed) {
  Airplane* a = Plane({0, 800, 0}, true, 0);
  a->gameObject().SetActive(false);
  // ReEnable takes the speed from the knots readout: 97 / 1.94 = 50 m/s, along the heading, here
  // +z. A gear state of -1, still in transit, is settled to 1.
  a->knots = 97;
  a->gearState = -1;
  a->ReEnable();
  EXPECT_TRUE(a->gameObject().activeSelf());
  EXPECT_NEAR(a->body()->velocity().z, 50, 1e-3f);
  EXPECT_EQ(a->gearState, 1);
}

TEST_F(AircraftDamage, ClearanceAndTheShadowFollowTheGroundAndTheShadowGoesAbove200m) {
  Ground(20);
  Airplane* a = Plane({5, 150, 7}, true, 0);
  GameObject* shadow = engine.CreateObject("Shadow");
  a->shadow = shadow;
  // UpdateClearance runs first, because it measures the height that decides whether the shadow is
  // shown: 150 - 20 = 130.
  a->UpdateClearance();
  a->UpdateShadow();
  EXPECT_NEAR(a->height, 130, 0.01f);
  EXPECT_TRUE(shadow->activeSelf());
  glm::vec3 p = shadow->transform().position();
  EXPECT_NEAR(p.x, 5, 1e-3f);
  EXPECT_NEAR(p.y, 20, 0.01f);
  EXPECT_NEAR((shadow->transform().forward()).y, 1, 1e-4f) << "flat on the ground";
  struct Case { float y; bool shown; };
  // The limit applies to the height above the ground at 20, not to the altitude: 230 gives 210 and
  // hides the shadow, 215 gives 195 and shows it again.
  for (Case c : {Case{230, false}, Case{215, true}, Case{500, false}}) {
    a->transform().SetPosition({5, c.y, 7});
    a->UpdateClearance();
    a->UpdateShadow();
    EXPECT_EQ(shadow->activeSelf(), c.shown) << c.y;
  }
}

TEST_F(AircraftDamage, APlaneShadowLiesBelowItsParentAtItsOffset) {
  Ground(0);
  GameObject* car = engine.CreateObject("Car");
  // A turn of 90 degrees about the vertical maps local +z to world +x, so the offset of 2 puts the
  // shadow at x = 10 + 2 = 12.
  car->transform().SetPositionAndRotation({10, 6, 0}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  GameObject* s = engine.CreateObject("Shadow", &car->transform());
  s->transform().SetLocalPosition({0, 0, 2});
  auto* shadow = s->AddComponent<PlaneShadow>();
  engine.Step();
  glm::vec3 p = s->transform().position();
  EXPECT_NEAR(p.x, 12, 1e-3f) << "the offset turns with the parent";
  EXPECT_NEAR(p.y, 0, 0.01f);
  EXPECT_NEAR(shadow->height, 6, 0.01f);
}

}  // namespace
}  // namespace ail::test
