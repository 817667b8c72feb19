#pragma once
// One upgrade stage of an aircraft's specification value: paid in funds on a timer, or in
// diamonds at once.
#include <cstdint>

namespace ail {

struct UPGRADEDATA {
  int64_t priceFund = 0;     // 0 when the stage is paid in diamonds
  int64_t priceDiamond = 0;  // 0 when the stage is paid in funds
  int64_t time = 0;          // ticks; 0 completes at once
};

}  // namespace ail
