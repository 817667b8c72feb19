// Missions of the two full campaigns flown by the autopilot from a fresh save, as a player would
// fly them with an aircraft the hangar offers for them: the mission scene stepped headless as the
// game runs it, with the real flight model, targets, ships and guns. Each completes, pays its
// reward, opens the next mission, and the missions that end a theatre's part of a campaign open
// the next theatre.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/MissionCommand.h"
#include "data/GameData.h"
#include "platform/device/TempDir.h"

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

// Take-off, a patrol and a landing; strafing a dump; a dogfight; ships at anchor; the heavy
// bombers' raids that end a theatre.
INSTANTIATE_TEST_SUITE_P(Missions, CampaignRun,
                         ::testing::Values(Flight{"ReefPatrol", 1, 0, 2, -1}, Flight{"SupplyDump", 1, 1, 2, -1},
                                           Flight{"FirstContact", 1, 2, 2, -1}, Flight{"LagoonRaid", 1, 4, 4, -1},
                                           Flight{"HeavyRaidOnTheHarbour", 1, 13, 10, 3},
                                           Flight{"HeavyBomberOverTheAtoll", 2, 5, 11, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail::app
