/*
 * Reads the system clock as 100 ns ticks counted from year 1, unless a replacement source is set,
 * whose value is then returned unchanged.
 */
#include "platform/device/Clock.h"

#include <chrono>

namespace ail {

namespace {
std::function<int64_t()>& TestSource() {
  static std::function<int64_t()> source;
  return source;
}
}  // namespace

int64_t UtcNowTicks() {
  if (const auto& source = TestSource()) return source();
  // system_clock counts Unix time (UTC without leap seconds) since C++20.
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One second after the Unix epoch gives kUnixEpochTicks + 10,000,000.
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                               sinceEpoch)
                               .count();
}

void SetClockForTests(std::function<int64_t()> source) { TestSource() = std::move(source); }

void ResetClock() { TestSource() = nullptr; }

}  // namespace ail
