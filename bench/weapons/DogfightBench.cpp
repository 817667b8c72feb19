// A dogfight load without pilots, on the scene of support/Dogfight.h: 32 aircraft on a ring over
// rolling terrain, each diving at the centre with one gun firing continuously (some 200 bullets
// alive, most ending in the ground with an impact puff). Physics steps per second on one core, and
// heap allocations per step. Every 180 steps the aircraft are put back on the ring, outside the
// timing. Two such rounds run untimed first so that the bullet and effect pools have grown to what
// the fight needs (`warmup_allocs`); the timed steps then show the steady state.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Dogfight.h"
#include "StepCounters.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bullet.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

constexpr int kAircraft = 32;
constexpr float kRing = 700;      // m from the centre
constexpr float kDive = 20;       // degrees nose down: the bullets reach the ground inside their range
constexpr float kSpeed = 80;      // m/s
constexpr int kResetSteps = 180;  // before any aircraft reaches the ground or the centre
constexpr int kWarmRounds = 2;    // the pools' last growth comes early in the second round

// The ring of divers on the shared dogfight scene.
struct RingFight {
  dogfight::Dogfight fight;
  Engine& engine = fight.engine;
  int sinceReset = 0;

  RingFight() {
    for (int k = 0; k < kAircraft; ++k) {
      Airplane* a = fight.AddAircraft(k % 14);
      if (!a) continue;
      a->isInvincible = true;  // hits are taken (sound, camera, counters) but nobody leaves the fight
      a->Gun.resize(1);
      a->gunCount = {0};
    }
    Reset();
  }

  void Reset() {
    for (size_t k = 0; k < fight.planes.size(); ++k) {
      Airplane* a = fight.planes[k].get();
      if (!a) continue;
      float heading = 360.0f * static_cast<float>(k) / kAircraft;
      glm::vec3 at = Euler({0, heading, 0}) * glm::vec3(0, 0, -kRing);
      at.y = dogfight::kAltitude + 5.0f * static_cast<float>(k % 4);
      a->transform().SetPositionAndRotation(at, Euler({kDive, heading, 0}));
      a->SetGearUp();
      a->gunOn = true;
      a->throttle = 0.7f;
      if (Rigidbody* rb = a->body()) {
        rb->SetVelocity(kSpeed * a->transform().forward());
        rb->SetAngularVelocity(glm::vec3(0.0f));
      }
    }
    sinceReset = 0;
  }
};

void BM_DogfightGuns(benchmark::State& state) {
  RingFight d;
  long long warmup = 0;  // allocations in the untimed steps
  auto warmStep = [&] {
    long long before = bench::allocations.load();
    d.engine.Step();
    warmup += bench::allocations.load() - before;
  };
  for (int k = 0; k < kResetSteps / 2; ++k) warmStep();  // fill the air with bullets
  d.Reset();
  for (int k = 0; k < kWarmRounds * kResetSteps; ++k) {
    warmStep();
    if (++d.sinceReset == kResetSteps) d.Reset();
  }
  int64_t steps = 0;
  long long allocs = 0;
  size_t bulletsSeen = 0;
  for (auto _ : state) {
    if (d.sinceReset == kResetSteps) {
      state.PauseTiming();
      d.Reset();
      state.ResumeTiming();
    }
    long long before = bench::allocations.load();
    d.engine.Step();
    allocs += bench::allocations.load() - before;
    ++d.sinceReset;
    ++steps;
    if (steps % 64 == 0) {
      std::vector<Bullet*> bullets;
      d.engine.FindObjectsOfType(bullets);
      bulletsSeen = std::max(bulletsSeen, bullets.size());
    }
  }
  bench::ReportSteps(state, steps, allocs);
  state.counters["bullets_alive"] = static_cast<double>(bulletsSeen);
  state.counters["warmup_allocs"] = static_cast<double>(warmup);
}
BENCHMARK(BM_DogfightGuns)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
}  // namespace ail
