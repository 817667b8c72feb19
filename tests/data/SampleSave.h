/*
 * Builds one repeatable save whose list lengths come from the layout passed in, so the same code
 * serves current and old saves. Values are computed from indices, which lets tests call it again
 * for the expected result instead of keeping a copy.
 */
#pragma once
// A save in which every field has its own value, so a swapped, dropped or mistyped field shows.
// tests/data/peer/SavePeer.cs builds the same values on the .NET side.
#include "data/GAMESAVE.h"
#include "data/SaveLayout.h"

namespace ail::test {

inline GAMESAVE SampleSave(const SaveLayout& layout) {
  GAMESAVE s;
  s.funds = 1234567890123;
  s.diamonds = 4321;
  s.fuel = 7;
  s.fuelTime = 638000000000000000;
  s.isAds = false;
  // The eighteen fields get 101 to 118 in list order, so two swapped fields differ.
  int64_t counter = 101;
  for (int64_t* field : {&s.planeKills, &s.shipKills, &s.carKills, &s.buildingKills, &s.totalDeath, &s.missionStarts,
                         &s.missionCompletes, &s.missionFails, &s.maxSurvivalWaves, &s.maxSurvivalKills,
                         &s.totalSurvivalWaves, &s.totalSurvivalKills, &s.totalFundsEarned, &s.totalFundsBuy,
                         &s.totalFundsSpent, &s.totalGoldEarned, &s.totalGoldBuy, &s.totalGoldSpent})
    *field = counter++;
  s.totalPlayTime = 3600.25;
  s.totalDistance = 987.5;
  s.totalPercent = 42.5f;
  for (int i = 0; i < static_cast<int>(layout.planes); ++i) {
    PLANESAVE p;
    // Aircraft 2 has state 2 and so a finish time ending in 2; aircraft 0 and 1 get 0.
    p.state = i % 3;
    p.finishTime = p.state == 2 ? 638000000000000000 + i : 0;
    for (int j = 0; j < 4; ++j) {
      p.upgradeState.push_back((i + j) % 4 == 0 ? 2 : 0);
      p.upgradeStage.push_back((i + j) % 6);
      p.upgradeTime.push_back(p.upgradeState.back() == 2 ? 638000000000001000 + i * 4 + j : 0);
    }
    s.planeSave.push_back(p);
  }
  for (int c = 0; c < static_cast<int>(layout.campaigns); ++c) {
    CAMPAIGNSAVE campaign;
    // Cycles through -1, 0 and 1. Campaign 0 starts at -1, which the migration test relies on.
    for (int m = 0; m < static_cast<int>(SaveLayout::MissionsOf(c)); ++m) campaign.missionState.push_back((c + m) % 3 - 1);
    s.campaignSave.push_back(campaign);
  }
  for (int k = 0; k < static_cast<int>(layout.theatres); ++k) s.sceneUnlock.push_back(k % 2 == 0 ? 1 : 0);
  return s;
}

}  // namespace ail::test
