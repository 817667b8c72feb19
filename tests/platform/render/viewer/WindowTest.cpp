// The window asks for a multisampled surface and, when the display refuses it, opens without one
// (saying so) instead of failing.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/window/Window.h"

namespace ail {
namespace {

TEST(GameWindow, RefusedMultisamplingFallsBackToAPlainSurface) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  struct Case {
    int asked;
    bool refused;  // no display offers this many samples
  };
  for (const Case c : {Case{0, false}, Case{4, false}, Case{1024, true}}) {
    SCOPED_TRACE(c.asked);
    LogCapture log;
    WindowOptions options;
    options.width = 320;
    options.height = 200;
    options.samples = c.asked;
    std::string error;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_LE(window->samples(), c.refused ? 0 : c.asked);
    EXPECT_EQ(log.Contains("anti-aliasing"), c.refused);
  }
}

}  // namespace
}  // namespace ail
