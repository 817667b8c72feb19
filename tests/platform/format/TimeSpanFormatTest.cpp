// Durations as clocks.
#include "platform/format/TimeSpanFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace ail {
namespace {

// Checks three ways of writing a tick count as a clock, at 10,000,000 ticks a second. They differ
// in whether hours wrap at a day, run on, or carry into a day count with a fraction.
constexpr int64_t kSecond = 10'000'000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;

TEST(TimeSpanFormat, ClocksOfAllThreeKinds) {
  // 100 hours are 4 days and 4 hours, hence 04, 100 and 4.04. The first two forms sign each
  // nonzero part, the span only its front. One tick short of a second still shows 00, so seconds
  // are cut, not rounded.
  const struct {
    int64_t ticks;
    const char* hoursOfDay;
    const char* totalHours;
    const char* span;
  } cases[] = {
      {0, "00:00:00", "00:00:00", "00:00:00"},
      {5 * kMinute, "00:05:00", "00:05:00", "00:05:00"},
      {kDay + kHour + 2 * kMinute + 3 * kSecond, "01:02:03", "25:02:03", "1.01:02:03"},
      {100 * kHour + 5 * kMinute + kSecond / 2, "04:05:00", "100:05:00", "4.04:05:00.5000000"},
      {-(5 * kMinute + 30 * kSecond), "00:-05:-30", "00:-05:-30", "-00:05:30"},  // just overdue
      {-(2 * kHour), "-02:00:00", "-02:00:00", "-02:00:00"},
      {kSecond - 1, "00:00:00", "00:00:00", "00:00:00.9999999"},
      {10000 * kDay, "00:00:00", "240000:00:00", "10000.00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatHoursOfDay(c.ticks), c.hoursOfDay) << c.ticks;
    EXPECT_EQ(FormatTotalHours(c.ticks), c.totalHours) << c.ticks;
    EXPECT_EQ(FormatTimeSpan(c.ticks), c.span) << c.ticks;
  }
  EXPECT_EQ(FormatTimeSpan(std::numeric_limits<int64_t>::min()), "-10675199.02:48:05.4775808");
  EXPECT_EQ(FormatTimeSpan(std::numeric_limits<int64_t>::max()), "10675199.02:48:05.4775807");
}

}  // namespace
}  // namespace ail
