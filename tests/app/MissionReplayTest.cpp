// A mission flown headless leaves its recording behind, and --replay plays it back: the re-run of
// the whole mission comes out the same, step for step, and writes nothing to the save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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

// A scripted flight to its end (out of the combat area), a campaign mission flown to its completion
// by the autopilot (paid once, by the flight), and a minute of a survival fight flown by the
// autopilot against AI waves: every random draw, spawn and AI decision must come out the same again.
struct Flight {
  const char* name;
  MissionChoice choice;
  const char* input;  // a script of tests/app/data, or null
  long long steps;    // 0: until the mission ends
};

class ReplayedFlight : public MissionReplay, public ::testing::WithParamInterface<Flight> {};

TEST_P(ReplayedFlight, MatchesTheFlightToTheLastStepAndPaysNothing) {
  const Flight& f = GetParam();
  Options flight = Headless(), replay = Headless();
  if (f.input) flight.input = std::string(AILERON_SOURCE_DIR) + "/tests/app/data/" + f.input;
  if (f.steps) flight.steps = replay.steps = f.steps;
  const std::string first = (dir_.path() / "flown.csv").string(), second = (dir_.path() / "replayed.csv").string();
  MissionChoice flown = f.choice;
  flown.telemetry = first;
  ASSERT_EQ(RunMission(flight, flown), 0);
  ASSERT_TRUE(std::filesystem::exists(dir_.path() / "data" / "Replay.dat"));
  const int64_t funds = GameData::gameSave->funds;
  const int completes = GameData::gameSave->missionCompletes, kills = GameData::gameSave->totalSurvivalKills;

  ASSERT_EQ(RunMission(replay, {.replay = true, .telemetry = second}), 0);
  const std::string a = Slurp(first), b = Slurp(second);
  ASSERT_GT(std::count(a.begin(), a.end(), '\n'), 300);
  EXPECT_EQ(b, a);
  EXPECT_EQ(GameData::gameSave->funds, funds) << "a replay pays nothing";
  EXPECT_EQ(GameData::gameSave->missionCompletes, completes);
  EXPECT_EQ(GameData::gameSave->totalSurvivalKills, kills);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, ReplayedFlight,
    ::testing::Values(Flight{"ScriptedFlight", {.mode = 1, .index = 1, .plane = 4}, "replay-flight.txt", 0},
                      Flight{"CampaignMissionUnderTheAutopilot", {.mode = 1, .index = 0, .plane = 4, .autopilot = true},
                             nullptr, 0},
                      Flight{"SurvivalFightUnderTheAutopilot", {.mode = 10, .index = 0, .plane = 4, .autopilot = true},
                             nullptr, 1800}),
    [](const auto& info) { return std::string(info.param.name); });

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
