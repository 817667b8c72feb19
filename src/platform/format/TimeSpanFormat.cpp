#include "platform/format/TimeSpanFormat.h"

#include <fmt/format.h>

#include "platform/format/NumberFormat.h"

namespace ail {

namespace {
constexpr int64_t kTicksPerSecond = 10'000'000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Parts truncate towards zero and carry the span's sign.
std::string Clock(int64_t hours, int64_t ticks) {
  return FormatNumber(hours, "D2") + ":" + FormatNumber(ticks / kTicksPerMinute % 60, "D2") + ":" +
         FormatNumber(ticks / kTicksPerSecond % 60, "D2");
}
}  // namespace

std::string FormatHoursOfDay(int64_t ticks) { return Clock(ticks / kTicksPerHour % 24, ticks); }

std::string FormatTotalHours(int64_t ticks) { return Clock(ticks / kTicksPerHour, ticks); }

std::string FormatTimeSpan(int64_t ticks) {
  // Work on the magnitude; the one span without a positive counterpart is int64 min.
  const uint64_t m = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
  const uint64_t perDay = static_cast<uint64_t>(kTicksPerDay);
  std::string out = ticks < 0 ? "-" : "";
  if (m >= perDay) out += fmt::format("{}.", m / perDay);
  out += fmt::format("{:02}:{:02}:{:02}", m / kTicksPerHour % 24, m / kTicksPerMinute % 60, m / kTicksPerSecond % 60);
  if (m % kTicksPerSecond != 0) out += fmt::format(".{:07}", m % kTicksPerSecond);
  return out;
}

}  // namespace ail
