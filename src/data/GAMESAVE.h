#pragma once
// The player's persisted progress. Fields in stream order: the save stream carries these names,
// types and order, so none may change. Money in whole units, instants in 100 ns ticks since
// year 1 (UTC).
#include <cstdint>
#include <vector>

#include "data/CAMPAIGNSAVE.h"
#include "data/PLANESAVE.h"

namespace ail {

struct GAMESAVE {
  int64_t funds = 0;
  int64_t diamonds = 0;
  int32_t fuel = 0;                        // 0 to GameData::maxFuel
  int64_t fuelTime = 0;                    // instant the next fuel unit is due
  std::vector<PLANESAVE> planeSave;        // per aircraft number; 50 entries, 0 to 13 used
  std::vector<CAMPAIGNSAVE> campaignSave;  // per campaign; 10 entries, 0 to 2 used
  std::vector<int32_t> sceneUnlock;        // per theatre: 1 unlocked, 0 locked; 20 entries, 0 to 5 used
  bool isAds = false;
  int64_t planeKills = 0;
  int64_t shipKills = 0;
  int64_t carKills = 0;                    // road and rail vehicles
  int64_t buildingKills = 0;
  int64_t totalDeath = 0;
  int64_t missionStarts = 0;
  int64_t missionCompletes = 0;
  int64_t missionFails = 0;
  int64_t maxSurvivalWaves = 0;
  int64_t maxSurvivalKills = 0;
  int64_t totalSurvivalWaves = 0;
  int64_t totalSurvivalKills = 0;
  double totalPlayTime = 0.0;              // seconds of mission time
  double totalDistance = 0.0;              // kilometres
  int64_t totalFundsEarned = 0;
  int64_t totalFundsBuy = 0;
  int64_t totalFundsSpent = 0;
  int64_t totalGoldEarned = 0;
  int64_t totalGoldBuy = 0;
  int64_t totalGoldSpent = 0;
  float totalPercent = 0.0f;               // overall campaign progress, 0 to 100

  bool operator==(const GAMESAVE&) const = default;
};

}  // namespace ail
