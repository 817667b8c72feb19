#pragma once
// Catalogue entry of one campaign mission.
#include <cstdint>
#include <string>
#include <vector>

namespace ail {

struct MISSIONDATA {
  std::string descript;               // briefing, filled in by the menu's text tables
  std::vector<int32_t> hangerPlanes;  // aircraft numbers allowed, in hangar paging order
  int64_t rewardFund = 0;
  float bonusMul = 0.0f;              // bonus = bonusMul * rewardFund * health left / full health
  int32_t fuel = 0;                   // fuel needed on hand to start
  int32_t unlockGold = 0;             // diamonds that open the mission early
  int32_t sec_weapon = 0;             // secondary-weapon code for the mission scene
  float PV = 0.0f;                    // power value the aircraft should reach
};

}  // namespace ail
