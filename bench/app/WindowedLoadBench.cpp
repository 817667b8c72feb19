// The mission load as the player waits for it: scene 2 start to its first frame presented in a
// window (1280 x 720, the GL renderer: land, trees and sea meshes uploaded, shaders ready), for
// free flight in each theatre, and campaign 0's mission 1 on the test field (-1) as the reference.
// Needs a display (run it under xvfb-run). The menu runs first, as it does before any mission;
// "first_ms" is each mission's first load in the run, with its templates read from disk, and
// "first_cpu_ms" the processor time it took in all threads (the software renderer's too), which
// a loaded machine stretches less than the wall time; "first_scene_ms" is the part before the
// frame (the scene made), the rest the frame's (shaders built, meshes and textures uploaded).
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/MissionCommand.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace ail::app {
namespace {

constexpr int kMenuScene = 1, kMissionScene = 2;

Session* Shared(std::string& error) {
  static std::string failure;
  static std::unique_ptr<Session> session = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "aileron-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    Options o;
    o.dataDir = dir;
    auto s = Session::Open(o, true, failure);
    if (!s) return s;
    GameData::InitAndLoad();
    s->engine().LoadScene(kMenuScene);
    for (int k = 0; k < 30; ++k) s->RunWindowFrame(nullptr, true);
    return s;
  }();
  error = failure;
  return session.get();
}

void BM_TheatreLoadWindowed(benchmark::State& state) {
  std::string error;
  Session* session = Shared(error);
  if (!session) {
    state.SkipWithError(("no window: " + error).c_str());
    return;
  }
  const int theatre = static_cast<int>(state.range(0));
  const MissionChoice choice = theatre >= 0 ? MissionChoice{.mode = 20, .index = theatre} : MissionChoice{.mode = 0, .index = 1};
  double first = -1, firstCpu = -1, firstScene = -1;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    WriteMissionChoice(choice);
    session->engine().LoadScene(kMissionScene);
    const auto made = std::chrono::steady_clock::now();
    session->RunWindowFrame(nullptr, true);
    session->renderer().PresentPending();
    if (first < 0) {
      firstScene = std::chrono::duration<double, std::milli>(made - start).count();
      first = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      firstCpu = 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
    }
  }
  state.counters["first_ms"] = first;
  state.counters["first_cpu_ms"] = firstCpu;
  state.counters["first_scene_ms"] = firstScene;
}
BENCHMARK(BM_TheatreLoadWindowed)->DenseRange(-1, 5)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
}  // namespace ail::app
