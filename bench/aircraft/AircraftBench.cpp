// A hundred aircraft, every one of the fourteen types, flying under constant controls: the cost of
// the flight step and the physics world per step, and whether the steady state allocates.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "AllocationCounter.h"
#include "StepCounters.h"
#include "aircraft/Airplane.h"
#include "content/ContentLoader.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

void BM_HundredAircraftFlying(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  engine.CreateObject("GameControl")->AddComponent<GameControl>()->gameState = 2;
  std::vector<Airplane*> planes;
  for (int i = 0; i < 100; ++i) {
    auto tree = engine.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(i % 14));
    if (!tree) {
      state.SkipWithError(engine.assets().lastError().c_str());
      return;
    }
    // A loose formation, 200 m apart, 800 m up: nobody collides.
    glm::vec3 at{(i % 10) * 200.0f, 800.0f, (i / 10) * 200.0f};
    Airplane* plane = engine.Instantiate(*tree, at, glm::quat(1, 0, 0, 0))->GetComponent<Airplane>();
    plane->isAI = true;
    plane->ai_state = -1;  // no behaviour: the controls below stay
    plane->InitSpec();
    planes.push_back(plane);
  }
  engine.Step();  // scene start: gear up, cruise speed
  for (Airplane* plane : planes) {
    plane->throttle = 0.8f;
    plane->joystick = {0.1f, -0.05f, 0};
  }
  for (int k = 0; k < 30; ++k) engine.Step();
  const long long before = bench::allocations.load();
  long long steps = 0;
  for (auto _ : state) {
    engine.Step();
    ++steps;
  }
  bench::ReportSteps(state, steps, bench::allocations.load() - before);
}
BENCHMARK(BM_HundredAircraftFlying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ail
