// The survival mission late in its table, headless, every AI active: the test field's run (see
// support/SurvivalField.h) from wave 26 on, so every wave is four chasers, against the player's
// aircraft (unkillable, flown by the chase behaviour), with four light guns and two flak batteries
// firing at it and flak bursting over the field. Physics steps per second on one core and heap
// allocations per step. A new wave is copied from its templates when the last one is shot down,
// and a shot-down aircraft makes its wreck and death effects: those steps are counted apart
// (`events`, `event_allocs`); the rest (`allocs_per_step`) must not allocate. The first 3000 steps
// run untimed, so the bullet and effect pools have grown to what the fight needs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "AllocationCounter.h"
#include "StepCounters.h"
#include "SurvivalField.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

constexpr int kFirstWave = 25;  // completed waves: the 26th is the first of four aircraft
constexpr int kFighter = 2;
constexpr int kWarmSteps = 3000;

// A scratch data folder for the run's save and settings, removed at the end.
struct ScratchDir {
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "aileron-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

// Live aircraft of the current objective.
int Alive(const GameControl& gc) {
  const Objective* o = gc.currentObjective();
  int n = 0;
  if (o)
    for (const Ref<GameObject>& e : o->enemy)
      if (const GameObject* a = e.get(); a && !a->GetComponent<Target>()->isDead) ++n;
  return n;
}

void BM_SurvivalLateWaves(benchmark::State& state) {
  ScratchDir dir;
  survival_field::SurvivalField field(dir.path, kFighter);
  if (dir.path.empty() || !field.Start(kFirstWave)) {
    state.SkipWithError("the survival field did not start");
    return;
  }
  GameControl& gc = *field.control;
  for (int k = 0; k < kWarmSteps; ++k) field.Frame();
  const int wavesBefore = gc.wave;
  int64_t steps = 0;
  long long allocs = 0, eventAllocs = 0;
  int64_t events = 0;
  for (auto _ : state) {
    const int objective = gc.obj_index;
    const int alive = Alive(gc);
    const long long before = bench::allocations.load();
    field.Frame();
    const long long made = bench::allocations.load() - before;
    if (gc.obj_index != objective || Alive(gc) < alive) {  // a wave came in, or an aircraft died
      eventAllocs += made;
      ++events;
    } else {
      allocs += made;
    }
    ++steps;
  }
  bench::ReportSteps(state, steps, allocs);
  state.counters["event_allocs"] = static_cast<double>(eventAllocs);
  state.counters["events"] = static_cast<double>(events);
  state.counters["waves_cleared"] = static_cast<double>(gc.wave - wavesBefore);
  state.counters["kills"] = static_cast<double>(gc.planeKills);
}
BENCHMARK(BM_SurvivalLateWaves)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace
}  // namespace ail
