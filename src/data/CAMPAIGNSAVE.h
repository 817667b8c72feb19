#pragma once
// Mission states of one campaign in the save.
#include <cstdint>
#include <vector>

namespace ail {

struct CAMPAIGNSAVE {
  std::vector<int32_t> missionState;  // per mission: -1 locked, 0 open, 1 completed

  bool operator==(const CAMPAIGNSAVE&) const = default;
};

}  // namespace ail
