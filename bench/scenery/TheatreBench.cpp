// A theatre's free flight in the shipped mission scene, headless (the renderer counts instead of
// drawing): the mission's load (scene 2 start to the end of its first frame: land, scenery, sky,
// aircraft) and the steady frame's CPU cost, with what the renderer was handed (draws, triangles)
// and the frame's allocations. The test field's waypoint mission is the reference without a theatre.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "app/MissionCommand.h"
#include "app/Session.h"
#include "data/GameData.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

AILERON_COUNT_ALLOCATIONS()

namespace ail::app {
namespace {

Session& Shared() {
  static std::unique_ptr<Session> session = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "aileron-bench-XXXXXX").string();
    if (!::mkdtemp(dir.data())) std::abort();
    Options o;
    o.headless = true;
    o.dataDir = dir;
    std::string error;
    auto s = Session::Open(o, false, error);
    if (!s) std::abort();
    GameData::InitAndLoad();
    return s;
  }();
  return *session;
}

// Theatres 0..5 in free flight; -1 the test field's waypoint mission, for reference.
void Start(Session& session, int theatre) {
  WriteMissionChoice(theatre >= 0 ? MissionChoice{.mode = 20, .index = theatre} : MissionChoice{.mode = 0, .index = 1});
  session.engine().LoadScene(2);
  session.RunHeadlessFrame();
}

void BM_TheatreLoad(benchmark::State& state) {
  Session& session = Shared();
  for (auto _ : state) Start(session, static_cast<int>(state.range(0)));
  const RenderStats& stats = session.renderer().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_TheatreLoad)->DenseRange(-1, 5)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_TheatreFrame(benchmark::State& state) {
  Session& session = Shared();
  Start(session, static_cast<int>(state.range(0)));
  for (int k = 0; k < 60; ++k) session.RunHeadlessFrame();  // past the start-up's one-off work
  const long long before = bench::allocations.load();
  long long frames = 0;
  for (auto _ : state) {
    session.RunHeadlessFrame();
    ++frames;
  }
  const RenderStats& stats = session.renderer().stats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
  state.counters["culled"] = stats.culled;
  state.counters["allocs_per_frame"] = static_cast<double>(bench::allocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_TheatreFrame)->DenseRange(-1, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ail::app
