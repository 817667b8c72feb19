#include "platform/render/BuiltinImages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/math/Random.h"

namespace ail {

namespace {
constexpr int kSize = 64;

std::shared_ptr<Image> Radial(float (*alphaAt)(float dx, float dy)) {
  auto img = std::make_shared<Image>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Texel centres map into -1..1: x = 0 gives -0.984 and x = 63 gives 0.984.
      const float dx = (x + 0.5f) / kSize * 2.0f - 1.0f, dy = (y + 0.5f) / kSize * 2.0f - 1.0f;
      uint8_t* p = img->pixel(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(std::clamp(alphaAt(dx, dy), 0.0f, 1.0f) * 255.0f));
    }
  }
  return img;
}
}  // namespace

std::shared_ptr<Image> BuiltinImages::SoftDot() {
  static const std::shared_ptr<Image> image = Radial([](float dx, float dy) {
    const float r = std::sqrt(dx * dx + dy * dy);
    const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
    // Smoothstep, flat at centre and rim; r = 0.5 gives 0.5.
    return t * t * (3.0f - 2.0f * t);
  });
  return image;
}

std::shared_ptr<Image> BuiltinImages::Puff() {
  static const std::shared_ptr<Image> image = Radial([](float dx, float dy) {
    // Overlapping soft lumps at fixed places give a cauliflower edge and a denser middle.
    constexpr float kLumps[][3] = {{0.0f, 0.0f, 0.55f},   {-0.35f, 0.1f, 0.4f}, {0.38f, 0.05f, 0.42f},
                                   {0.1f, -0.3f, 0.38f},  {-0.15f, 0.35f, 0.35f}, {0.3f, 0.35f, 0.3f},
                                   {-0.4f, -0.25f, 0.3f}};
    float a = 0.0f;
    for (const auto& l : kLumps) {
      const float ex = (dx - l[0]) / l[2], ey = (dy - l[1]) / l[2];
      a += std::exp(-2.5f * (ex * ex + ey * ey));
    }
    const float edge = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);  // nothing at the border
    // Full strength from a quarter of the radius inwards; r = 0.9 scales alpha by 0.4.
    return std::min(a, 1.0f) * std::min(edge * 4.0f, 1.0f);
  });
  return image;
}

std::shared_ptr<Image> BuiltinImages::Ripples() {
  static const std::shared_ptr<Image> image = [] {
    // Waves of whole numbers of wavelengths across the tile (so it repeats without a seam) in
    // scattered directions and phases, each as steep as the next: no row or grid for the eye to
    // pick out across the sea, as a few crossing sines showed.
    constexpr int kRippleSize = 128, kWaves = 24;
    constexpr float kTurn = 6.2831853f;
    struct Wave {
      glm::vec2 k;  // radians per tile
      float phase;
    };
    std::array<Wave, kWaves> waves;
    Random random(7);
    for (Wave& w : waves) {
      glm::ivec2 n;
      do n = {random.Range(-9, 10), random.Range(-9, 10)};
      while (n.x * n.x + n.y * n.y < 9);
      w = {glm::vec2(n) * kTurn, random.Range(0.0f, kTurn)};
    }
    std::vector<glm::vec2> slopes(kRippleSize * kRippleSize);
    float steepest = 1e-6f;
    for (int y = 0; y < kRippleSize; ++y)
      for (int x = 0; x < kRippleSize; ++x) {
        const glm::vec2 uv{(x + 0.5f) / kRippleSize, (y + 0.5f) / kRippleSize};
        glm::vec2 slope(0.0f);
        for (const Wave& w : waves) slope += glm::normalize(w.k) * std::cos(glm::dot(w.k, uv) + w.phase);
        slopes[static_cast<size_t>(y * kRippleSize + x)] = slope;
        steepest = std::max({steepest, std::fabs(slope.x), std::fabs(slope.y)});
      }
    auto img = std::make_shared<Image>(kRippleSize, kRippleSize);
    for (int y = 0; y < kRippleSize; ++y)
      for (int x = 0; x < kRippleSize; ++x) {
        const glm::vec2 s = slopes[static_cast<size_t>(y * kRippleSize + x)] / steepest * 0.5f + 0.5f;
        uint8_t* p = img->pixel(x, y);
        p[0] = static_cast<uint8_t>(std::lround(s.x * 255.0f));
        p[1] = static_cast<uint8_t>(std::lround(s.y * 255.0f));
        p[2] = 128;
        p[3] = 255;
      }
    return img;
  }();
  return image;
}

}  // namespace ail
