#pragma once
// Catalogue entry of one aircraft. The four specification values, in index order: engine power,
// agility, durability, gun strength; the value in effect is spec[i] + plus[i] * upgradeStage[i].
#include <cstdint>
#include <vector>

#include "data/UPGRADEDATA.h"

namespace ail {

struct PLANEDATA {
  int64_t priceFund = 0;
  int64_t priceDiamond = 0;              // 0 for every aircraft
  int64_t time = 0;                      // delivery duration, ticks
  std::vector<float> spec;               // [4] base values
  std::vector<float> plus;               // [4] increase per completed stage
  std::vector<UPGRADEDATA> upgradeData;  // [5] stage 1 to 5 at index 0 to 4 (= stages completed)
};

}  // namespace ail
