// The objective state machine through the engine's loop: each type's entry actions and
// completion rule on a small mission (objective 0 places the player in the air, the case's
// objectives follow, a final type 101 completes the mission).
#include <gtest/gtest.h>

#include "director/MissionScene.h"
#include "aircraft/GearState.h"
#include "mission/GameState.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

struct Case {
  const char* name;
  // Adds the case's objectives (after objective 0) and the objects they need.
  std::function<void(MissionScene&, Engine&, Mission&)> describe;
  // Acts while the mission runs (kills, moves), given the frame number since objective 1 began.
  std::function<void(MissionScene&, int frame)> act;
  // Counted from the moment objective 1 is current. A case that must not complete runs for all of
  // these frames.
  int framesAllowed;
  bool completes;  // within framesAllowed
  std::function<void(MissionScene&)> check;
};

// Runs each table row in a fresh fixture. The row's functions get the fixture as an argument,
// because they are written outside the class.
class ObjectiveTable : public MissionScene, public ::testing::WithParamInterface<Case> {};

// Puts the row's objectives between the placing of the player and a final completing one, so the
// mission completes exactly when the row's objective lets it go on. The row then acts before each
// frame and checks the end state.
TEST_P(ObjectiveTable, EntersAndCompletesByItsRule) {
  const Case& c = GetParam();
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    c.describe(*this, e, m);
    m.objectives.push_back(Of(ot::kComplete));
  };
  Start();
  RunUntil([&] { return objective() >= 1; }, 10);
  ASSERT_EQ(objective(), 1);
  int frame = 0;
  RunUntil(
      [&] {
        // The action sits in the stop condition because RunUntil tests that before every frame.
        // Frame 0 is therefore acted on before the next step runs, and the last number passed is
        // at most framesAllowed - 1.
        if (c.act) c.act(*this, frame);
        ++frame;
        return game_state::IsOver(gc->gameState);
      },
      c.framesAllowed);
  // The loop stops at any final state, so the exact state is compared here. A case that should
  // hold must still be playing.
  EXPECT_EQ(gc->gameState, c.completes ? game_state::kComplete : game_state::kPlaying) << c.name;
  if (c.check) c.check(*this);
}

// For a destroy objective gearState is the number of enemies that may survive. With five enemies
// and 2 allowed, three kills leave 2 and complete it, while two kills leave 3 and it goes on,
// shown as 3/5. The countdown keeps the default of Objective.
Objective WithEnemies(int type, const std::vector<GameObject*>& enemies, int gearState = 0) {
  Objective o;
  o.type = type;
  o.gearState = gearState;
  for (GameObject* e : enemies) o.enemy.emplace_back(e);
  return o;
}

// The buildings stand on the field in a row 50 apart, 2000 ahead of the player's start.
std::vector<GameObject*> Buildings(MissionScene& s, Engine& e, Mission& m, int n) {
  std::vector<GameObject*> list;
  for (int k = 0; k < n; ++k) list.push_back(s.Building(e, m, "B" + std::to_string(k), {50.0f * k, 10, 2000}));
  return list;
}

// The first `n` enemies of objective 1 are destroyed on the first frame.
auto KillFirst(int n) {
  // Captures n by value, because the returned function is called long after KillFirst has ended. n
  // must not be larger than the enemy list, which is not checked here.
  return [n](MissionScene& s, int frame) {
    if (frame != 0) return;
    auto& enemies = s.gc->objectives[1].enemy;
    for (int k = 0; k < n; ++k) MissionScene::Kill(enemies[static_cast<size_t>(k)].get());
  };
}

// Each row gives the name, the setup, the action, the frames allowed, whether it completes, and
// the final check. The action and the check may be null and are then skipped.
const Case kCases[] = {
    {"fly to a waypoint within its radius",
     [](MissionScene& s, Engine& e, Mission& m) {
       Objective o = MissionScene::Of(ot::kFlyTo);
       GameObject* wp = s.Marker(e, m, "WP", MissionScene::kAirStart + glm::vec3(0, 0, 200));
       wp->tag = "WP";
       wp->SetActive(false);
       o.waypoint = wp;
       // The waypoint is 200 ahead, so the player has about 50 to fly to come within 150. At the
       // start speed of 80 that takes about 0.6 s.
       o.radius = 150;
       // On a fly-to objective gearState 1 keeps bossState at 1 on the way. It returns to 0 at the
       // waypoint, while the far waypoint of the next case still shows the 1.
       o.gearState = 1;
       m.objectives.push_back(o);
     },
     nullptr, 30, true,
     [](MissionScene& s) {
       EXPECT_FALSE(s.gc->objectives[1].waypoint->activeSelf()) << "a reached WP is hidden";
       EXPECT_EQ(s.gc->bossState, 0) << "respawning ends at the waypoint";
     }},
    {"a far waypoint holds and shows its distance",
     [](MissionScene& s, Engine& e, Mission& m) {
       Objective o = MissionScene::Of(ot::kFlyTo);
       o.waypoint = s.Marker(e, m, "WP", MissionScene::kAirStart + glm::vec3(0, 0, 5000));
       o.radius = 100;
       o.gearState = 1;
       m.objectives.push_back(o);
     },
     nullptr, 20, false,
     [](MissionScene& s) {
       EXPECT_EQ(s.gc->bossState, 1);
       EXPECT_NE(s.info[3]->text.find(" km</color>"), std::string::npos) << s.info[3]->text;
       EXPECT_EQ(s.info[2]->text, s.Line(20));
       EXPECT_EQ(s.objectiveLine->text, s.Line(24)) << "no objective line given: the default";
     }},
    {"destroy: two of five allowed to survive, three destroyed",
     [](MissionScene& s, Engine& e, Mission& m) { m.objectives.push_back(WithEnemies(ot::kDestroy, Buildings(s, e, m, 5), 2)); },
     KillFirst(3), 5, true, nullptr},
    {"destroy: two destroyed of five is not enough",
     [](MissionScene& s, Engine& e, Mission& m) { m.objectives.push_back(WithEnemies(ot::kDestroy, Buildings(s, e, m, 5), 2)); },
     KillFirst(2), 10, false,
     [](MissionScene& s) { EXPECT_EQ(s.info[1]->text, "<color=#FF0000C0>3/5</color>"); }},
    {"protect and destroy: every enemy gone with the friendlies alive",
     [](MissionScene& s, Engine& e, Mission& m) {
       Objective o = WithEnemies(ot::kProtect, Buildings(s, e, m, 2));
       // The friendly is only in the friendly list, so KillFirst, which goes through the enemy
       // list, leaves it alive.
       o.friendly.emplace_back(s.Building(e, m, "F", {0, 10, -500}));
       o.gearState = 1;
       m.objectives.push_back(o);
     },
     KillFirst(2), 5, true, nullptr},
    {"cinematic: advances when the message timer reaches 1",
     [](MissionScene& s, Engine& e, Mission& m) {
       Objective o = MissionScene::Of(ot::kCinematic, 20);
       o.initTrans = s.Marker(e, m, "Look", {0, 0, 0});
       // A cinematic uses the radius as the camera's field of view, which the action checks at
       // frame 5.
       o.radius = 35;
       o.gearState = 1;
       m.objectives.push_back(o);
     },
     [](MissionScene& s, int frame) {
       // Frame 5 lies well inside the countdown of 20, after the entry actions and before the play
       // view returns.
       if (frame != 5) return;
       EXPECT_EQ(s.camera->mode, 1);
       EXPECT_FLOAT_EQ(s.camera->fieldOfView, 35);
       EXPECT_FALSE(s.gc->playerObject()->activeSelf()) << "gearState 1 hides the player";
     },
     25, true,
     [](MissionScene& s) {
       // Completion switches the camera to its cinematic view, so the current mode no longer
       // tells. The mode before that last change does, and 0 means the play view had been
       // restored.
       EXPECT_EQ(s.camera->previousMode, 0) << "the play view came back before the completion view";
       EXPECT_EQ(s.camera->target.get(), s.gc->playerObject());
       EXPECT_TRUE(s.gc->playerObject()->activeSelf());
     }},
    {"message sequence: each line for the countdown, then on",
     [](MissionScene&, Engine&, Mission& m) {
       Objective o = MissionScene::Of(ot::kMessages, 10);
       o.texts = "first";
       // The empty middle message still takes its turn. With 10 steps each, the headline has steps
       // 0 to 9, the first message 10 to 19, the empty one 20 to 29 and the third 30 to 39, so
       // frames 12 and 32 fall inside the turns they check.
       o.msgs = {"sec\\nond", "", "third"};  // an authored backslash-n shows as a line break
       m.objectives.push_back(o);
     },
     [](MissionScene& s, int frame) {
       // The headline, then one message per 10 steps.
       if (frame == 12) {
         EXPECT_EQ(s.message->text, "sec\nond");
       }
       if (frame == 32) {
         EXPECT_EQ(s.message->text, "third");
       }
     },
     45, true, nullptr},
    {"timed pause: until the countdown runs out",
     [](MissionScene&, Engine&, Mission& m) { m.objectives.push_back(MissionScene::Of(ot::kTimedPause, 15)); },
     nullptr, 20, true, nullptr},
    {"hold: never completes",
     [](MissionScene&, Engine&, Mission& m) { m.objectives.push_back(MissionScene::Of(ot::kHold, 5)); },
     nullptr, 60, false, [](MissionScene& s) { EXPECT_EQ(s.objectiveLine->text, s.Line(30)); }},
    {"boss: every enemy down ends the boss fight",
     [](MissionScene& s, Engine& e, Mission& m) {
       std::vector<GameObject*> boss = Buildings(s, e, m, 1);
       // Starts invincible so that the action can see the boss objective take this away on entry.
       boss[0]->GetComponent<Target>()->isInvincible = true;
       m.objectives.push_back(WithEnemies(ot::kBoss, boss));
     },
     [](MissionScene& s, int frame) {
       if (frame != 3) return;
       GameObject* boss = s.gc->objectives[1].enemy[0].get();
       EXPECT_FALSE(boss->GetComponent<Target>()->isInvincible);
       EXPECT_EQ(s.gc->bossState, 1);
       // The kill comes after the checks, because with its only enemy dead the boss objective ends
       // and bossState goes back to 0.
       MissionScene::Kill(boss);
     },
     10, true, [](MissionScene& s) { EXPECT_EQ(s.gc->bossState, 0); }},
    {"enemy preview: shown for the countdown, then put away",
     [](MissionScene& s, Engine& e, Mission& m) {
       std::vector<GameObject*> enemies = Buildings(s, e, m, 2);
       // Hidden at first, so that being active at frame 2 can only come from the preview.
       for (GameObject* b : enemies) b->SetActive(false);
       Objective o = WithEnemies(ot::kEnemyPreview, enemies);
       // Shorter than the 15 frames allowed. WithEnemies does not set a countdown, so it has to be
       // given here.
       o.countdown = 10;
       m.objectives.push_back(o);
     },
     [](MissionScene& s, int frame) {
       if (frame == 2) {
         EXPECT_TRUE(s.gc->objectives[1].enemy[0]->activeSelf());
       }
     },
     15, true, [](MissionScene& s) { EXPECT_FALSE(s.gc->objectives[1].enemy[0]->activeSelf()); }},
    {"battle start: enemies go to ground attack when the countdown ends",
     [](MissionScene&, Engine&, Mission& m) {
       Objective o = MissionScene::Of(ot::kBattleStart, 8);
       o.gearState = 1;
       m.objectives.push_back(o);
     },
     [](MissionScene& s, int frame) {
       if (frame == 1) {
         EXPECT_EQ(s.gc->fadeDir, 1) << "gearState 1 fades out";
       }
     },
     12, true, nullptr},
    {"place player: standing on the field with the gear down",
     [](MissionScene& s, Engine& e, Mission& m) {
       Objective o = MissionScene::Of(ot::kPlacePlayer, 5);
       o.initTrans = s.Marker(e, m, "Runway", {0, MissionScene::kFieldTop, -500});
       // For placing the player, gearState 2 means standing with the gear down, where objective 0
       // uses 1 for a start in the air.
       o.gearState = 2;
       m.objectives.push_back(o);
     },
     nullptr, 10, true,
     [](MissionScene& s) {
       Airplane* plane = s.player();
       EXPECT_EQ(plane->gearState, gear_state::kDown);
       EXPECT_NEAR(plane->transform().position().z, -500.0f, 5.0f);
       // The aircraft's origin is above its wheels, so standing on the field means the field
       // height plus GroundOffset.y.
       EXPECT_NEAR(plane->transform().position().y, MissionScene::kFieldTop + plane->GroundOffset.y, 0.5f);
       EXPECT_EQ(s.gc->fadeDir, -1) << "placing after objective 0 fades in";
     }},
    {"bombing cinematic: the camera follows the bomber until the timer reaches 1",
     [](MissionScene& s, Engine& e, Mission& m) {
       // No initTrans is given: this view follows the bomber and needs no marker to look from.
       Objective o = MissionScene::Of(ot::kBombingCinematic, 12);
       m.objectives.push_back(o);
     },
     [](MissionScene& s, int frame) {
       if (frame == 2) {
         EXPECT_EQ(s.camera->mode, 1);
         EXPECT_EQ(s.camera->CineCamMode, 3);
       }
     },
     15, true, [](MissionScene& s) { EXPECT_EQ(s.camera->previousMode, 0); }},
};

INSTANTIATE_TEST_SUITE_P(Types, ObjectiveTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Landing: inside the radius is not enough; the aircraft must stand still.
TEST_F(MissionScene, LandingNeedsTheAircraftStandingStillInsideTheRadius) {
  // The aircraft first moves through the landing circle at speed, then the test itself sets it
  // down inside. Only the second may complete the objective.
  describe = [&](Engine& e, Mission& m) {
    // Objective 0 flies past the goal at speed; objective 2 puts it on the ground, standing.
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", {0, kFieldTop + 20, -100})));
    Objective land = Of(objective_type::kLand);
    land.waypoint = Marker(e, m, "Apron", {0, kFieldTop, 0});
    // The start is 100 before the goal and 20 above the field, so the aircraft is inside the
    // radius of 400 from the first frame and only its speed holds the landing back.
    land.radius = 400;
    m.objectives.push_back(land);
    m.objectives.push_back(Of(objective_type::kComplete));
  };
  Start();
  Frames(20);
  ASSERT_EQ(objective(), 1);
  EXPECT_GT(player()->knots, 0);
  EXPECT_EQ(gc->gameState, game_state::kPlaying) << "moving inside the radius";

  // Stand it on the field inside the radius.
  Objective& land = gc->objectives[1];
  Transform& t = player()->transform();
  player()->SetGearDown();
  // GroundOffset gives both the height of the origin and the pitch of the aircraft when it rests
  // on its wheels.
  t.SetPositionAndRotation({0, kFieldTop + player()->GroundOffset.y, 0}, Euler({player()->GroundOffset.x, 0, 0}));
  // Moving the transform does not stop the body. Without this and the closed throttle it would
  // roll on from its flying speed.
  player()->body()->SetVelocity(glm::vec3(0));
  player()->throttle = 0;
  // Waits for any change of state, so a failure also ends the wait at once and shows in the next
  // check.
  RunUntil([&] { return gc->gameState != game_state::kPlaying; }, 300);
  EXPECT_EQ(gc->gameState, game_state::kComplete);
  EXPECT_LT(glm::length(t.position() - land.waypoint->transform().position()), land.radius);
  EXPECT_LE(player()->knots, 0);
}

}  // namespace
}  // namespace ail::test
