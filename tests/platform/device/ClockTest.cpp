// The UTC tick clock and its test source.
#include "platform/device/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ail {
namespace {

TEST(Clock, TicksCountFromYearOne) {
  using namespace std::chrono;
  // The calendar supplies the day count, 719,162, so the constant is checked against an
  // independent source.
  const int64_t days = (sys_days(year(1970) / January / 1) - sys_days(year(1) / January / 1)).count();
  EXPECT_EQ(kUnixEpochTicks, days * kTicksPerDay);
  // That makes ten million ticks a second, or 100 ns each.
  EXPECT_EQ(kTicksPerMinute, 600'000'000);
  EXPECT_EQ(5 * kTicksPerMinute, 3'000'000'000);

  const int64_t y2024 = kUnixEpochTicks + (sys_days(year(2024) / January / 1) - sys_days(year(1970) / January / 1)).count() * kTicksPerDay;
  const int64_t y2200 = kUnixEpochTicks + (sys_days(year(2200) / January / 1) - sys_days(year(1970) / January / 1)).count() * kTicksPerDay;
  const int64_t now = UtcNowTicks();
  EXPECT_GT(now, y2024);
  EXPECT_LT(now, y2200);
}

TEST(Clock, TestsCanMoveTimeAndGiveItBack) {
  int64_t fake = 1000 * kTicksPerDay;
  // The lambda holds a reference, so changing fake moves the clock. ResetClock must run before
  // fake goes out of scope.
  SetClockForTests([&] { return fake; });
  EXPECT_EQ(UtcNowTicks(), 1000 * kTicksPerDay);
  fake += 5 * kTicksPerMinute;
  EXPECT_EQ(UtcNowTicks(), 1000 * kTicksPerDay + 3'000'000'000);
  ResetClock();
  // Day 1000 lies far below the epoch, so this passes only with the real clock back.
  EXPECT_GT(UtcNowTicks(), kUnixEpochTicks);
}

}  // namespace
}  // namespace ail
