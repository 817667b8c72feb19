// The two full campaigns' missions in the shipped mission scene, headless, stepped as the game
// runs it. Every mission's forces stand where they can be fought: targets on the land, ships on
// water deep enough for their hulls, bridges resting on both banks over the water, aircraft well
// clear of the land, none inside another, rings above the land and under their ceilings. A few missions
// flown by the autopilot from a fresh save, as a player would fly them with an aircraft the hangar
// offers for them: each completes, pays its reward, opens the next mission, and the missions that
// end a theatre's part of a campaign open the next theatre.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "app/MissionCommand.h"
#include "aircraft/Airplane.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "ground/Bridge.h"
#include "mission/GameControl.h"
#include "mission/Mission.h"
#include "mission/Objective.h"
#include "ground/Car.h"
#include "ground/TargetShip.h"
#include "platform/core/Engine.h"
#include "platform/device/TempDir.h"
#include "scenery/Terrain.h"
#include "weapons/Target.h"

namespace ail::app {
namespace {

struct Flight {
  const char* name;
  int campaign;
  int mission;
  int plane;
  int opensTheatre;  // -1: none
};

class CampaignRun : public ::testing::TestWithParam<Flight> {
 protected:
  void SetUp() override { GameData::gameSave.reset(); }
  void TearDown() override { GameData::gameSave.reset(); }
  test::TempDir dir_;
};

TEST_P(CampaignRun, CompletesPaysAndOpensWhatComesNext) {
  const Flight f = GetParam();
  Options o;
  o.headless = true;
  o.seconds = 900;
  o.assets = (std::filesystem::path(AILERON_SOURCE_DIR) / "assets").string();
  o.dataDir = (dir_.path() / "data").string();
  ASSERT_EQ(RunMission(o, {.mode = f.campaign, .index = f.mission, .plane = f.plane, .autopilot = true}), 0);
  ASSERT_TRUE(GameData::gameSave);
  const GAMESAVE& save = *GameData::gameSave;
  const auto& states = save.campaignSave.at(static_cast<size_t>(f.campaign)).missionState;
  const auto m = static_cast<size_t>(f.mission);
  EXPECT_EQ(states.at(m), 1) << "not completed";
  EXPECT_EQ(states.at(m + 1), 0) << "the next mission is not open";
  const int64_t reward = GameData::campaignData.at(static_cast<size_t>(f.campaign)).missionData.at(m).rewardFund;
  EXPECT_GE(save.funds, 20000 + reward);
  for (size_t t = 1; t < 6; ++t)
    EXPECT_EQ(save.sceneUnlock.at(t), static_cast<int>(t) == f.opensTheatre ? 1 : 0) << "theatre " << t;
}

struct Placement {
  int campaign;
  int mission;
};

class CampaignForces : public ::testing::TestWithParam<Placement> {
 protected:
  void SetUp() override { GameData::gameSave.reset(); }
  void TearDown() override {
    session_.reset();
    GameData::gameSave.reset();
  }
  test::TempDir dir_;
  std::unique_ptr<Session> session_;
};

TEST_P(CampaignForces, StandOnLandOrWaterWhereTheyCanBeFought) {
  const Placement c = GetParam();
  Options o;
  o.headless = true;
  o.assets = (std::filesystem::path(AILERON_SOURCE_DIR) / "assets").string();
  o.dataDir = dir_.path().string();
  std::string error;
  session_ = Session::Open(o, false, error);
  ASSERT_TRUE(session_) << error;
  GameData::InitAndLoad();
  // A fully upgraded aircraft has the power every mission asks for.
  GameData::gameSave->planeSave.at(8).upgradeStage = {5, 5, 5, 5};
  ASSERT_EQ(WriteMissionChoice({.mode = c.campaign, .index = c.mission, .plane = 8}), StartRefusal::kNone);
  Engine& engine = session_->engine();
  ASSERT_TRUE(engine.LoadScene(2));
  for (int k = 0; k < 3; ++k) session_->RunHeadlessFrame(nullptr);
  const Terrain* land = engine.FindObjectOfType<Terrain>();
  ASSERT_NE(land, nullptr);
  const GameControl* gc = engine.FindObjectOfType<GameControl>();
  ASSERT_TRUE(gc && gc->mission.get() && gc->player.get());
  // The player's aircraft and every force of the mission, also those not yet in action.
  std::vector<const Target*> targets{gc->player.get()};
  for (const Transform* child : gc->mission->gameObject().transform().children())
    if (const Target* t = child->gameObject().GetComponent<Target>()) targets.push_back(t);
  int checked = 0;
  for (const Target* t : targets) {
    const GameObject& o = t->gameObject();
    const glm::vec3 at = o.transform().position();
    const float ground = land->HeightAt(at.x, at.z);
    if (o.GetComponent<Bridge>()) {
      const glm::vec3 along = glm::normalize(o.transform().forward()) * 110.0f;
      for (const glm::vec3 end : {at + along, at - along})
        EXPECT_NEAR(land->HeightAt(end.x, end.z), at.y, 5.0f) << o.name << ": an end of the span off its bank";
      EXPECT_LT(ground, 0.0f) << o.name << ": no water under the span";
    } else if (o.GetComponent<TargetShip>()) {
      EXPECT_LT(ground, -2.0f) << o.name << " at (" << at.x << ", " << at.z << "): too shallow for its hull";
    } else if (o.GetComponent<Car>()) {
      EXPECT_GT(ground, 1.0f) << o.name << ": not on the land";
      EXPECT_NEAR(at.y, ground, 3.0f) << o.name << ": not on its wheels on the land";
    } else if (const auto* plane = dynamic_cast<const Airplane*>(t)) {
      // In the air well clear of the land, or standing on a runway.
      if (plane->grounded) EXPECT_NEAR(at.y, ground, 3.0f) << o.name << ": not on the runway";
      else EXPECT_GT(at.y - std::max(ground, 0.0f), 100.0f) << o.name << ": starts too close to the land or the sea";
    } else {
      EXPECT_GT(ground, 1.0f) << o.name << ": not on the land";
      EXPECT_NEAR(at.y, ground, 1.0f) << o.name << " at (" << at.x << ", " << at.z << "): floats or is buried";
    }
    ++checked;
  }
  // Each in a place of its own (one written twice would stand inside itself).
  for (size_t i = 0; i < targets.size(); ++i)
    for (size_t j = i + 1; j < targets.size(); ++j) {
      const GameObject &a = targets[i]->gameObject(), &b = targets[j]->gameObject();
      EXPECT_GT(glm::distance(a.transform().position(), b.transform().position()), 8.0f) << a.name << " and " << b.name;
    }
  // Rings to fly through: clear of the land, and under the ceiling with room to spare.
  for (const Objective& ob : gc->objectives) {
    const GameObject* ring = ob.waypoint.get();
    if (ob.type != objective_type::kFlyTo || !ring) continue;
    const glm::vec3 at = ring->transform().position();
    const float clearance = at.y - std::max(land->HeightAt(at.x, at.z), 0.0f);
    EXPECT_GT(clearance, 60.0f) << ring->name << ": too close to the land";
    if (ob.initVel.y != 0) {
      EXPECT_LT(at.y + 30.0f, ob.initVel.y / 3.28f) << ring->name << ": above the ceiling";
    }
    ++checked;
  }
  EXPECT_GT(checked, 1) << "nothing to fight or fly through";
}

std::vector<Placement> EveryMission() {
  std::vector<Placement> out;
  for (int campaign : {1, 2})
    for (int mission = 0; mission < 20; ++mission) out.push_back({campaign, mission});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Campaigns, CampaignForces, ::testing::ValuesIn(EveryMission()), [](const auto& info) {
  return (info.param.campaign == 1 ? "Coastline" : "Thunderhead") + std::to_string(info.param.mission + 1);
});

// Take-off, a patrol and a landing; strafing a dump; ships at anchor; the heavy bombers' raids
// that end a theatre. (Its dogfights end one way or the other on a hair, so none is here.)
INSTANTIATE_TEST_SUITE_P(Missions, CampaignRun,
                         ::testing::Values(Flight{"ReefPatrol", 1, 0, 2, -1}, Flight{"SupplyDump", 1, 1, 2, -1},
                                           Flight{"LagoonRaid", 1, 4, 4, -1},
                                           Flight{"HeavyRaidOnTheHarbour", 1, 13, 10, 3},
                                           Flight{"HeavyBomberOverTheAtoll", 2, 5, 11, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::app
