#pragma once
// Fuel regenerates in real time: one unit every GameData::fuelTicks, up to GameData::maxFuel. The
// menu and the mission scene both run this clock (their labels differ, the rule does not).
#include <cstdint>

#include "data/GAMESAVE.h"

namespace ail {

struct FuelClockReading {
  int64_t overdue = 0;   // ticks since the next unit fell due (negative: the wait left)
  bool changed = false;  // fuel or its due time moved: the save needs writing
};

// Credits the units due by `now` (UTC ticks) to `save`. A due time more than one period ahead can
// only come from a clock that was set back: the next unit is then one period away.
FuelClockReading RunFuelClock(GAMESAVE& save, int64_t now);

}  // namespace ail
