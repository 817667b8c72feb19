// The training campaign flown end to end by the autopilot: the mission scene stepped headless as
// the game runs it, the real flight model, the aircraft reading the simulated device through the
// input state (the device's tilt, or the touch stick with its own versions of missions 0 and 1).
// Each mission completes, pays its reward and opens the next one in the save (the last closes the
// campaign: nothing follows it).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/MissionCommand.h"
#include "data/GameData.h"
#include "platform/device/TempDir.h"

namespace ail::app {
namespace {

struct Flight {
  int mission;
  int controlMode;  // 0 tilt, 1 touch stick: the player's setting, as the menu stores it
  int64_t reward;   // the catalogue's fund reward (some missions add a bonus for the health left)
};

class AutopilotRun : public ::testing::TestWithParam<Flight> {
 protected:
  void SetUp() override { GameData::gameSave.reset(); }
  void TearDown() override { GameData::gameSave.reset(); }
  Options Headless() {
    Options o;
    o.headless = true;
    o.seconds = 480;  // the hangars' defence and its fighter wave take the longest, near 410 s
    o.assets = (std::filesystem::path(AILERON_SOURCE_DIR) / "assets").string();
    o.dataDir = (dir_ / "data").string();
    return o;
  }
  test::TempDir dir_;
};

TEST_P(AutopilotRun, CompletesTheTrainingMissionAndOpensTheNext) {
  const Flight f = GetParam();
  std::filesystem::create_directories(dir_ / "data");
  std::ofstream(dir_ / "data" / "settings.json") << R"({"int": {"ControlMode": )" << f.controlMode << "}}";
  MissionChoice choice{.mode = 0, .index = f.mission, .plane = 4, .autopilot = true};
  ASSERT_EQ(RunMission(Headless(), choice), 0);
  ASSERT_TRUE(GameData::gameSave);
  const GAMESAVE& save = *GameData::gameSave;
  const std::vector<int32_t>& states = save.campaignSave.at(0).missionState;
  EXPECT_EQ(states.at(static_cast<size_t>(f.mission)), 1) << "mission " << f.mission << " not completed";
  const size_t next = static_cast<size_t>(f.mission) + 1;
  if (next < states.size()) {
    EXPECT_EQ(states[next], 0) << "mission " << next << " not opened";
  }
  EXPECT_GE(save.funds, 20000 + f.reward);
}

INSTANTIATE_TEST_SUITE_P(Training, AutopilotRun,
                         ::testing::Values(Flight{0, 0, 1000}, Flight{1, 0, 1500}, Flight{2, 0, 1500}, Flight{3, 0, 2000},
                                           Flight{4, 0, 2000}, Flight{5, 0, 2000}, Flight{6, 0, 2000}, Flight{8, 0, 2500},
                                           Flight{9, 0, 3000}, Flight{0, 1, 1000}, Flight{1, 1, 1500}),
                         [](const auto& info) {
                           return "Mission" + std::to_string(info.param.mission) + (info.param.controlMode ? "Touch" : "Tilt");
                         });

}  // namespace
}  // namespace ail::app
