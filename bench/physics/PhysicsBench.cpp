// 200 dynamic bodies over a height field with 2000 ray casts per step: physics steps per second on
// one core, and heap allocations per step once the scene has settled into steady motion.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "StepCounters.h"
#include "platform/core/Engine.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"

namespace {

std::atomic<long> gAllocations{0};
bool gTrap = false;

void* BulletAlloc(size_t size) {
  if (std::getenv("BENCH_TRAP_ALLOC") && gTrap) std::abort();
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void BulletFree(void* p) { std::free(p); }

}  // namespace

// Every allocation counts: the C++ heap and Bullet's own allocator.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
  if (std::getenv("BENCH_TRAP_ALLOC") && gTrap) std::abort();
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace ail {
namespace {

constexpr int kBodies = 200;
constexpr int kRays = 2000;
constexpr int kSamples = 129;         // per side
constexpr float kTerrainSize = 512.0f;  // m

struct Scene {
  Engine engine;
  PhysicsWorld* world = engine.AddSystem(std::make_unique<PhysicsWorld>());
  std::vector<Rigidbody*> bodies;
  std::vector<glm::vec3> rayOrigins;

  Scene() {
    auto grid = std::make_shared<HeightField>();
    grid->columns = grid->rows = kSamples;
    grid->size = {kTerrainSize, kTerrainSize};
    for (int z = 0; z < kSamples; ++z)
      for (int x = 0; x < kSamples; ++x) grid->heights.push_back(6.0f * std::sin(x * 0.11f) * std::cos(z * 0.07f));
    GameObject* ground = engine.CreateObject("Ground");
    ground->SetLayer(9);
    ground->transform().SetPosition({-kTerrainSize / 2, 0, -kTerrainSize / 2});
    ground->AddComponent<TerrainCollider>()->terrainData = grid;
    ground->GetComponent<TerrainCollider>()->RefreshShape();
    Random r(11);
    for (int i = 0; i < kBodies; ++i) {
      GameObject* o = engine.CreateObject("Body");
      o->transform().SetPosition({r.Range(-200.0f, 200.0f), r.Range(10.0f, 60.0f), r.Range(-200.0f, 200.0f)});
      if (i % 2) o->AddComponent<BoxCollider>()->size = {1.5f, 1.0f, 3.0f};
      else o->AddComponent<SphereCollider>()->radius = 0.8f;
      o->GetComponent<Collider>()->RefreshShape();
      Rigidbody* rb = o->AddComponent<Rigidbody>();
      rb->SetMass(r.Range(50.0f, 500.0f));
      rb->SetDrag(0.1f);
      bodies.push_back(rb);
    }
    for (int i = 0; i < kRays; ++i) rayOrigins.push_back({r.Range(-250.0f, 250.0f), 100.0f, r.Range(-250.0f, 250.0f)});
  }

  // One game step: every body is pushed (the bodies never settle to sleep), then the rays.
  void Step(uint64_t n) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      const float phase = static_cast<float>(n + i) * 0.05f;
      bodies[i]->AddForce({6.0f * std::sin(phase), 0.0f, 6.0f * std::cos(phase)}, ForceMode::Acceleration);
    }
    RaycastHit hit;
    int hits = 0;
    for (const glm::vec3& o : rayOrigins) hits += world->Raycast(o, {0, -1, 0}, 200.0f, hit, 1u << 9 | 1u << 0);
    benchmark::DoNotOptimize(hits);
    engine.Step();
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  btAlignedAllocSetCustom(&BulletAlloc, &BulletFree);
  Scene scene;
  uint64_t n = 0;
  for (int i = 0; i < 900; ++i) scene.Step(n++);  // settle: landings, pairs, buffers grown
  const long before = gAllocations.load();
  gTrap = true;
  uint64_t steps = 0;
  for (auto _ : state) {
    scene.Step(n++);
    ++steps;
  }
  gTrap = false;
  const long allocations = gAllocations.load() - before;
  bench::ReportSteps(state, static_cast<int64_t>(steps), allocations);
  state.counters["bodies_in_world"] = static_cast<double>(scene.world->bodyCount());
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The frame phase alone for the same 200 bodies in motion, all smoothed (argument: 1 interpolate,
// 2 extrapolate): display poses set before the frame hooks and put back after them, paused
// mid-step so every frame does the whole work and no step runs.
void BM_SmoothedFrame(benchmark::State& state) {
  btAlignedAllocSetCustom(&BulletAlloc, &BulletFree);
  Scene scene;
  for (Rigidbody* rb : scene.bodies) rb->SetInterpolation(static_cast<BodyInterpolation>(state.range(0)));
  uint64_t n = 0;
  for (int i = 0; i < 900; ++i) scene.Step(n++);
  for (int i = 0; i < 7; ++i) scene.engine.RunFrame(1.0f / 150);  // 0.4 of a step past the last one
  scene.engine.time().timeScale = 0.0f;
  const long before = gAllocations.load();
  gTrap = true;
  int64_t frames = 0;
  for (auto _ : state) {
    scene.engine.RunFrame(1.0f / 150);
    ++frames;
  }
  gTrap = false;
  const long allocations = gAllocations.load() - before;
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(frames, 1));
  state.counters["step_fraction"] = scene.engine.time().stepFraction;
}
BENCHMARK(BM_SmoothedFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ail
