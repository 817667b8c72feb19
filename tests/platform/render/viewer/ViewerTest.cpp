// The viewer end to end: a real window and GL context draw its scene, the last frame is written as
// PNG, and the picture is checked by statistics of regions, never pixel by pixel.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <glm/vec3.hpp>
#include <vector>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "devtools/renderdemo/RenderDemo.h"

namespace ail::app {
namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  // Mean colour of a rectangle given in fractions of the picture.
  glm::vec3 Mean(float x0, float y0, float x1, float y1) const {
    glm::dvec3 sum(0.0);
    int n = 0;
    for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
      for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x, ++n) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        sum += glm::dvec3(p[0], p[1], p[2]);
      }
    return glm::vec3(sum / static_cast<double>(std::max(n, 1)));
  }
  // Pixels of a rectangle (in pixels) that look like the overlay's yellow text.
  int YellowPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < std::min(y1, height); ++y)
      for (int x = x0; x < std::min(x1, width); ++x) {
        const unsigned char* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        if (p[0] > 180 && p[1] > 130 && p[2] < 110) ++n;
      }
    return n;
  }
};

bool DisplayAvailable() {
  const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return ok;
}

TEST(RenderViewer, ScreenshotShowsSkyAboveSeaAndLandBelowAndTheOverlayText) {
  if (!DisplayAvailable()) GTEST_SKIP() << "no display: " << SDL_GetError();
  // Kept in the build tree afterwards, for a person to look at.
  const std::filesystem::path path = std::filesystem::path(AILERON_BINARY_DIR) / "render_viewer.png";
  RenderDemoOptions options;
  options.screenshot = path.string();
  options.frames = 45;
  ASSERT_EQ(RunRenderDemo(options), 0);
  SDL_Quit();

  Picture pic;
  int n = 0;
  unsigned char* data = stbi_load(path.string().c_str(), &pic.width, &pic.height, &n, 4);
  ASSERT_NE(data, nullptr) << "no PNG at " << path;
  pic.rgba.assign(data, data + static_cast<size_t>(pic.width) * pic.height * 4);
  stbi_image_free(data);
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 720);

  // Sky: the top strip right of the text is bright and blue.
  const glm::vec3 sky = pic.Mean(0.6f, 0.0f, 1.0f, 0.08f);
  EXPECT_GT(sky.b, sky.r + 20) << sky.r << " " << sky.g << " " << sky.b;
  EXPECT_GT(sky.b, 120);
  // Below the horizon: the bottom strip is sea (and shore), darker than the sky and not grey fog.
  const glm::vec3 below = pic.Mean(0.0f, 0.9f, 1.0f, 1.0f);
  EXPECT_LT(below.r + below.g + below.b, sky.r + sky.g + sky.b - 60) << below.r << " " << below.g << " " << below.b;
  // The overlay's yellow title lines sit at the top left, and nowhere in the sky to the right.
  EXPECT_GT(pic.YellowPixels(20, 20, 700, 140), 800);
  EXPECT_LT(pic.YellowPixels(800, 0, 1280, 60), 10);
}

}  // namespace
}  // namespace ail::app
