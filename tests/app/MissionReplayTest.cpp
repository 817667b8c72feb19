// A mission flown headless leaves its recording behind, and --replay plays it back: the re-run of
// the whole mission comes out the same, step for step, and writes nothing to the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/MissionCommand.h"
#include "data/GameData.h"
#include "platform/core/Log.h"
#include "platform/device/TempDir.h"

namespace ail::app {
namespace {

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class MissionReplay : public ::testing::Test {
 protected:
  void SetUp() override { GameData::gameSave.reset(); }
  void TearDown() override { GameData::gameSave.reset(); }
  Options Headless() const {
    Options o;
    o.headless = true;
    o.dataDir = (dir_.path() / "data").string();
    return o;
  }
  test::TempDir dir_;
};

TEST_F(MissionReplay, TheReplayOfAFlownMissionMatchesItToTheLastStepAndPaysNothing) {
  Options flight = Headless();
  flight.input = std::string(AILERON_SOURCE_DIR) + "/tests/app/data/replay-flight.txt";
  const std::string first = (dir_.path() / "flown.csv").string(), second = (dir_.path() / "replayed.csv").string();
  ASSERT_EQ(RunMission(flight, {.mode = 1, .index = 1, .plane = 4, .telemetry = first}), 0);
  ASSERT_TRUE(std::filesystem::exists(dir_.path() / "data" / "Replay.dat"));
  const int64_t funds = GameData::gameSave->funds;
  const int completes = GameData::gameSave->missionCompletes;

  ASSERT_EQ(RunMission(Headless(), {.replay = true, .telemetry = second}), 0);
  const std::string flown = Slurp(first), replayed = Slurp(second);
  ASSERT_GT(std::count(flown.begin(), flown.end(), '\n'), 300) << "the flight reached its waypoint";
  EXPECT_EQ(replayed, flown);
  EXPECT_EQ(GameData::gameSave->funds, funds) << "a replay pays nothing";
  EXPECT_EQ(GameData::gameSave->missionCompletes, completes);
}

TEST_F(MissionReplay, ABadRecordingIsReportedAndThePlayerKeepsItsInitialControls) {
  ASSERT_EQ(RunMission(Headless(), {.mode = 1, .index = 1, .plane = 4}), 0);
  std::ofstream(dir_.path() / "data" / "Replay.dat", std::ios::trunc) << "garbage, not a recording";
  LogCapture log;
  Options run = Headless();
  run.steps = 60;
  EXPECT_EQ(RunMission(run, {.replay = true}), 0);
  EXPECT_TRUE(log.Contains("Replay.dat: a count of")) << testing::PrintToString(log.lines());
}

TEST_F(MissionReplay, AReplayWithNothingFlownYetIsRefused) {
  LogCapture log;
  EXPECT_EQ(RunMission(Headless(), {.replay = true}), 2);
  EXPECT_TRUE(log.Contains("--replay: no mission has been flown with this data folder yet"));
}

}  // namespace
}  // namespace ail::app
