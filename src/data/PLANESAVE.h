#pragma once
// Progress of one aircraft in the save. Fields in stream order; the names are the stream's. A
// loaded save keeps whatever codes it holds, listed here or not.
#include <cstdint>
#include <vector>

namespace ail {

struct PLANESAVE {
  int32_t state = 0;                  // 0 not owned, 2 bought and in delivery, 1 owned and ready
  int64_t finishTime = 0;             // state 2: instant (ticks) the delivery completes; else 0
  std::vector<int32_t> upgradeState;  // [4] per specification value: 0 idle, 2 a stage in progress
  std::vector<int32_t> upgradeStage;  // [4] stages completed, 0 to 5
  std::vector<int64_t> upgradeTime;   // [4] upgradeState 2: instant (ticks) the stage completes; else 0

  bool operator==(const PLANESAVE&) const = default;
};

}  // namespace ail
