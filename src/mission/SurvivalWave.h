#pragma once
// One wave of a survival mission's table: which aircraft come, where, how strong and how keen.
#include <vector>

namespace ail {

struct SurvivalWave {
  int enemyCount = 0;
  std::vector<int> planeID;        // per aircraft: index into the controller's `airplanes`
  std::vector<int> transID;        // per aircraft: index into the mission's `enemyTrans`
  std::vector<float> planeSpec;    // per aircraft: all four specification values
  std::vector<float> ai_strenth;   // per aircraft: 0 patrol, -1 patrol with gunners, else chase
};

}  // namespace ail
