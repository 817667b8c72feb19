#pragma once
// The two counters every simulation benchmark reports, so figures compare from run to run.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace ail::bench {

inline void ReportSteps(benchmark::State& state, int64_t steps, long long allocations) {
  state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(steps, 1));
}

}  // namespace ail::bench
