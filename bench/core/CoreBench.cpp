// The engine core's own costs: stepping many behaviours, and building a template tree.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "StepCounters.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail {
namespace {

class Spinner : public Behaviour {
  AIL_COMPONENT(Spinner)
 public:
  float rate = 1.0f;
  Ref<GameObject> partner;
  void OnStep() override { transform().Rotate(glm::vec3(0.0f, rate, 0.0f)); }
};
AIL_REGISTER_COMPONENT(Spinner, Behaviour) {
  f.Add("rate", &Spinner::rate);
  f.Add("partner", &Spinner::partner);
}

void BM_StepThousandBehaviours(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 1000; ++i) engine.CreateObject("spinner")->AddComponent<Spinner>();
  // Run before the counter is read, so one-off work of the first step stays out of the allocations
  // per step.
  engine.Step();  // scene start
  const long long before = bench::allocations.load();
  long long steps = 0;
  for (auto _ : state) {
    engine.Step();
    ++steps;
  }
  bench::ReportSteps(state, steps, bench::allocations.load() - before);
}
BENCHMARK(BM_StepThousandBehaviours);

void BM_InstantiateFiftyObjectTree(benchmark::State& state) {
  ObjectTemplate tree;
  tree.name = "aircraft";
  for (int i = 0; i < 50; ++i) {
    TemplateNode node;
    node.name = "part" + std::to_string(i);
    // Node 0 needs its own case, as (0 - 1) / 3 truncates to 0 and would make it its own parent.
    // Nodes 1 to 3 hang from 0, 4 to 6 from 1, and 49 from 16.
    node.parent = i == 0 ? -1 : (i - 1) / 3;  // a bushy tree, like an aircraft's parts
    node.position = {static_cast<float>(i), 0, 0};
    // 7 shares no factor with 50, so each node is the partner of exactly one node: node 1 names 7,
    // later in the list, node 8 names 6, an earlier one.
    node.components.push_back({&Spinner::StaticType(), {{"rate", 2.0}, {"partner", {{"node", (i * 7) % 50}}}}});
    tree.nodes.push_back(std::move(node));
  }
  Engine engine;
  for (auto _ : state) {
    GameObject* root = engine.Instantiate(tree, glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    benchmark::DoNotOptimize(root);
    // Inside the timed loop, so the result covers this call as well as the build.
    engine.Destroy(root);
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_InstantiateFiftyObjectTree);

}  // namespace
}  // namespace ail
