#pragma once
// Durations in ticks of 100 ns shown as clocks. Each part is formatted "D2", so a negative span
// shows negative parts (five and a half minutes late is "00:-05:-30"), as an overdue count-down does.
#include <cstdint>
#include <string>

namespace ail {

// Hours of the day part (0..23), minutes and seconds: "hh:mm:ss". One day and one hour shows "01:00:00".
std::string FormatHoursOfDay(int64_t ticks);
// Whole hours (any number, at least two digits), minutes and seconds: 25 h shows "25:00:00".
std::string FormatTotalHours(int64_t ticks);
// The standard duration text "[-][d.]hh:mm:ss[.fffffff]": days only when there are any, the
// fraction of a second only when it is not zero.
std::string FormatTimeSpan(int64_t ticks);

}  // namespace ail
