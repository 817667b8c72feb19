/*
 * Opens a window, builds the demo scene and draws it until the window is closed or a set number of
 * frames is done, then prints average cost per frame. Each pass polls events, gives the UI the
 * current size, runs one engine frame and swaps buffers. A counted run uses fixed game time, a
 * free run the wall clock. The exit code is 1 when the window, the backend or a wanted screenshot
 * fails.
 */
#include "devtools/renderdemo/RenderDemo.h"

#include <chrono>
#include <cstdio>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/gl/GlBackend.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Window.h"

namespace ail::app {

namespace {
constexpr int kWarmUpFrames = 10;  // left out of the averages: first uploads and shader compiles
}  // namespace

int RunRenderDemo(const RenderDemoOptions& options) {
  std::string error;
  WindowOptions windowOptions;
  windowOptions.title = "Aileron renderer";
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  // Counted runs and screenshots do not wait for the display, which would otherwise hide the real
  // frame time.
  windowOptions.vsync = options.vsync && !options.frames && !options.screenshot;
  auto window = Window::Open(windowOptions, error);
  if (!window) {
    LogError("render demo", "{}", error);
    return 1;
  }
  // The backend keeps this plain pointer. The window is declared before the engine, so it is
  // destroyed after it.
  Window* w = window.get();
  auto backend = GlBackend::Create([w] { return w->drawableSize(); }, w->isGles(), error);
  if (!backend) {
    LogError("render demo", "{}", error);
    return 1;
  }

  Engine engine;
  // The UI fills its list before the renderer draws it.
  auto* ui = engine.AddSystem(std::make_unique<ui::UiSystem>());
  // Without a font the viewer still runs, only without text.
  if (!ui->font()) LogWarning("render demo", "no text in the viewer: {}", ui->fontError());
  auto* renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
  renderer->AddOverlay([ui](DrawList2D& list, glm::ivec2) { list = ui->drawList(); });
  BuildRenderDemoScene(engine);

  // A screenshot without a frame count is taken after two seconds of game time.
  const std::optional<int> frames = options.screenshot && !options.frames ? std::optional<int>(60) : options.frames;
  bool shotRequested = false;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  double measuredMs = 0.0;
  long long drawCalls = 0, triangles = 0;
  int measured = 0;
  for (int frame = 1; !frames || frame <= *frames; ++frame) {
    const WindowEvents events = w->PollEvents({});
    if (events.closeRequested || events.escapePressed) break;
    if (events.debugOverlayToggled) renderer->debugOverlay().Toggle();
    // A screenshot always has a frame count by now, so *frames is set. It is asked for before the
    // last frame runs, which lets that frame supply the picture.
    if (options.screenshot && frame == *frames) {
      renderer->RequestScreenshot(*options.screenshot);
      shotRequested = true;
    }
    const glm::ivec2 size = w->drawableSize();
    ui->SetFrameInput({}, glm::vec2(size));
    const auto now = Clock::now();
    // In a free run a 2 s stall counts as only 0.1 s of game time, so objects do not leap ahead.
    const float wall = std::chrono::duration<float>(now - last).count();
    last = now;
    // Fixed game time per frame for counted runs, so their pictures do not depend on the machine.
    engine.RunFrame(frames ? 1.0f / 30.0f : std::min(wall, 0.1f));
    w->SwapBuffers();
    // A 60-frame run averages the last 50 frames; one of 10 or fewer prints no figures. The time
    // includes the buffer swap but not the event polling.
    if (frame > kWarmUpFrames) {
      measuredMs += std::chrono::duration<double, std::milli>(Clock::now() - now).count();
      drawCalls += renderer->stats().drawCalls;
      triangles += renderer->stats().triangles;
      ++measured;
    }
  }
  if (measured > 0) {
    std::printf("render demo: %dx%d, %d samples per pixel, on %s: %.2f ms per frame, %.0f draw calls, %.0f triangles "
                "(%d frames)\n",
                w->drawableSize().x, w->drawableSize().y, w->samples(), w->rendererName().c_str(), measuredMs / measured,
                static_cast<double>(drawCalls) / measured, static_cast<double>(triangles) / measured, measured);
  }
  if (options.screenshot) {
    // Closing the window early leaves the picture unrequested or still pending. This is checked
    // before screenshotError, which would have nothing to say about a picture never taken.
    if (!shotRequested || renderer->screenshotPending()) {
      LogError("render demo", "no screenshot: the viewer closed before its last frame");
      return 1;
    }
    if (!renderer->screenshotError().empty()) {
      LogError("render demo", "screenshot: {}", renderer->screenshotError());
      return 1;
    }
  }
  return 0;
}

}  // namespace ail::app
