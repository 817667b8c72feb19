// The theatres flown by the autopilot in the shipped mission scene, stepped headless as the game
// runs it: free flight patrols each theatre for five minutes, and a survival fight in the atoll
// lasts three, without the aircraft flying into the land or out of the combat area (the "Bound"
// volume). A survival fight may end with the aircraft shot down in the air, never otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>
#include <ostream>
#include <string>

#include "aircraft/Airplane.h"
#include "app/MissionCommand.h"
#include "app/Session.h"
#include "app/autopilot/Autopilot.h"
#include "data/GameData.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/device/TempDir.h"

namespace ail::app {
namespace {

constexpr int kMissionScene = 2;
constexpr float kEdgeRoom = 200;      // m the aircraft keeps from the combat area's edge at least
constexpr float kLowest = 25;         // m above the land, once the aircraft has climbed out
constexpr float kClimbedOut = 150;    // m above the land: the flight has begun
constexpr float kShotDownHeight = 10; // m: a death above this was in the air, not against the land

struct Flight {
  const char* name;
  MissionChoice choice;
  int seconds;
  float travel;  // m of ground track the flight covers at least
};

void PrintTo(const Flight& f, std::ostream* os) { *os << f.name; }

class TheatreFlight : public ::testing::TestWithParam<Flight> {
 protected:
  void SetUp() override { GameData::gameSave.reset(); }
  void TearDown() override { GameData::gameSave.reset(); }
  test::TempDir dir_;
};

// Half-widths and middle of the combat area's box, as the scene holds it.
struct Area {
  glm::vec2 centre, half;
  float Room(glm::vec3 p) const {
    const glm::vec2 room = half - glm::abs(glm::vec2(p.x, p.z) - centre);
    return std::min(room.x, room.y);
  }
};

TEST_P(TheatreFlight, StaysOverTheLandAndInsideTheCombatArea) {
  const Flight& f = GetParam();
  Options o;
  o.headless = true;
  o.assets = (std::filesystem::path(AILERON_SOURCE_DIR) / "assets").string();
  o.dataDir = dir_.path().string();
  std::string error;
  auto session = Session::Open(o, false, error);
  ASSERT_TRUE(session) << error;
  Engine& engine = session->engine();
  GameData::InitAndLoad();
  MissionChoice choice = f.choice;
  choice.autopilot = true;
  ASSERT_EQ(WriteMissionChoice(choice), StartRefusal::kNone);
  Autopilot autopilot;
  session->hands = [&](InputState& input) { autopilot.Feed(engine, input); };
  engine.LoadScene(kMissionScene);

  const GameObject* bound = engine.FindWithTag("Bound");
  const BoxCollider* box = bound ? bound->GetComponent<BoxCollider>() : nullptr;
  ASSERT_TRUE(box) << "the theatre has no combat area";
  const glm::vec3 centre = bound->transform().position() + box->center, scale = bound->transform().lossyScale();
  const Area area{{centre.x, centre.z}, 0.5f * glm::vec2(box->size.x * scale.x, box->size.z * scale.z)};

  float room = area.half.x, lowest = kClimbedOut, travelled = 0;
  bool climbedOut = false;
  glm::vec3 last(0.0f);
  const long long steps = static_cast<long long>(f.seconds) * Time::kStepsPerSecond;
  GameControl* gc = nullptr;
  const Airplane* plane = nullptr;
  for (long long k = 0; k < steps; ++k) {
    session->RunHeadlessFrame();
    gc = engine.FindObjectOfType<GameControl>();
    ASSERT_TRUE(gc);
    plane = gc->player.get();
    ASSERT_TRUE(plane);
    if (game_state::IsOver(gc->gameState)) break;
    const glm::vec3 at = plane->ReadBody().position;
    if (k > 0) travelled += glm::length(glm::vec2(at.x - last.x, at.z - last.z));
    last = at;
    room = std::min(room, area.Room(at));
    climbedOut = climbedOut || plane->height > kClimbedOut;
    if (climbedOut) lowest = std::min(lowest, plane->height);
  }
  ASSERT_TRUE(gc && plane);
  const double flown = engine.time().fixedTime;
  if (game_state::IsOver(gc->gameState)) {
    EXPECT_EQ(f.choice.mode, 10) << "free flight ended after " << flown << " s: " << gc->failReason;
    EXPECT_TRUE(plane->isDead) << "ended with the aircraft alive: " << gc->failReason;
    EXPECT_GT(plane->height, kShotDownHeight) << "flown into the land after " << flown << " s";
  } else {
    EXPECT_EQ(gc->gameState, game_state::kPlaying);
    EXPECT_GT(travelled, f.travel) << "the aircraft hardly flew";
  }
  EXPECT_TRUE(climbedOut) << "never climbed out";
  EXPECT_GT(room, kEdgeRoom) << "came within " << room << " m of the combat area's edge";
  EXPECT_GT(lowest, kLowest) << "came down to " << lowest << " m over the land";
}

INSTANTIATE_TEST_SUITE_P(
    Theatres, TheatreFlight,
    ::testing::Values(Flight{"FreeAtoll", {.mode = 20, .index = 0, .plane = 4}, 300, 25000},
                      Flight{"FreeChannel", {.mode = 20, .index = 1, .plane = 4}, 300, 25000},
                      Flight{"FreeDesert", {.mode = 20, .index = 2, .plane = 4}, 300, 25000},
                      Flight{"FreeFront", {.mode = 20, .index = 3, .plane = 4}, 300, 25000},
                      Flight{"FreeRiviera", {.mode = 20, .index = 4, .plane = 4}, 300, 25000},
                      Flight{"FreeJungle", {.mode = 20, .index = 5, .plane = 4}, 300, 25000},
                      Flight{"SurvivalAtoll", {.mode = 10, .index = 0, .plane = 4}, 180, 15000}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::app
