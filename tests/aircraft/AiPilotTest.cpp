// The AI pilot's behaviours, each flown through the real loop in a small scene: the chase's
// choices by geometry, the patrol's circle, ground attack dives, the bomb run's window, the turn on
// the player after a hit, take-off into the next behaviour and formation flight.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AiScene.h"
#include "aircraft/AiState.h"
#include "aircraft/GearState.h"
#include "aircraft/ai/SubState.h"
#include "data/SecondaryWeapon.h"
#include "ground/AntiAir.h"
#include "mission/Objective.h"
#include "platform/core/Template.h"

namespace ail {
namespace {

constexpr float kAltitude = 400;  // m, clear of the rolling terrain
// Marks a value that a case leaves open. NaN is unequal even to itself, so it has to be tested
// with std::isnan and not with ==.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

using AiPilotTest = test::AiScene;

// ---- chase: one step from a placed geometry ----------------------------------------------------

struct ChaseCase {
  const char* name;
  glm::vec3 enemyAt;  // m from the chaser, in its axes (it heads along +z)
  float enemyYaw;     // degrees
  float homeLeft;     // m from the chaser to its route point, to the left (0: no route)
  int subState;
  float stickX;       // after the flight model's clamp; kAny: not checked
  float throttle;     // kAny: not checked
  bool guns;
};

class ChaseGeometryTest : public test::AiScene, public ::testing::WithParamInterface<ChaseCase> {};

// Places both aircraft, runs one step and reads the choice the chaser made from that starting
// geometry. A single step keeps the distances and angles of the case table valid, since neither
// aircraft has flown far enough to alter them much.
TEST_P(ChaseGeometryTest, ChoosesItsManoeuvre) {
  const ChaseCase& c = GetParam();
  const glm::vec3 at{0, kAltitude, 0};
  ASSERT_TRUE(AddPlayer(at + c.enemyAt, c.enemyYaw, 0));
  Airplane* chaser = Add(at, 0, 80, ai_state::kChase);
  ASSERT_TRUE(chaser);
  // The skill limits behind the bounds below: 0.35 on roll and 0.7 * 0.35 = 0.245 on pitch.
  chaser->ai_strenthR = 0.35f;
  chaser->ai_strenthP = 0.7f * 0.35f;
  if (c.homeLeft > 0) chaser->waypoint = {AddPoint(at + glm::vec3(-c.homeLeft, 0, 0), 80)};
  Step();
  EXPECT_EQ(chaser->sub_state, c.subState);
  if (!std::isnan(c.stickX)) {
    EXPECT_FLOAT_EQ(chaser->joystick.x, c.stickX);
  }
  if (!std::isnan(c.throttle)) {
    EXPECT_FLOAT_EQ(chaser->throttle, c.throttle);
  }
  EXPECT_EQ(chaser->gunOn, c.guns);
  // Break-away and unlimited steps are left out because they may exceed the skill limits: the
  // table expects 0.5 on roll for both, above 0.35. The 1e-6 allows for float rounding.
  if (c.subState != chase_step::kUnlimited && chaser->mag < 1000 && c.subState != chase_step::kBreakAway) {
    EXPECT_LE(std::fabs(chaser->joystick.x), 0.35f + 1e-6f) << "skill limit on roll";
    EXPECT_LE(std::fabs(chaser->joystick.y), 0.245f + 1e-6f) << "skill limit on pitch";
  }
}

const float k26 = std::acos(0.9f);  // the angle whose cosine is 0.9

// The off-the-nose case shifts the enemy by k26, about 25.8 degrees: x is about 109 m and z 225 m,
// still 250 m away, and the yaw turns by the same angle to keep it head-on. The two abeam cases
// share one bearing (560/200 and 1400/500 are both 2.8) at about 595 m and 1487 m, so only the
// distance separates them. The last case is near as well, about 583 m, but only 31 degrees off the
// nose.
INSTANTIATE_TEST_SUITE_P(
    Geometries, ChaseGeometryTest,
    ::testing::Values(
        // Head-on at 250 m: pull and roll right at full throttle, firing with the enemy on the nose.
        ChaseCase{"HeadOnOnTheNose", {0, 0, 250}, 180, 0, chase_step::kBreakAway, 0.5f, 1, true},
        ChaseCase{"HeadOnOffTheNose", {250 * std::sin(k26), 0, 250 * std::cos(k26)}, 180 + k26 * 57.29578f, 0,
                  chase_step::kBreakAway, 0.5f, 1, false},
        ChaseCase{"AboutToCollide", {30, 0, 60}, 90, 0, chase_step::kBreakAway, 0.5f, 1, false},
        // On the tail on the same heading: run for a far home, weave near it.
        ChaseCase{"OnTheTailHomeFar", {0, 0, -300}, 0, 6000, chase_step::kRunHome, -0.35f, 1, false},
        ChaseCase{"OnTheTailHomeNear", {0, 0, -300}, 0, 2000, chase_step::kWeave, kAny, 1, false},
        ChaseCase{"BehindHeadingAway", {0, 0, -300}, 180, 0, chase_step::kLevelTurn, kAny, kAny, false},
        // Dead astern beyond 400 m there is no side to turn to: it turns right.
        ChaseCase{"DeadAsternFarBack", {0, 0, -600}, 0, 0, chase_step::kLevelTurn, 0.35f, kAny, false},
        // Skill limits: only within 1000 m and with the nose off the aim.
        ChaseCase{"AbeamWithin1000m", {560, 0, 200}, 0, 0, chase_step::kPursuit, 0.35f, kAny, false},
        ChaseCase{"AbeamBeyond1000m", {1400, 0, 500}, 0, 0, chase_step::kUnlimited, 0.5f, kAny, false},
        ChaseCase{"NoseNearTheAim", {300, 0, 500}, 0, 0, chase_step::kUnlimited, 0.5f, kAny, false}),
    [](const ::testing::TestParamInfo<ChaseCase>& info) { return std::string(info.param.name); });

// ---- ground avoidance ------------------------------------------------------------------------

struct AvoidCase {
  const char* name;
  int state;
  float height;   // m above the terrain at the origin
  float noseDown; // degrees
  bool pulls;     // full throttle and the stick hard back
};

class GroundAvoidanceTest : public test::AiScene, public ::testing::WithParamInterface<AvoidCase> {};

TEST_P(GroundAvoidanceTest, PullsUpLowOrDivingSteeplyBelow800m) {
  const AvoidCase& c = GetParam();
  const glm::vec3 at{0, c.height, 0};
  // Positive pitch tips the nose down, so at 50 degrees the point 600 m ahead lies about 460 m
  // lower.
  const glm::quat attitude = Euler({c.noseDown, 0, 0});
  // The enemy (or route point) lies straight along the nose: nothing else asks for pitch.
  const glm::vec3 ahead = at + attitude * glm::vec3(0, 0, 600);
  ASSERT_TRUE(AddPlayer(ahead, 0, 0));
  Airplane* a = Add(at, 0, 80, c.state);
  ASSERT_TRUE(a);
  a->transform().SetRotation(attitude);
  a->waypoint = {AddPoint(at + glm::vec3(0, 0, 3000), 80)};
  Step();
  ASSERT_FALSE(a->isDead);
  // Both signs of a pull-up must be there together; a case that expects none passes as soon as one
  // of them differs.
  EXPECT_EQ(a->joystick.y == -0.5f && a->throttle == 1, c.pulls)
      << "stick " << a->joystick.y << ", throttle " << a->throttle << ", height " << a->height;
}

// The cases bracket each condition: level flight at 150 m against 300 m, 50 degrees of dive
// against 40 at 700 m, and 700 m against 900 m at 50 degrees.
INSTANTIATE_TEST_SUITE_P(
    Situations, GroundAvoidanceTest,
    ::testing::Values(AvoidCase{"ChaseLow", ai_state::kChase, 150, 0, true},
                      AvoidCase{"ChaseLevelAt300m", ai_state::kChase, 300, 0, false},
                      AvoidCase{"ChaseDivingAt700m", ai_state::kChase, 700, 50, true},
                      AvoidCase{"ChaseDivingAt900m", ai_state::kChase, 900, 50, false},
                      AvoidCase{"ChaseGentleDiveAt700m", ai_state::kChase, 700, 40, false},
                      AvoidCase{"PatrolLow", ai_state::kPatrol, 150, 0, true},
                      AvoidCase{"PatrolAt300m", ai_state::kPatrol, 300, 0, false}),
    [](const ::testing::TestParamInfo<AvoidCase>& info) { return std::string(info.param.name); });

// ---- route flight ----------------------------------------------------------------------------

struct RouteCase {
  const char* name;
  float gearOrder;  // scale y of the second point
  int gearAfter;
};

class RouteFlightTest : public test::AiScene, public ::testing::WithParamInterface<RouteCase> {};

// Checks the route in stages: first point, gear, second point, end. wp_i is the index of the point
// being flown to, so it reads 1 once the first is reached and 2, past the last entry, at the end.
TEST_P(RouteFlightTest, FliesItsPointsTakesTheirGearOrdersAndStopsAtTheEnd) {
  const RouteCase& c = GetParam();
  Airplane* a = Add({0, kAltitude, -1400}, 0, 60, ai_state::kWaypoints);
  ASSERT_TRUE(a);
  a->waypoint = {AddPoint({300, kAltitude + 50, -600}, 60), AddPoint({-300, kAltitude, 600}, 50, c.gearOrder)};
  int steps = 0;
  for (; steps < 30 * 60 && a->wp_i < 1; ++steps) Step();
  ASSERT_EQ(a->wp_i, 1) << "the first point, 850 m off, not reached in " << steps << " steps";
  // The order sits on the second point, so it is obeyed while the aircraft is still on its way
  // there. 90 steps leave 30 to spare over the clip.
  Step(90);  // the gear clip runs 60 steps
  EXPECT_EQ(a->gearState, c.gearAfter);
  for (int k = 0; k < 30 * 60 && a->wp_i < 2; ++k) Step();
  ASSERT_EQ(a->wp_i, 2) << "the second point";
  // One more step lets the pilot find the route used up.
  Step();
  EXPECT_EQ(a->throttle, 0) << "the route's end";
  EXPECT_EQ(glm::vec2(a->joystick), glm::vec2(0.0f));
  EXPECT_FALSE(a->isDead);
}

INSTANTIATE_TEST_SUITE_P(Orders, RouteFlightTest,
                         ::testing::Values(RouteCase{"GearDown", 2, gear_state::kDown},
                                           RouteCase{"NoOrder", 0, gear_state::kUp}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

// ---- patrol ----------------------------------------------------------------------------------

TEST_F(AiPilotTest, PatrolCirclesItsLastPointWithASlightRightStick) {
  GameObject* point = AddPoint({800, kAltitude, 0}, 60);
  // It starts about 1612 m from the point, outside the 1000 m circle, so the first entry has to be
  // flown.
  Airplane* a = Add({0, kAltitude, -1400}, 0, 60, ai_state::kPatrol);
  ASSERT_TRUE(a);
  a->waypoint = {point};
  int entries = 0;
  bool inside = false;
  float farthest = 0;  // m from the point once it has been reached
  for (int k = 0; k < 30 * 180 && !a->isDead; ++k) {
    // Measured before the step, because the stick is set from the position the step starts at.
    const float range = glm::distance(a->transform().position(), point->transform().position());
    Step();
    if (range < 1000) {
      ASSERT_FLOAT_EQ(a->joystick.x, 0.01f) << "step " << k << " at " << range << " m";
    } else {
      ASSERT_NE(a->joystick.x, 0.01f) << "step " << k << ": still steering for the point at " << range << " m";
    }
    // Counts only crossings from outside to inside: inside still holds the previous step's answer
    // here and is updated on the next line.
    entries += range < 1000 && !inside;
    inside = range < 1000;
    if (entries > 0) farthest = std::max(farthest, range);
  }
  EXPECT_FALSE(a->isDead);
  EXPECT_EQ(a->ai_state, ai_state::kPatrol);
  EXPECT_GE(entries, 2) << "comes back round to the point";
  EXPECT_LT(farthest, 4000) << "m: a wide circle about the point, not a flight away";
}

struct SidedPatrol {
  const char* name;
  bool ai;            // an AI ally, or the player's own aircraft flying its end-of-mission patrol
  bool joinsTheFight;
};

class PatrolSideTest : public test::AiScene, public ::testing::WithParamInterface<SidedPatrol> {};

TEST_P(PatrolSideTest, AlliesPickFightsOfADestroyObjective) {
  const SidedPatrol& c = GetParam();
  Airplane* ally = c.ai ? Add({0, kAltitude, 0}, 0, 70, ai_state::kPatrol, "AirG") : AddPlayer({0, kAltitude, 0}, 0, 70);
  Airplane* bandit = Add({0, kAltitude, 1500}, 0, 70, -1);
  ASSERT_TRUE(ally && bandit);
  // 1000 m above and 3000 m ahead, so an aircraft that keeps to its patrol must climb, which shows
  // as a negative stick y.
  GameObject* climbOut = AddPoint({0, kAltitude + 1000, 3000}, 100);
  ally->waypoint = {climbOut};
  if (!c.ai) {
    // Turns the aircraft from AddPlayer into one that flies on after the mission: not an AI, with
    // the same tag as the AI ally, in game state 4 and already moving.
    ally->isAI = false;
    ally->gameObject().tag = "AirG";
    fight.control->gameState = 4;  // failed: the player's aircraft flies on under EndControl
    ally->body()->SetVelocity({0, 0, 70});
  }
  Objective destroy;
  destroy.type = objective_type::kDestroy;
  destroy.enemy = {&bandit->gameObject()};
  fight.control->objectives = {destroy};
  Step(30);
  EXPECT_EQ(ally->enemy == &bandit->gameObject(), c.joinsTheFight);
  EXPECT_EQ(ally->ai_state == ai_state::kChase, c.joinsTheFight);
  if (!c.joinsTheFight) {
    EXPECT_LT(ally->joystick.y, 0) << "climbs towards its point";
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, PatrolSideTest,
                         ::testing::Values(SidedPatrol{"AiAlly", true, true}, SidedPatrol{"PlayerAfterTheEnd", false, false}),
                         [](const ::testing::TestParamInfo<SidedPatrol>& info) { return std::string(info.param.name); });

// ---- ground attack ---------------------------------------------------------------------------

struct AttackRun {
  // The first three gather by or and start false; diveThrottleKept gathers by and, so it has to
  // start true, and it stays true if no dive takes place.
  bool dived = false, fired = false, pulledOut = false, diveThrottleKept = true;
};

class GroundAttackTest : public test::AiScene, public ::testing::WithParamInterface<bool> {
 protected:
  // Flies an attack on a ground target 1600 m ahead, from 500 m up, until the attacker dies or
  // has pulled out and climbed back to its approach.
  AttackRun Fly(Airplane*& attacker) {
    Target* tank = AddGroundTarget({0, 0, 0});
    attacker = Add({0, 500, -1600}, 0, 70, ai_state::kGroundAttack);
    AttackRun run;
    // gtest's ASSERT macros work only in functions that return void, so a failed Add returns an
    // untouched run and leaves the check of the null attacker to the caller.
    if (!attacker) return run;
    attacker->kamikaze = GetParam();
    attacker->waypoint = {&tank->gameObject()};
    for (int k = 0; k < 30 * 60 && !attacker->isDead; ++k) {
      Step();
      if (attacker->isDead) break;
      const int s = attacker->sub_state;
      run.dived |= s == attack_step::kDive;
      run.fired |= attacker->gunOn;
      run.pulledOut |= s == attack_step::kClimbOut;
      if (s == attack_step::kDive) run.diveThrottleKept &= attacker->throttle == 0.3f;
      // Approach ends the run only after a pull-out, or an approach before the dive would stop it
      // too early.
      if (run.pulledOut && s == attack_step::kApproach) break;
    }
    return run;
  }
};

// Both pilots must dive at throttle 0.3. After that the cases ask for opposites: guns, climb-out
// and survival for the strafer, none of them for the kamikaze.
TEST_P(GroundAttackTest, DivesFiresAndPullsOutUnlessKamikaze) {
  Airplane* a = nullptr;
  const AttackRun run = Fly(a);
  ASSERT_TRUE(a);
  EXPECT_TRUE(run.dived);
  EXPECT_TRUE(run.diveThrottleKept) << "throttle 0.3 throughout the dive";
  if (GetParam()) {
    EXPECT_FALSE(run.fired) << "a kamikaze never fires";
    EXPECT_FALSE(run.pulledOut) << "a kamikaze never pulls out";
    EXPECT_TRUE(a->isDead) << "it rams";
  } else {
    EXPECT_TRUE(run.fired);
    EXPECT_TRUE(run.pulledOut);
    EXPECT_FALSE(a->isDead) << "pulls out of the dive and climbs away";
  }
}

INSTANTIATE_TEST_SUITE_P(Pilots, GroundAttackTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Kamikaze" : "Strafer"; });

TEST_F(AiPilotTest, HitByThePlayerAGroundAttackerTurnsOnItFor150Steps) {
  Airplane* player = AddPlayer({0, 600, 3000}, 180, 70);
  Target* tank = AddGroundTarget({0, 0, 0});
  Airplane* attacker = Add({0, 500, -2500}, 0, 70, ai_state::kGroundAttack);
  // Serves as the comparison: it is hit in the same way but patrols, so the attacker's change must
  // come from its task and not from the hit alone.
  Airplane* patrol = Add({300, 500, -2500}, 0, 70, ai_state::kPatrol);
  ASSERT_TRUE(player && attacker && patrol);
  attacker->waypoint = {&tank->gameObject()};
  patrol->waypoint = {AddPoint({300, 500, 0}, 70)};
  Step(10);
  attacker->Hit(1, player);
  patrol->Hit(1, player);
  EXPECT_EQ(patrol->ai_state, ai_state::kPatrol) << "only a ground attacker reacts";
  // Read before another step, so the switch has to happen inside Hit itself.
  ASSERT_EQ(attacker->ai_state, ai_state::kChase);
  // Runs chase steps 1 to 149; the Step after the loop is the 150th, on which the state changes
  // back.
  for (int k = 1; k < 150; ++k) {
    Step();
    ASSERT_EQ(attacker->ai_state, ai_state::kChase) << "chase step " << k;
    ASSERT_TRUE(attacker->enemy == &player->gameObject());
  }
  Step();
  EXPECT_EQ(attacker->ai_state, ai_state::kGroundAttack) << "the 150th chase step hands back";
  EXPECT_EQ(attacker->sub_state, attack_step::kClimbOut);
  EXPECT_FALSE(attacker->gunOn);
  Step();
  EXPECT_TRUE(attacker->enemy == &tank->gameObject()) << "resumes with the route's first target";
}

// ---- bomb run --------------------------------------------------------------------------------

TEST_F(AiPilotTest, BombRunDropsOnlyInCounts61To119AndEndsUnarmed) {
  Airplane* bomber = Add({0, kAltitude, 0}, 0, 70, ai_state::kBombingRun);
  ASSERT_TRUE(bomber);
  bomber->bomb = fight.engine.assets().Get<ObjectTemplate>("Weapons/Bomb");
  std::vector<int> drops;
  bool bayOpened = false;
  // Ends as soon as the bomber leaves the state; the limit of 160 lies above the last allowed drop
  // count of 119 and stops a run that does not finish.
  for (int k = 0; k < 160 && bomber->ai_state == ai_state::kBombingRun; ++k) {
    // Taken before the step, as it is the count the step acts on; afterwards it may have moved on
    // or been reset.
    const int count = bomber->bombingCount;
    Step();
    bayOpened |= bomber->sec_weapon == sec_weapon::kBombBay;
    if (bomber->bombCount == 10) drops.push_back(count);  // a bomb-bay release sets the 10-step gap
    // Checked on the handover step too, since the loop tests the state before stepping.
    EXPECT_FLOAT_EQ(bomber->throttle, 0.8f);
    EXPECT_EQ(bomber->joystick, glm::vec3(0.0f));
  }
  EXPECT_TRUE(bayOpened);
  // Ten steps apart, counts 61 to 119 hold at most six drops (61, 71 and so on up to 111), so five
  // allows for one less. The check also keeps the loop below from passing on an empty list.
  ASSERT_GE(drops.size(), 5u);
  for (size_t k = 0; k < drops.size(); ++k) {
    EXPECT_GE(drops[k], 61);
    EXPECT_LE(drops[k], 119);
    if (k > 0) {
      EXPECT_EQ(drops[k] - drops[k - 1], 10);
    }
  }
  EXPECT_EQ(bomber->ai_state, ai_state::kPatrol);
  EXPECT_EQ(bomber->sec_weapon, sec_weapon::kUnarmed);
  EXPECT_EQ(bomber->bombingCount, 0);
}

// ---- take-off --------------------------------------------------------------------------------

struct TakeoffCase {
  const char* name;
  const char* tag;
  int secWeapon;
  int nextState;
};

class TakeoffTest : public test::AiScene, public ::testing::WithParamInterface<TakeoffCase> {};

TEST_P(TakeoffTest, WaitsRollsClimbsOutAndTakesUpItsTask) {
  const TakeoffCase& c = GetParam();
  constexpr float kField = 50;
  constexpr int kDelay = 60;
  AddAirfield(kField);
  // Present in every case, so that an aircraft that patrols or flies its route does so with an
  // enemy in the air and not for lack of one.
  Airplane* player = AddPlayer({0, 1500, 3000}, 180, 70);
  // Placed 3 m above the field height at speed 0; grounded is set by hand below, so the first step
  // already treats it as standing.
  Airplane* a = Add({0, kField + 3, -1800}, 0, 0, ai_state::kTakeoff, c.tag);
  ASSERT_TRUE(player && a);
  a->grounded = true;
  a->takeoffDelay = kDelay;
  a->sec_weapon = c.secWeapon;
  a->waypoint = {AddPoint({0, 300, 1500}, 70), AddPoint({0, 300, 4000}, 70)};
  Step(kDelay);
  EXPECT_EQ(a->throttle, 0) << "waits out the delay";
  EXPECT_LT(glm::length(a->body()->velocity()), 1.0f);
  int steps = 0;
  for (; steps < 30 * 120 && a->ai_state == ai_state::kTakeoff && !a->isDead; ++steps) Step();
  ASSERT_FALSE(a->isDead) << "after " << steps << " steps at " << a->knots << " knots";
  ASSERT_EQ(a->ai_state, c.nextState) << "after " << steps << " steps, height " << a->height;
  EXPECT_GT(a->height, 200);
  Step(90);
  EXPECT_EQ(a->gearState, gear_state::kUp) << "the gear comes up";
  if (c.nextState == ai_state::kChase) {
    EXPECT_TRUE(a->enemy == &player->gameObject());
  }
  if (c.nextState == ai_state::kWaypoints) {
    for (int k = 0; k < 30 * 60 && a->wp_i == 0 && !a->isDead; ++k) Step();
    EXPECT_EQ(a->wp_i, 1) << "flies to its route's first point";
  }
}

// AirR with kNone gives a chase; changing only the tag to AirG, or only the weapon to kUnarmed,
// gives a patrol. kRouteAfterTakeoff sends the same tag along its route.
INSTANTIATE_TEST_SUITE_P(
    Tasks, TakeoffTest,
    ::testing::Values(TakeoffCase{"RouteFlight", "AirR", sec_weapon::kRouteAfterTakeoff, ai_state::kWaypoints},
                      TakeoffCase{"AlliedPatrol", "AirG", sec_weapon::kNone, ai_state::kPatrol},
                      TakeoffCase{"UnarmedPatrol", "AirR", sec_weapon::kUnarmed, ai_state::kPatrol},
                      TakeoffCase{"HostileChase", "AirR", sec_weapon::kNone, ai_state::kChase}),
    [](const ::testing::TestParamInfo<TakeoffCase>& info) { return std::string(info.param.name); });

// ---- wingman ---------------------------------------------------------------------------------

struct FormationCase {
  const char* name;
  float leadRoll;      // the leader's constant stick: 0 straight on, else a steady turn
  glm::vec3 tolerance; // m off the slot along the leader's axes (right, up, forward)
};

class WingmanTest : public test::AiScene, public ::testing::WithParamInterface<FormationCase> {};

// Gives the wingman 1350 steps to join up, then keeps its largest error on each axis over another
// 1350.
TEST_P(WingmanTest, TakesAndHoldsItsSlotLeftOfAndBehindTheLeader) {
  const FormationCase& c = GetParam();
  Ref<Airplane> lead = Add({0, 1000, -1000}, 0, 70, -1, "AirG");
  // The slot starts at (-50, 1000, -1050), so the wingman begins 200 m to the right of it and 200
  // m behind it and has to cross the leader's track.
  Ref<Airplane> wing = Add({150, 1000, -1250}, 0, 70, ai_state::kWingman, "AirG");
  ASSERT_TRUE(lead && wing);
  lead->throttle = 0.5f;
  lead->joystick.x = c.leadRoll;
  wing->enemy = &lead->gameObject();
  glm::vec3 worst{0.0f};
  float closest = 1e9f;  // m between the two
  for (int k = 0; k < 30 * 90; ++k) {
    Step();
    ASSERT_TRUE(lead && wing && !lead->isDead && !wing->isDead) << "step " << k;
    const Transform& t = lead->transform();
    const glm::vec3 at = wing->transform().position();
    // Taken before the join-up steps are skipped, so the approach counts too. The slot itself is
    // about 71 m from the leader (50 m on each of two axes), which leaves room above the 40 m
    // limit.
    closest = std::min(closest, glm::distance(at, t.position()));
    if (k < 30 * 45) continue;  // joining up
    const glm::vec3 slot = t.position() - 50.0f * t.right() - 50.0f * t.forward();
    // The inverse rotation turns the world offset into the leader's axes, so sideways stays
    // sideways while it turns; abs makes both directions count.
    const glm::vec3 e = glm::abs(glm::inverse(t.rotation()) * (at - slot));
    worst = glm::max(worst, e);
  }
  EXPECT_EQ(wing->ai_state, ai_state::kWingman);
  EXPECT_LT(worst.x, c.tolerance.x) << "m off the slot sideways";
  EXPECT_LT(worst.y, c.tolerance.y) << "m off the slot in height";
  EXPECT_LT(worst.z, c.tolerance.z) << "m off the slot along the track";
  EXPECT_GT(closest, 40) << "m: never too close to the leader";
}

// Turns to both sides are flown, as the slot lies inside a left turn and outside a right one; they
// get 30 m where straight flight gets 10 m.
INSTANTIATE_TEST_SUITE_P(Leaders, WingmanTest,
                         ::testing::Values(FormationCase{"Straight", 0, {10, 10, 10}},
                                           FormationCase{"TurningRight", 0.1f, {30, 30, 30}},
                                           FormationCase{"TurningLeft", -0.1f, {30, 30, 30}}),
                         [](const ::testing::TestParamInfo<FormationCase>& info) { return std::string(info.param.name); });

// ---- break -----------------------------------------------------------------------------------

TEST_F(AiPilotTest, BreakPatrolsOutTheDelayHoldsTheBreakVector151StepsThenChases) {
  Airplane* player = AddPlayer({0, kAltitude, 1500}, 0, 70);
  Airplane* a = Add({0, kAltitude, -1000}, 0, 70, ai_state::kBreak);
  ASSERT_TRUE(player && a);
  a->waypoint = {AddPoint({0, kAltitude, 0}, 70)};
  a->takeoffDelay = 30;
  a->breakVector = {0.3f, -0.2f, 0};
  a->next_state = ai_state::kChase;
  // Uses up the delay of 30, so the first step of the loop below is the first on the break vector.
  Step(30);
  ASSERT_EQ(a->takeoffDelay, 0);
  // Covers 150 steps; the one after the loop is the 151st, and only then is next_state taken.
  for (int k = 0; k < 150; ++k) {
    Step();
    ASSERT_EQ(glm::vec2(a->joystick), glm::vec2(a->breakVector)) << "break step " << k;  // z shows the turn
    ASSERT_EQ(a->ai_state, ai_state::kBreak) << "break step " << k;
  }
  Step();
  EXPECT_EQ(a->ai_state, ai_state::kChase) << "after the 151st step on the break vector";
  EXPECT_TRUE(a->enemy == &player->gameObject());
  EXPECT_EQ(a->takeoffDelay, 0);
}

// ---- the player's gunners --------------------------------------------------------------------

TEST_F(AiPilotTest, PlayerGunnersTrainOnTheNearestLiveEnemyWithin1000mDuringADestroyObjective) {
  Airplane* player = AddPlayer({0, kAltitude, 0}, 0, 70);
  ASSERT_TRUE(player);
  player->isAI = false;
  player->isTurret = true;
  for (int k = 0; k < 2; ++k) {
    auto* gunner = fight.engine.CreateObject("Gunner", &player->transform())->AddComponent<AntiAir>();
    gunner->self = player;
    player->antiAir.emplace_back(gunner);
  }
  // At the start far is 1500 m away, near about 608 m and wreck about 224 m: the closest of all is
  // dead and must be passed over.
  Airplane* far = Add({0, kAltitude, 1500}, 0, 70, -1);
  Airplane* near = Add({100, kAltitude, 600}, 0, 70, -1);
  Airplane* wreck = Add({-100, kAltitude, 200}, 0, 70, -1);
  ASSERT_TRUE(far && near && wreck);
  wreck->isDead = true;
  Objective flyTo, destroy;
  flyTo.type = objective_type::kFlyTo;
  destroy.type = objective_type::kDestroy;
  // Both objectives list the same enemies, so moving on to the second changes only the type.
  flyTo.enemy = destroy.enemy = {&far->gameObject(), &near->gameObject(), &wreck->gameObject()};
  fight.control->objectives = {flyTo, destroy};
  auto gunnersOn = [&](const Airplane* a) {
    for (const Ref<AntiAir>& g : player->antiAir)
      if (!(g->enemy == &a->gameObject())) return false;
    return true;
  };

  Step();
  EXPECT_FALSE(player->enemy) << "no choice outside a destroy objective";
  fight.control->obj_index = 1;
  Step();
  EXPECT_TRUE(player->enemy == &near->gameObject()) << "the nearest live enemy";
  EXPECT_TRUE(gunnersOn(near));
  // Placed from the player's present position, as the player flies on with each step. Near is now
  // 1200 m off and far about 1500 m, so no live enemy is in range.
  near->transform().SetPosition(player->transform().position() + glm::vec3(0, 0, 1200));
  Step();
  EXPECT_TRUE(gunnersOn(near)) << "none within 1000 m: the last choice stays";
  far->transform().SetPosition(player->transform().position() + glm::vec3(0, 0, 900));
  Step();
  EXPECT_TRUE(player->enemy == &far->gameObject());
  EXPECT_TRUE(gunnersOn(far));
}


}  // namespace
}  // namespace ail
