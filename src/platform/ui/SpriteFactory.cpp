#include "platform/ui/SpriteFactory.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/core/Assets.h"

namespace ail::ui {

namespace {

// Rasterises inside(p) with 4 × 4 samples per pixel; p is in pixels from the image centre, y up.
std::shared_ptr<ail::Image> Rasterise(int w, int h, const std::function<bool(glm::vec2)>& inside) {
  auto image = std::make_shared<ail::Image>(w, h);
  constexpr int kSamples = 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          glm::vec2 p(x + (sx + 0.5f) / kSamples - w * 0.5f, h * 0.5f - (y + (sy + 0.5f) / kSamples));
          hits += inside(p) ? 1 : 0;
        }
      uint8_t* px = image->pixel(x, y);
      px[0] = px[1] = px[2] = 255;
      px[3] = static_cast<uint8_t>(hits * 255 / (kSamples * kSamples));
    }
  }
  return image;
}

// True when p lies inside the triangle abc (either winding).
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
    return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
  };
  float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

}  // namespace

std::shared_ptr<Sprite> MakeRoundedRect(int width, int height, int radius) {
  const float r = static_cast<float>(std::min({radius, width / 2, height / 2}));
  const glm::vec2 half(width * 0.5f, height * 0.5f);
  auto image = Rasterise(width, height, [&](glm::vec2 p) {
    glm::vec2 q = glm::max(glm::abs(p) - (half - r), glm::vec2(0.0f));
    return glm::length(q) <= r;
  });
  return Sprite::FromImage(std::move(image), glm::vec4(r));
}

std::shared_ptr<Sprite> MakeCircle(int diameter) {
  const float r = diameter * 0.5f;
  return Sprite::FromImage(Rasterise(diameter, diameter, [&](glm::vec2 p) { return glm::length(p) <= r; }));
}

std::shared_ptr<Sprite> MakeRing(int diameter, int thickness) {
  const float outer = diameter * 0.5f, inner = outer - static_cast<float>(thickness);
  return Sprite::FromImage(Rasterise(diameter, diameter, [&](glm::vec2 p) {
    float d = glm::length(p);
    return d <= outer && d >= inner;
  }));
}

std::shared_ptr<Sprite> MakeArrow(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [&](glm::vec2 p) {
    return InTriangle(p, {0.0f, h}, {-h, -h}, {h, -h});
  }));
}

std::shared_ptr<Sprite> MakeDiamond(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [&](glm::vec2 p) { return std::abs(p.x) + std::abs(p.y) <= h; }));
}

std::shared_ptr<Sprite> MakeAircraftBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [&](glm::vec2 p) {
    const bool fuselage = std::abs(p.x) <= h * 0.12f && std::abs(p.y) <= h * 0.95f;
    const bool wings = InTriangle(p, {0.0f, h * 0.45f}, {-h, -h * 0.15f}, {h, -h * 0.15f});
    const bool tail = InTriangle(p, {0.0f, -h * 0.55f}, {-h * 0.4f, -h * 0.9f}, {h * 0.4f, -h * 0.9f});
    return fuselage || wings || tail;
  }));
}

std::shared_ptr<Sprite> MakeShipBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [&](glm::vec2 p) {
    const float halfWidth = h * 0.35f;
    if (p.y < -h * 0.9f || p.y > h * 0.95f) return false;
    // Straight sides, a pointed bow over the top third.
    const float bowStart = h * 0.3f;
    const float w = p.y <= bowStart ? halfWidth : halfWidth * (h * 0.95f - p.y) / (h * 0.95f - bowStart);
    return std::abs(p.x) <= w;
  }));
}

std::shared_ptr<Sprite> MakeCrosshair(int size) {
  const float outer = size * 0.3f, inner = outer - std::max(2.0f, size * 0.04f);
  const float tick = std::max(1.0f, size * 0.025f);
  return Sprite::FromImage(Rasterise(size, size, [&](glm::vec2 p) {
    const float d = glm::length(p);
    const bool ring = d <= outer && d >= inner;
    const bool ticks = (std::abs(p.x) <= tick && std::abs(p.y) >= outer && std::abs(p.y) <= size * 0.48f) ||
                       (std::abs(p.y) <= tick && std::abs(p.x) >= outer && std::abs(p.x) <= size * 0.48f);
    return ring || ticks;
  }));
}

void AddGeneratedSprites(AssetLibrary& assets) {
  auto white = std::make_shared<ail::Image>(4, 4);
  std::fill(white->rgba.begin(), white->rgba.end(), uint8_t{255});
  assets.Add<Sprite>("UI/white", Sprite::FromImage(std::move(white)));
  assets.Add<Sprite>("UI/roundedRect", MakeRoundedRect(64, 64, 16));
  assets.Add<Sprite>("UI/circle", MakeCircle(64));
  assets.Add<Sprite>("UI/ring", MakeRing(128, 12));
  assets.Add<Sprite>("UI/arrow", MakeArrow(64));
  assets.Add<Sprite>("UI/diamond", MakeDiamond(64));
  assets.Add<Sprite>("UI/blipAircraft", MakeAircraftBlip(32));
  assets.Add<Sprite>("UI/blipShip", MakeShipBlip(32));
  assets.Add<Sprite>("UI/blipDot", MakeCircle(16));
  assets.Add<Sprite>("UI/crosshair", MakeCrosshair(128));
}

}  // namespace ail::ui
