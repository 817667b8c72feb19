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
    // A few overlapping lobes at fixed angles make the edge lumpy.
    const float angle = std::atan2(dy, dx);
    const float edge = 0.78f + 0.12f * std::sin(angle * 5.0f) + 0.07f * std::sin(angle * 9.0f + 1.3f);
    const float r = std::sqrt(dx * dx + dy * dy) / edge;
    const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
    return t * (1.6f - 0.6f * t);
  });
  return image;
}

}  // namespace ail
