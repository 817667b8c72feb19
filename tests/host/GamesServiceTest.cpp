// The local games service: best scores and progress kept in its file, a bad file kept aside, and
// the game's report from the save's counters.
#include <gtest/gtest.h>

#include "data/GAMESAVE.h"
#include "data/SampleSave.h"
#include "host/Achievements.h"
#include "host/LocalGamesService.h"
#include "platform/core/Log.h"
#include "platform/device/TempDir.h"

namespace ail::test {
namespace {

// Reports scores and progress to a file-backed games service and reads the results back, often
// through a second service opened on the same directory, so that what counts is what reached the
// file. A temporary directory per test or case keeps the records apart. The last test goes one
// level up and feeds the service from a save's counters.
TEST(LocalGamesService, KeepsTheBestScoreAndHighestProgressAcrossRuns) {
  TempDir dir;
  {
    // The inner scope ends the first service before the second opens, so the two never hold the
    // file at once.
    LocalGamesService service(dir.path());
    EXPECT_TRUE(service.signedIn());
    for (int64_t score : {5, 9, 3}) service.ReportScore("kills", score);
    service.ReportProgress("kills_10", 50);
    service.ReportProgress("kills_10", 30);
    LogCapture log;
    // Progress out of range is refused, not clamped: the record stays at 50 and does not become
    // 100.
    service.ReportProgress("kills_10", 150);
    EXPECT_TRUE(log.Contains("progress 150 is not 0 to 100"));
  }
  LocalGamesService reopened(dir.path());
  EXPECT_EQ(reopened.record().bestScores, (decltype(GamesRecord::bestScores){{"kills", 9}}));
  EXPECT_EQ(reopened.record().achievements, (decltype(GamesRecord::achievements){{"kills_10", 50.0}}));
}

TEST(LocalGamesService, ABadFileIsReportedAndKeptAsideAndTheServiceStartsEmpty) {
  // The later cases are valid JSON with one thing wrong each: a missing section, progress above
  // 100, a fractional score, a score of 2^64 - 1 that no int64_t can hold, and an unknown key.
  const char* cases[] = {
      "",
      "not json",
      "[]",
      R"({"user": "local", "achievements": {}})",
      R"({"user": "local", "achievements": {"kills_1": 150}, "leaderboards": {}})",
      R"({"user": "local", "achievements": {}, "leaderboards": {"kills": 1.5}})",
      R"({"user": "local", "achievements": {}, "leaderboards": {"kills": 18446744073709551615}})",
      R"({"user": "local", "achievements": {}, "leaderboards": {}, "extra": 1})",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    TempDir dir;
    WriteRaw(dir / "games.json", text);
    LogCapture log;
    LocalGamesService service(dir.path());
    EXPECT_TRUE(log.Contains("kept aside as")) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(ReadRaw(dir / "games.json.bad"), text) << "the bad file is kept as it was";
    EXPECT_TRUE(service.record().bestScores.empty());
    service.ReportScore("kills", 4);
    EXPECT_EQ(LocalGamesService(dir.path()).record().bestScores.at("kills"), 4) << "a fresh file replaces it";
  }
}

TEST(LocalGamesService, TheGamesReportUnlocksWhatTheCountersReachAndPostsFourScores) {
  TempDir dir;
  LocalGamesService service(dir.path());
  GAMESAVE save = SampleSave(kCurrentLayout);
  save.planeKills = 10;
  save.missionCompletes = 1;
  save.maxSurvivalKills = 7;
  // The distance is posted as a whole number with the fraction dropped, so 12.9 gives 12 and not
  // 13.
  save.totalDistance = 12.9;
  // Mission states are cleared first so that the sample's own progress cannot unlock a campaign.
  // Campaign 0 is then completed, and campaign 1 is left one mission short.
  for (auto& campaign : save.campaignSave) campaign.missionState.assign(campaign.missionState.size(), 0);
  save.campaignSave[0].missionState.assign(save.campaignSave[0].missionState.size(), 1);
  save.campaignSave[1].missionState.assign(save.campaignSave[1].missionState.size(), 1);
  save.campaignSave[1].missionState.back() = 0;  // one mission short

  ReportAchievementLeaderboard(save, service);
  // The whole map is compared, so an entry for the unfinished campaign 1 would fail the test. Ten
  // kills unlock both kills_1 and kills_10.
  EXPECT_EQ(service.record().achievements,
            (decltype(GamesRecord::achievements){{"campaign_0", 100}, {"kills_1", 100}, {"kills_10", 100}, {"missions_1", 100}}));
  EXPECT_EQ(service.record().bestScores,
            (decltype(GamesRecord::bestScores){{"missions", 1}, {"kills", 10}, {"survival", 7}, {"distance", 12}}));
}

}  // namespace
}  // namespace ail::test
