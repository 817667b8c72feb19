#pragma once
// The wall clock the game's real-time timers use (fuel refill, deliveries, upgrade stages): UTC
// instants in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian), durations in ticks.
// Tests replace the source to move time at will.
#include <cstdint>
#include <functional>

namespace ail {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;  // 600,000,000
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
// 1970-01-01 00:00:00 UTC in ticks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t UtcNowTicks();

// Makes UtcNowTicks return source(); ResetClock goes back to the system clock.
void SetClockForTests(std::function<int64_t()> source);
void ResetClock();

}  // namespace ail
