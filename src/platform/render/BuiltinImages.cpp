#include "platform/render/BuiltinImages.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Random.h"

namespace ail {

namespace {
constexpr int kSize = 64;

std::shared_ptr<Image> Radial(float (*alphaAt)(float dx, float dy)) {
  auto img = std::make_shared<Image>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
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
    return std::min(a, 1.0f) * std::min(edge * 4.0f, 1.0f);
  });
  return image;
}

std::shared_ptr<Image> BuiltinImages::Ripples() {
  static const std::shared_ptr<Image> image = [] {
    auto img = std::make_shared<Image>(kSize, kSize);
    constexpr float kTurn = 6.2831853f;
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Crossing sines with whole numbers of waves across the tile, so it repeats without a seam.
        const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
        const float sx = std::sin(kTurn * 3.0f * u) + 0.6f * std::sin(kTurn * 5.0f * (u + v));
        const float sy = std::cos(kTurn * 4.0f * v) + 0.6f * std::sin(kTurn * 4.0f * (u - v));
        uint8_t* p = img->pixel(x, y);
        p[0] = static_cast<uint8_t>(std::lround((sx / 1.6f * 0.5f + 0.5f) * 255.0f));
        p[1] = static_cast<uint8_t>(std::lround((sy / 1.6f * 0.5f + 0.5f) * 255.0f));
        p[2] = 128;
        p[3] = 255;
      }
    }
    return img;
  }();
  return image;
}

}  // namespace ail
