#pragma once
// The renderer's viewer (`--demo render`): terrain, sea, sky and clouds in fog, a fighter and a
// bomber built from the mesh builders, an explosion and a smoke column, and an overlay with English
// and Chinese text. F3 shows the frame figures, F11 toggles full screen, Escape or closing quits.
#include <optional>
#include <string>

namespace ail {
class Engine;
}

namespace ail::app {

struct RenderDemoOptions {
  int width = 1280;   // window pixels
  int height = 720;
  std::optional<std::string> screenshot;  // write the last frame here as PNG
  std::optional<int> frames;              // stop after this many frames
  bool vsync = true;
};

// Opens the window and runs the viewer. Returns the process exit status (0, or 1 with a logged error
// when the window, GL or the screenshot fails). With --frames the game clock advances
// 1/30 s per frame, so a screenshot shows the same moment on every machine.
int RunRenderDemo(const RenderDemoOptions& options);

// Creates the viewer's objects and sets the scene's look; the engine must already have its
// RenderSystem (and UiSystem, for the text).
void BuildRenderDemoScene(Engine& engine);

}  // namespace ail::app
