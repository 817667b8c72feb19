#pragma once
// A diamond reward for campaign progress: due when campaign `gameMode` has missionID + 1
// completed missions.
#include <cstdint>

namespace ail {

struct GOLDREWARD {
  int32_t gameMode = 0;
  int32_t missionID = 0;
  int32_t percent = 0;  // progress figure shown with the reward
  int32_t gold = 0;     // diamonds credited
};

}  // namespace ail
