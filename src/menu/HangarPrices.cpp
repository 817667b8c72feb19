/*
 * Works out the diamond price of ending a wait and cuts back waits that have grown too long.
 */
#include "menu/HangarPrices.h"

#include <algorithm>
#include <cmath>

#include "platform/device/Clock.h"

namespace ail::hangar {

int64_t FinishCost(int64_t remaining) {
  const auto minutes = static_cast<float>(static_cast<double>(remaining) / kTicksPerMinute);
  // A wait already over counts as 0 minutes and costs 1.
  const float cost = 2.0f * std::pow(std::max(minutes, 0.0f), 0.33f);
  return std::max<int64_t>(1, static_cast<int64_t>(cost));
}

bool ClampDue(int64_t& due, int64_t now, int64_t duration) {
  if (due - now <= duration) return false;
  due = now + duration;
  return true;
}

}  // namespace ail::hangar
