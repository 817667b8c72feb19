/*
 * Opens a session without a window, loads the chosen scene and runs it frame by frame until the
 * step counter has advanced by the requested amount or a quit is requested. The session has to
 * come first, because the scene is resolved through the engine it owns. A session that cannot open
 * gives status 1, a bad input file or scene gives 2.
 */
#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/Session.h"
#include "app/Startup.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"

namespace ail::app {

int RunHeadless(const Options& options) {
  std::string error;
  auto session = Session::Open(options, false, error);
  if (!session) {
    LogError("aileron", "{}", error);
    return 1;
  }
  Engine& engine = session->engine();
  InputScript script;
  if (options.input && !InputScript::Load(*options.input, script, error)) {
    LogError("aileron", "{}", error);
    return 2;
  }
  const int scene = ResolveScene(engine, options, error);
  if (scene < 0) {
    LogError("aileron", "{}", error);
    return 2;
  }
  // --steps is taken as given; otherwise the seconds, 10 by default, are turned into steps and
  // rounded to the nearest whole one.
  const long long steps =
      options.steps ? *options.steps : std::llround(options.seconds.value_or(10.0) * Time::kStepsPerSecond);

  // The clock starts before the scene loads, so loading time lowers the printed steps/s.
  const auto start = std::chrono::steady_clock::now();
  engine.LoadScene(scene);
  // One step per frame: frame hooks run as often as steps, as they would at 30 frames per second.
  const uint64_t first = engine.time().stepCount;
  while (engine.time().stepCount - first < static_cast<uint64_t>(steps) && !device().quitRequested())
    session->RunHeadlessFrame(options.input ? &script : nullptr);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  const uint64_t ran = engine.time().stepCount - first;
  std::printf("aileron: headless: scene %d \"%s\": %llu steps (%.1f s of game time) in %.3f s of wall time, %.0f steps/s\n",
              engine.activeSceneIndex(), engine.activeSceneName().c_str(), static_cast<unsigned long long>(ran),
              static_cast<double>(ran) / Time::kStepsPerSecond, wall, wall > 0 ? static_cast<double>(ran) / wall : 0.0);
  return 0;
}

}  // namespace ail::app
