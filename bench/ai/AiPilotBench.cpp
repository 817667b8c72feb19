// A hundred AI aircraft in fifty duels, 2 km apart: each aircraft chases the other of its pair
// under its chase behaviour (break-aways, pursuit, level turns, skill limits), guns silent, so
// every step is behaviour, flight step, height probe and physics, over ground the probe sees.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "StepCounters.h"
#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "content/ContentLoader.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

constexpr int kPerSide = 50;
constexpr float kDuelSpacing = 2000;  // m

void BM_HundredAiAircraftChasing(benchmark::State& state) {
  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  engine.CreateObject("GameControl")->AddComponent<GameControl>()->gameState = 2;
  // Ground under the whole fight, so the height probe sees it (without it the height stays at 1
  // and the ground avoidance flies every aircraft).
  GameObject* ground = engine.CreateObject("Ground");
  ground->SetLayer(9);
  ground->transform().SetPosition({9000, -5, 4000});
  auto* slab = ground->AddComponent<BoxCollider>();
  slab->size = {40000, 10, 40000};
  slab->RefreshShape();
  std::vector<Ref<Airplane>> planes;
  for (int i = 0; i < 2 * kPerSide; ++i) {
    auto tree = engine.assets().Get<ObjectTemplate>("Planes/Plane" + std::to_string(i % 14));
    if (!tree) {
      state.SkipWithError(engine.assets().lastError().c_str());
      return;
    }
    // Pair `rank` on a 10 x 5 grid, its two aircraft 1500 m apart, facing each other 1500 m up.
    const int side = i / kPerSide, rank = i % kPerSide;
    const glm::vec3 at{(rank % 10) * kDuelSpacing, 1500.0f, (rank / 10) * kDuelSpacing + (side == 0 ? -750.0f : 750.0f)};
    GameObject* o = engine.Instantiate(*tree, at, Euler({0, side == 0 ? 0.0f : 180.0f, 0}));
    Airplane* plane = o->GetComponent<Airplane>();
    o->tag = side == 0 ? "AirG" : "AirR";
    plane->isAI = true;
    plane->isInvincible = true;
    plane->bullet = nullptr;
    plane->ai_state = ai_state::kChase;
    plane->ai_initSpeed = 80;
    plane->InitSpec();
    planes.push_back(plane);
  }
  for (int i = 0; i < 2 * kPerSide; ++i) planes[i]->enemy = &planes[(i + kPerSide) % (2 * kPerSide)]->gameObject();
  for (int k = 0; k < 300; ++k) engine.Step();  // past the first pass
  const long long before = bench::allocations.load();
  long long steps = 0;
  for (auto _ : state) {
    engine.Step();
    ++steps;
  }
  bench::ReportSteps(state, steps, bench::allocations.load() - before);
}
BENCHMARK(BM_HundredAiAircraftChasing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ail
