/*
 * Turns the save's running totals into reports to the games service. Nothing is stored here about
 * what was sent before, so a condition once met is reported again on later calls. The results are
 * matched to the two tables by position alone.
 */
#include "host/Achievements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ail {

// The order must match `met` in ReportAchievementLeaderboard; a row moved here alone would report
// the wrong achievement.
const std::array<GamesServiceEntry, 11> kAchievements = {{
    {"campaign_0", "Training campaign completed"},
    {"campaign_1", "Campaign 1 completed"},
    {"campaign_2", "Campaign 2 completed"},
    {"kills_1", "1 aircraft shot down"},
    {"kills_10", "10 aircraft shot down"},
    {"kills_100", "100 aircraft shot down"},
    {"kills_1000", "1000 aircraft shot down"},
    {"missions_1", "1 mission completed"},
    {"missions_10", "10 missions completed"},
    {"missions_100", "100 missions completed"},
    {"missions_500", "500 missions completed"},
}};

// Row for row the same order as `scores` below.
const std::array<GamesServiceEntry, 4> kLeaderboards = {{
    {"missions", "Missions completed"},
    {"kills", "Aircraft shot down"},
    {"survival", "Best survival kills"},
    {"distance", "Distance flown (km)"},
}};

namespace {

bool CampaignCompleted(const GAMESAVE& save, size_t campaign) {
  if (campaign >= save.campaignSave.size()) return false;
  const std::vector<int32_t>& states = save.campaignSave[campaign].missionState;
  // all_of is true for an empty list, so a campaign without missions is ruled out first. States 1,
  // 1, 0 do not count as completed.
  return !states.empty() && std::all_of(states.begin(), states.end(), [](int32_t s) { return s == 1; });
}

// The distance in whole kilometres; a value no integer holds counts as nothing flown.
int64_t WholeKilometres(double km) {
  if (!std::isfinite(km) || km < 0) return 0;
  // The largest int64_t is about 9.22e18, and casting a double beyond it is undefined, so large
  // values stop here. Below that the fraction is cut: 12.9 gives 12.
  if (km >= 9.2e18) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(km);
}

}  // namespace

void ReportAchievementLeaderboard(const GAMESAVE& save, GamesService& service) {
  if (!service.signedIn()) return;
  // The thresholds build on each other: 150 kills meet the rows for 1, 10 and 100 together.
  const bool met[11] = {
      CampaignCompleted(save, 0),     CampaignCompleted(save, 1),     CampaignCompleted(save, 2),
      save.planeKills >= 1,           save.planeKills >= 10,          save.planeKills >= 100,
      save.planeKills >= 1000,        save.missionCompletes >= 1,     save.missionCompletes >= 10,
      save.missionCompletes >= 100,   save.missionCompletes >= 500,
  };
  for (size_t i = 0; i < kAchievements.size(); ++i)
    if (met[i]) service.ReportProgress(kAchievements[i].id, 100.0);
  const int64_t scores[4] = {save.missionCompletes, save.planeKills, save.maxSurvivalKills,
                             WholeKilometres(save.totalDistance)};
  for (size_t i = 0; i < kLeaderboards.size(); ++i) service.ReportScore(kLeaderboards[i].id, scores[i]);
}

}  // namespace ail
