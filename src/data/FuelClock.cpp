#include "data/FuelClock.h"

#include <algorithm>

#include "data/GameData.h"

namespace ail {

FuelClockReading RunFuelClock(GAMESAVE& save, int64_t now) {
  FuelClockReading r;
  const int64_t period = GameData::fuelTicks;
  if (period <= 0) return r;
  if (save.fuelTime - now > period) {
    save.fuelTime = now + period;
    r.changed = true;
  }
  r.overdue = now - save.fuelTime;
  if (r.overdue <= 0) return r;
  const int64_t n = r.overdue / period;
  // Units beyond the tank are clamped below; capping first keeps years of missed periods in range.
  save.fuel = static_cast<int32_t>(std::min<int64_t>(int64_t{save.fuel} + n + 1, int64_t{GameData::maxFuel} + 1));
  save.fuelTime = now + period - (r.overdue - n * period);
  if (save.fuel > GameData::maxFuel) {
    save.fuel = GameData::maxFuel;
    save.fuelTime = now + period;
  }
  r.changed = true;
  return r;
}

}  // namespace ail
