#pragma once
// The hangar's waits: what finishing a running delivery or upgrade stage costs in diamonds, and
// keeping a wait within its length when the clock goes back. (Power values: MissionHandOver.h.)
#include <cstdint>

namespace ail::hangar {

// Diamonds that end a wait of `remaining` ticks at once: trunc(2 x minutes^0.33) in single
// precision, at least 1. One minute costs 2, 59 seconds 1, a day 22.
int64_t FinishCost(int64_t remaining);

// Brings a due instant back within `duration` of `now`; true when it moved. A clock set back (by
// the player, or a device that lost its time) would otherwise stretch a delivery or a stage
// beyond its catalogue length and make finishing it dearer.
bool ClampDue(int64_t& due, int64_t now, int64_t duration);

}  // namespace ail::hangar
