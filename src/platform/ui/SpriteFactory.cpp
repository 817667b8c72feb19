/*
 * Draws the interface's sprites in code, as mathematical shapes sampled into images, and hands
 * them out by name. Small inside-or-outside tests are combined into shapes, Paint turns one or
 * more shapes into a picture with soft edges, and the Make functions wrap the result as sprites.
 * InstallGeneratedSprites gives an asset library a loader that looks a name up among the built-in
 * makers, then among those added through AddGeneratedSprite, then asks the caller's fallback. A
 * generated sprite is made at its first request and kept in a store that all loaders installed
 * here share, so the lookup tables and the store have their own locks.
 */
#include "platform/ui/SpriteFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <mutex>
#include <vector>

#include "platform/core/Assets.h"

namespace ail::ui {

namespace {

// Coverage of one sample point (0..1); p is in pixels from the image centre, y up.
using Shape = std::function<float(glm::vec2)>;

// A shape painted in grey level `grey` (1 = white) at opacity `alpha`.
struct Layer {
  // Many shapes are lambdas returning bool, which convert to 0 or 1 here; their soft edges come
  // from Paint's averaging. A shape may also return a fraction, as the soft disc does.
  Shape shape;
  float grey = 1.0f;
  // Multiplies the sampled coverage, so a layer at 0.5 whose shape covers half a pixel adds an
  // opacity of 0.25 there.
  float alpha = 1.0f;
};

// Paints the layers bottom to top with 4 × 4 samples per pixel for soft edges.
std::shared_ptr<ail::Image> Paint(int w, int h, const std::vector<Layer>& layers) {
  auto image = std::make_shared<ail::Image>(w, h);
  constexpr int kSamples = 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      float grey = 0.0f, alpha = 0.0f;
      for (const Layer& layer : layers) {
        float cover = 0.0f;
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            // Samples sit at the centres of a 4 × 4 grid in the pixel, so for a width of 64 they
            // run from -31.875 to 31.875, symmetric about the centre. The y term is subtracted
            // because image rows go down while shapes are written with y up.
            glm::vec2 p(x + (sx + 0.5f) / kSamples - w * 0.5f, h * 0.5f - (y + (sy + 0.5f) / kSamples));
            cover += layer.shape(p);
          }
        const float a = layer.alpha * cover / (kSamples * kSamples);
        // Puts this layer over what is already there, with grey not premultiplied by alpha. On the
        // stick nub, white at 0.8 over grey 0.1 at 0.45 gives an opacity of 0.8 + 0.45 × 0.2 =
        // 0.89 and a grey of (0.8 + 0.1 × 0.45 × 0.2) / 0.89, about 0.91.
        const float out = a + alpha * (1.0f - a);
        // Where neither this layer nor those below cover the pixel, out is 0 and the division must
        // be skipped.
        if (out > 0.0f) grey = (layer.grey * a + grey * alpha * (1.0f - a)) / out;
        alpha = out;
      }
      uint8_t* px = image->pixel(x, y);
      px[0] = px[1] = px[2] = static_cast<uint8_t>(std::lround(grey * 255.0f));
      px[3] = static_cast<uint8_t>(std::lround(alpha * 255.0f));
    }
  }
  return image;
}

// One layer with the default grey and alpha gives a white image whose shape lives in the alpha
// channel alone: a pixel with 8 of its 16 samples inside becomes white at alpha 128. White lets a
// tint set the colour.
std::shared_ptr<ail::Image> Rasterise(int w, int h, Shape inside) { return Paint(w, h, {{std::move(inside)}}); }

// True when p lies inside the triangle abc (either winding).
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // Twice the signed area of p0, p1, q: positive when q is to the left of the line from p0 to p1,
  // negative to the right, zero on it.
  auto side = [](glm::vec2 p0, glm::vec2 p1, glm::vec2 q) {
    return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
  };
  float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
  // An inside point is on the same side of all three edges, whichever way round they run. Zeros
  // count as neither sign, so points on an edge are inside.
  bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
  return !(neg && pos);
}

// Comparing the result with a radius draws a line with round ends, which is how the icons, chevron
// and cracks get their strokes.
float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // The clamp keeps the nearest point between a and b. The floor under the divisor covers a
  // segment of no length: t becomes 0 and the result is the distance to a.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}

// Shrinks the box by r to a core and accepts points within r of it, which rounds the corners. With
// half (32, 32) and radius 16 the core reaches 16, so (32, 0) is 16 away and inside, while the
// corner (32, 32) is 22.6 away and outside.
bool InRoundBox(glm::vec2 p, glm::vec2 half, float radius) {
  // A radius above either half side would turn the core inside out, so it stops at the smaller
  // one.
  const float r = std::min({radius, half.x, half.y});
  return glm::length(glm::max(glm::abs(p) - (half - r), glm::vec2(0.0f))) <= r;
}

bool InRing(glm::vec2 p, float inner, float outer) {
  const float d = glm::length(p);
  return d >= inner && d <= outer;
}

// The icons of the badges, in units of the icon's half size (-1..1).
bool InIcon(Icon icon, glm::vec2 q) {
  // Points beyond the unit square are asked about too, as the badge tests its whole image, so each
  // icon must bound itself on every side.
  switch (icon) {
    case Icon::Gun: {
      const bool ticks = (std::abs(q.x) <= 0.07f && std::abs(q.y) >= 0.32f && std::abs(q.y) <= 0.95f) ||
                         (std::abs(q.y) <= 0.07f && std::abs(q.x) >= 0.32f && std::abs(q.x) <= 0.95f);
      return InRing(q, 0.52f, 0.66f) || ticks || glm::length(q) <= 0.1f;
    }
    case Icon::Rockets:
      // Both rockets share one set of tests by moving q into the frame of the rocket centred at
      // cx; taking the absolute x then gives two fins from one triangle.
      for (float cx : {-0.36f, 0.36f}) {
        const glm::vec2 r(q.x - cx, q.y);
        if (std::abs(r.x) <= 0.13f && r.y >= -0.55f && r.y <= 0.42f) return true;
        if (InTriangle(r, {0.0f, 0.9f}, {-0.13f, 0.42f}, {0.13f, 0.42f})) return true;
        if (InTriangle({std::abs(r.x), r.y}, {0.12f, -0.15f}, {0.3f, -0.78f}, {0.12f, -0.62f})) return true;
      }
      return false;
    case Icon::Torpedo:
      return SegmentDistance(q, {-0.55f, 0.0f}, {0.62f, 0.0f}) <= 0.2f ||
             (std::abs(q.x + 0.8f) <= 0.07f && std::abs(q.y) <= 0.4f) ||
             (q.x >= -0.85f && q.x <= -0.5f && std::abs(q.y) <= 0.05f);
    case Icon::Bomb: {
      // Scales the body's ellipse to a unit circle: centred at y = -0.18, it reaches 0.36 to each
      // side and 0.62 up and down.
      const glm::vec2 e(q.x / 0.36f, (q.y + 0.18f) / 0.62f);
      const bool body = glm::dot(e, e) <= 1.0f;
      const bool stem = std::abs(q.x) <= 0.08f && q.y >= 0.3f && q.y <= 0.66f;
      // A box with a smaller box cut out, leaving an open tail frame that the stem runs up into.
      const bool fin = std::abs(q.x) <= 0.36f && q.y >= 0.6f && q.y <= 0.92f &&
                       !(std::abs(q.x) <= 0.22f && q.y >= 0.67f && q.y <= 0.85f);
      const bool band = std::abs(q.y + 0.05f) <= 0.05f;
      return (body && !band) || stem || fin;
    }
    case Icon::None:
      // The diagonal stroke is longer than the ring is wide; clipping it at 0.7, inside the ring's
      // band of 0.62 to 0.8, makes it meet the ring without sticking out.
      return InRing(q, 0.62f, 0.8f) ||
             (glm::length(q) <= 0.7f && SegmentDistance(q, {-0.6f, -0.6f}, {0.6f, 0.6f}) <= 0.1f);
    case Icon::GearDown:
      return (std::abs(q.y - 0.7f) <= 0.09f && std::abs(q.x) <= 0.75f) ||
             (std::abs(q.x) <= 0.08f && q.y >= -0.4f && q.y <= 0.7f) || InRing(q - glm::vec2(0.0f, -0.5f), 0.2f, 0.42f) ||
             glm::length(q - glm::vec2(0.0f, -0.5f)) <= 0.09f;
    case Icon::GearUp: {
      const glm::vec2 wheel = q - glm::vec2(0.3f, 0.55f);
      return (std::abs(q.y - 0.3f) <= 0.09f && std::abs(q.x) <= 0.75f) ||
             (std::abs(q.y - 0.55f) <= 0.07f && q.x >= -0.45f && q.x <= 0.3f) || InRing(wheel, 0.1f, 0.26f) ||
             SegmentDistance({std::abs(q.x), q.y}, {0.0f, -0.25f}, {0.4f, -0.62f}) <= 0.09f;
    }
    case Icon::Camera: {
      const glm::vec2 lens = q - glm::vec2(0.0f, -0.12f);
      // Cutting a ring out of the body leaves a solid disc of radius 0.19 in the middle as the
      // glass of the lens.
      const bool body = InRoundBox(lens, {0.78f, 0.46f}, 0.14f) && !InRing(lens, 0.19f, 0.33f);
      const bool hump = std::abs(q.x + 0.3f) <= 0.2f && q.y >= 0.3f && q.y <= 0.52f;
      return body || hump;
    }
    case Icon::Pause:
      // Folding x about the centre gives both bars from one box: centred at 0.3 with half width
      // 0.14, they cover 0.16 to 0.44 on each side.
      return InRoundBox({std::abs(q.x) - 0.3f, q.y}, {0.14f, 0.62f}, 0.06f);
    case Icon::Coin:  // a rimmed coin with a stamped bar
      return InRing(q, 0.72f, 0.9f) || (glm::length(q) <= 0.6f && !InRoundBox(q, {0.1f, 0.36f}, 0.05f));
    case Icon::Fuel: {  // a jerrycan: body with a cut-out handle, spout at the top right
      const glm::vec2 b = q - glm::vec2(-0.08f, -0.12f);
      const bool body = InRoundBox(b, {0.56f, 0.74f}, 0.14f) && !InRoundBox(b - glm::vec2(-0.1f, 0.5f), {0.2f, 0.08f}, 0.04f);
      const bool spout = SegmentDistance(q, {0.38f, 0.58f}, {0.66f, 0.88f}) <= 0.09f;
      return body || spout;
    }
    case Icon::Play:
      return InTriangle(q, {-0.42f, 0.62f}, {-0.42f, -0.62f}, {0.66f, 0.0f});
    case Icon::Menu:  // three bars
      for (float y : {-0.45f, 0.0f, 0.45f})
        if (InRoundBox(q - glm::vec2(0.0f, y), {0.62f, 0.1f}, 0.08f)) return true;
      return false;
  }
  // A value that matches no case draws nothing.
  return false;
}

// Pseudo-random numbers for the crack patterns: the same seed draws the same glass.
struct Lcg {
  uint32_t state;
  float Next() {
    // Unsigned arithmetic wraps at 32 bits, which the generator relies on.
    state = state * 1664525u + 1013904223u;
    // Keeps the upper 24 bits, which a float holds exactly, so the result is at least 0 and always
    // below 1. MakeBulletHole counts on that when it turns results into whole numbers.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

}  // namespace

// The corner radius is also the border on all four sides, so stretching leaves the corners round.
// It is limited to half the shorter side: 64 × 64 with radius 32 gives a full circle whose borders
// meet in the middle.
std::shared_ptr<Sprite> MakeRoundedRect(int width, int height, int radius) {
  const float r = static_cast<float>(std::min({radius, width / 2, height / 2}));
  const glm::vec2 half(width * 0.5f, height * 0.5f);
  return Sprite::FromImage(Rasterise(width, height, [=](glm::vec2 p) { return InRoundBox(p, half, r); }),
                           glm::vec4(r));
}

std::shared_ptr<Sprite> MakeCircle(int diameter) {
  const float r = diameter * 0.5f;
  return Sprite::FromImage(Rasterise(diameter, diameter, [=](glm::vec2 p) { return glm::length(p) <= r; }));
}

// The thickness is taken inwards from the image's edge: diameter 128 and thickness 8 give radii of
// 56 and 64.
std::shared_ptr<Sprite> MakeRing(int diameter, int thickness) {
  const float outer = diameter * 0.5f, inner = outer - static_cast<float>(thickness);
  return Sprite::FromImage(Rasterise(diameter, diameter, [=](glm::vec2 p) { return InRing(p, inner, outer); }));
}

std::shared_ptr<Sprite> MakeSoftDisc(int diameter) {
  const float r = diameter * 0.5f;
  return Sprite::FromImage(Rasterise(diameter, diameter, [=](glm::vec2 p) {
    const float t = std::clamp(1.0f - glm::length(p) / r, 0.0f, 1.0f);
    // Eases the linear fall-off so that the slope is zero at the centre and at the rim; halfway
    // out, t = 0.5 still gives 0.5.
    return t * t * (3.0f - 2.0f * t);
  }));
}

std::shared_ptr<Sprite> MakeArrow(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    return InTriangle(p, {0.0f, h}, {-h, -h}, {h, -h});
  }));
}

std::shared_ptr<Sprite> MakeChevron(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    // One arm, mirrored by the absolute x, makes both. At size 64 it runs from (0, 14.4) to about
    // (25, -11.2) with a half width of 5.1.
    return SegmentDistance({std::abs(p.x), p.y}, {0.0f, h * 0.45f}, {h * 0.78f, -h * 0.35f}) <= h * 0.16f;
  }));
}

std::shared_ptr<Sprite> MakeDiamond(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) { return std::abs(p.x) + std::abs(p.y) <= h; }));
}

std::shared_ptr<Sprite> MakeAircraftBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    const bool fuselage = std::abs(p.x) <= h * 0.12f && std::abs(p.y) <= h * 0.95f;
    const bool wings = InTriangle(p, {0.0f, h * 0.45f}, {-h, -h * 0.15f}, {h, -h * 0.15f});
    const bool tail = InTriangle(p, {0.0f, -h * 0.55f}, {-h * 0.4f, -h * 0.9f}, {h * 0.4f, -h * 0.9f});
    return fuselage || wings || tail;
  }));
}

std::shared_ptr<Sprite> MakeShipBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    const float halfWidth = h * 0.35f;
    if (p.y < -h * 0.9f || p.y > h * 0.95f) return false;
    // Straight sides, a pointed bow over the top third.
    const float bowStart = h * 0.3f;
    // Narrows the hull linearly to a point at 0.95 h. At size 32 the bow starts at y = 4.8 with a
    // half width of 5.6; at y = 10 it is 5.6 × 5.2 / 10.4 = 2.8.
    const float w = p.y <= bowStart ? halfWidth : halfWidth * (h * 0.95f - p.y) / (h * 0.95f - bowStart);
    return std::abs(p.x) <= w;
  }));
}

std::shared_ptr<Sprite> MakeWaypointBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    return InRing(p, h * 0.68f, h * 0.95f) || glm::length(p) <= h * 0.3f;
  }));
}

std::shared_ptr<Sprite> MakeRunwayBlip(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    const bool strip = std::abs(p.x) <= h * 0.34f && std::abs(p.y) <= h * 0.95f;
    const bool centreLine = std::abs(p.x) <= h * 0.08f && std::abs(p.y) <= h * 0.75f;
    return strip && !centreLine;
  }));
}

std::shared_ptr<Sprite> MakeCrosshair(int size) {
  // The floors on this line and the next keep strokes visible in small images: at size 32 the ring
  // would be 1.28 pixels thick and is drawn 2 thick. At 128 it spans 33.28 to 38.4.
  const float outer = size * 0.3f, inner = outer - std::max(2.0f, size * 0.04f);
  const float tick = std::max(1.0f, size * 0.025f);
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    // The ticks start exactly at the ring's outer radius, so they join it and leave the middle
    // clear.
    const bool ticks = (std::abs(p.x) <= tick && std::abs(p.y) >= outer && std::abs(p.y) <= size * 0.48f) ||
                       (std::abs(p.y) <= tick && std::abs(p.x) >= outer && std::abs(p.x) <= size * 0.48f);
    return InRing(p, inner, outer) || ticks;
  }));
}

std::shared_ptr<Sprite> MakeStickBase(int size) {
  const float h = size * 0.5f;
  // Turns the sample instead of the triangle, so one arrowhead serves all four directions. It lies
  // between 0.66 h and 0.84 h, in the gap between the two rings painted below.
  auto marks = [h](glm::vec2 p) {
    for (glm::vec2 r : {p, glm::vec2(p.y, -p.x), -p, glm::vec2(-p.y, p.x)})  // each quarter turn
      if (InTriangle(r, {0.0f, h * 0.84f}, {-h * 0.11f, h * 0.66f}, {h * 0.11f, h * 0.66f})) return true;
    return false;
  };
  return Sprite::FromImage(Paint(size, size, {{[h](glm::vec2 p) { return InRing(p, h * 0.9f, h * 0.98f); }},
                                              {[h](glm::vec2 p) { return InRing(p, h * 0.36f, h * 0.39f); }, 1.0f, 0.5f},
                                              {marks, 1.0f, 0.9f}}));
}

std::shared_ptr<Sprite> MakeStickNub(int size) {
  const float h = size * 0.5f;
  // Layer order matters: the dark, faint disc goes first and shows as a rim outside 0.9 h, then
  // the white face covers its middle and the rings go on top.
  return Sprite::FromImage(Paint(size, size, {{[h](glm::vec2 p) { return glm::length(p) <= h; }, 0.1f, 0.45f},
                                              {[h](glm::vec2 p) { return glm::length(p) <= h * 0.9f; }, 1.0f, 0.8f},
                                              {[h](glm::vec2 p) { return InRing(p, h * 0.76f, h * 0.9f); }},
                                              {[h](glm::vec2 p) { return InRing(p, h * 0.3f, h * 0.38f); }, 1.0f, 0.8f}}));
}

std::shared_ptr<Sprite> MakeThrottleHandle(int width, int height) {
  const glm::vec2 half(width * 0.5f, height * 0.5f);
  const float r = height * 0.3f;
  auto grooves = [half](glm::vec2 p) {
    if (std::abs(p.x) > half.x * 0.5f) return false;
    for (float k : {-1.0f, 0.0f, 1.0f})
      if (std::abs(p.y - k * half.y * 0.4f) <= std::max(1.0f, half.y * 0.09f)) return true;
    return false;
  };
  // The white face is inset by 3 pixels and its corner radius is reduced by the same 3, so the
  // dark rim keeps an even width round the corners. The grooves come last because they are drawn
  // on the face.
  return Sprite::FromImage(Paint(width, height, {{[=](glm::vec2 p) { return InRoundBox(p, half, r); }, 0.1f, 0.7f},
                                                 {[=](glm::vec2 p) { return InRoundBox(p, half - 3.0f, r - 3.0f); }},
                                                 {grooves, 0.3f, 1.0f}}));
}

std::shared_ptr<Sprite> MakeThrottleScale(int width, int height) {
  const float hw = width * 0.5f, hh = height * 0.5f, tick = 1.5f;
  return Sprite::FromImage(Rasterise(width, height, [=](glm::vec2 p) {
    // Tick k sits at k tenths of the height, the first and last on the image's ends.
    const float step = (2.0f * (hh - tick)) / 10.0f;
    // Finds the nearest tick, then the next line tests the distance to it, so no loop over the
    // ticks is needed. At height 256 the step is 25.3 pixels; near the ends rounding could give a
    // k outside 0 to 10, which is rejected.
    const int k = static_cast<int>(std::lround((p.y + hh - tick) / step));
    if (k < 0 || k > 10 || std::abs(p.y - (-hh + tick + k * step)) > tick) return false;
    // Ticks 0, 5 and 10 cross the full width; the others cover the right half, since lengths are
    // measured from the right edge.
    const float length = k % 5 == 0 ? 2.0f * hw : hw;
    return p.x >= hw - length;
  }));
}

std::shared_ptr<Sprite> MakeMarkerBox(int size) {
  const float h = size * 0.5f, t = size * 0.06f, arm = size * 0.3f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    // Folds the four corners into one, so a single L shape is tested. At size 64 its arms are 3.84
    // thick and 19.2 long.
    const glm::vec2 a = glm::abs(p);
    return (a.x >= h - t && a.y >= h - arm) || (a.y >= h - t && a.x >= h - arm);
  }));
}

std::shared_ptr<Sprite> MakeMarkerSquare(int size) {
  const float s = size * 0.35f, t = size * 0.05f;  // fits the image when turned 45°
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    // The larger of the two distances is constant along a square's outline, so this works like a
    // ring with square corners. At size 64 the half side is 22.4 and a corner is 31.7 from the
    // centre, just within the image's 32.
    const float m = std::max(std::abs(p.x), std::abs(p.y));
    return m <= s && m >= s - t;
  }));
}

std::shared_ptr<Sprite> MakeMarkerWaypoint(int size) {
  // The same outline sizes as in MakeMarkerSquare; change both to keep the two markers matching.
  const float s = size * 0.35f, t = size * 0.05f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    const float m = std::max(std::abs(p.x), std::abs(p.y));
    return (m <= s && m >= s - t) || glm::length(p) <= size * 0.08f;
  }));
}

std::shared_ptr<Sprite> MakeLeadMarker(int size) {
  const float h = size * 0.5f;
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    return InRing(p, h * 0.72f, h * 0.95f) || glm::length(p) <= h * 0.22f;
  }));
}

std::shared_ptr<Sprite> MakeRadarGrid(int size) {
  const float h = size * 0.5f, line = std::max(0.75f, size * 0.005f);
  auto rings = [=](glm::vec2 p) {
    const float d = glm::length(p);
    return std::abs(d - h / 3.0f) <= line || std::abs(d - h * 2.0f / 3.0f) <= line;
  };
  // Clipped to the circle of radius h, which matters only at the very ends of the lines.
  auto cross = [=](glm::vec2 p) { return glm::length(p) <= h && (std::abs(p.x) <= line || std::abs(p.y) <= line); };
  // The rings lie over the cross, so at full coverage a crossing has an opacity of 0.5 + 0.35 ×
  // 0.5 = 0.675.
  return Sprite::FromImage(Paint(size, size, {{cross, 1.0f, 0.35f}, {rings, 1.0f, 0.5f}}));
}

std::shared_ptr<Sprite> MakeWarning(int size) {
  const float h = size * 0.5f;
  const glm::vec2 a(0.0f, h * 0.92f), b(-h, -h * 0.82f), c(h, -h * 0.82f), centre = (a + b + c) / 3.0f;
  // Scaling about the centroid keeps the inner triangle centred, so cutting it out leaves an even
  // border.
  auto shrink = [centre](glm::vec2 v) { return centre + (v - centre) * 0.7f; };
  return Sprite::FromImage(Rasterise(size, size, [=](glm::vec2 p) {
    const bool outline = InTriangle(p, a, b, c) && !InTriangle(p, shrink(a), shrink(b), shrink(c));
    const bool bar = SegmentDistance(p, {0.0f, -h * 0.18f}, {0.0f, h * 0.32f}) <= h * 0.08f;
    const bool dot = glm::length(p - glm::vec2(0.0f, -h * 0.42f)) <= h * 0.09f;
    return outline || bar || dot;
  }));
}

std::shared_ptr<Sprite> MakeBulletHole(int size, unsigned seed) {
  const float h = size * 0.5f, width = std::max(0.6f, size * 0.007f);
  // The order of the draws below decides the pattern: an added, removed or moved call to Next
  // changes everything drawn after it for the same seed.
  Lcg rng{seed * 2654435761u + 1u};
  // Each crack runs out from the hole and bends once, thinning towards its end.
  struct Crack {
    glm::vec2 bend, end;
  };
  std::vector<Crack> cracks;
  // Next is below 1, so the cast gives 0 to 3 and there are 9 to 12 cracks.
  const int count = 9 + static_cast<int>(rng.Next() * 4.0f);
  for (int k = 0; k < count; ++k) {
    // Each crack stays in the middle part of its own slice of the circle, 0.3 to 0.7 of the way
    // across, so neighbours start out well apart.
    const float angle = (k + 0.3f + 0.4f * rng.Next()) * 6.2831853f / count;
    // The length is that of the whole bent path, at most 0.97 h, so no crack can leave the image.
    // The second leg turns by up to 0.3 radians either way.
    const float length = h * (0.55f + 0.42f * rng.Next()), turn = angle + (rng.Next() - 0.5f) * 0.6f;
    const glm::vec2 bend = glm::vec2(std::cos(angle), std::sin(angle)) * length * (0.35f + 0.3f * rng.Next());
    cracks.push_back({bend, bend + glm::vec2(std::cos(turn), std::sin(turn)) * (length - glm::length(bend))});
  }
  // Broken rings between neighbouring cracks: ring j of sector k is drawn when its bit is set.
  std::vector<std::array<bool, 2>> arcs;
  for (int k = 0; k < count; ++k) arcs.push_back({rng.Next() < 0.7f, rng.Next() < 0.5f});
  // Each segment with its box grown by its half width: most samples miss every box, so painting a
  // hole stays cheap (it is tested sixteen times a pixel).
  struct Segment {
    glm::vec2 a, b, low, high;
    float halfWidth;
  };
  std::vector<Segment> segments;
  auto add = [&segments](glm::vec2 a, glm::vec2 b, float halfWidth) {
    // A point within halfWidth of the segment must lie in the grown box, so the box test discards
    // nothing that should be painted.
    segments.push_back({a, b, glm::min(a, b) - halfWidth, glm::max(a, b) + halfWidth, halfWidth});
  };
  for (const Crack& c : cracks) {
    add({0.0f, 0.0f}, c.bend, width * 1.6f);
    add(c.bend, c.end, width * 0.8f);
  }
  // Copies the segment list, so it has to be created after the loop above has filled it.
  auto lines = [segments](glm::vec2 p) {
    for (const Segment& g : segments)
      if (p.x >= g.low.x && p.y >= g.low.y && p.x <= g.high.x && p.y <= g.high.y &&
          SegmentDistance(p, g.a, g.b) <= g.halfWidth)
        return true;
    return false;
  };
  auto rings = [=](glm::vec2 p) {
    const float d = glm::length(p);
    const bool inner = std::abs(d - h * 0.3f) <= width * 0.6f, outer = std::abs(d - h * 0.56f) <= width * 0.5f;
    if (!inner && !outer) return false;  // off both rings: no need for the angle
    float angle = std::atan2(p.y, p.x);
    // atan2 gives -π to π; moving the negative half up by a full turn makes sectors count from 0
    // without a break.
    if (angle < 0.0f) angle += 6.2831853f;
    // An angle that rounds to a full turn would give sector count, one past the end of arcs, so it
    // is held to the last sector.
    const int sector = std::min(count - 1, static_cast<int>(angle / 6.2831853f * count));
    return (arcs[sector][0] && inner) || (arcs[sector][1] && outer);
  };
  // The cracks all start at the centre, so the rim of the hole and its dark middle are painted
  // last to cover the place where they meet.
  return Sprite::FromImage(Paint(size, size, {{[h](glm::vec2 p) { return glm::length(p) <= h * 0.22f; }, 1.0f, 0.25f},
                                              {rings, 1.0f, 0.6f},
                                              {lines, 1.0f, 0.75f},
                                              {[h](glm::vec2 p) { return InRing(p, h * 0.06f, h * 0.11f); }},
                                              {[h](glm::vec2 p) { return glm::length(p) < h * 0.06f; }, 0.15f, 0.85f}}));
}

std::shared_ptr<Sprite> MakeBadge(Icon icon, int size) {
  // Even the corners of the icon's unit square end at 0.56 × 1.414 = 0.79 h, inside the white ring
  // that begins at 0.89 h.
  const float h = size * 0.5f, iconHalf = h * 0.56f;
  return Sprite::FromImage(Paint(size, size, {{[h](glm::vec2 p) { return glm::length(p) <= h * 0.97f; }, 0.06f, 0.5f},
                                              {[h](glm::vec2 p) { return InRing(p, h * 0.89f, h * 0.97f); }, 1.0f, 0.85f},
                                              {[=](glm::vec2 p) { return InIcon(icon, p / iconHalf); }}}));
}

namespace {
using Maker = std::function<std::shared_ptr<Sprite>()>;
// A local static is built at the first call, so AddGeneratedSprite also works while globals of
// other source files are being initialised.
std::mutex& MakersMutex() {
  static std::mutex mutex;
  return mutex;
}
// Hold MakersMutex while using the returned map.
std::map<std::string, Maker>& AddedMakers() {
  static std::map<std::string, Maker> added;
  return added;
}
}  // namespace

void AddGeneratedSprite(std::string name, std::function<std::shared_ptr<Sprite>()> maker) {
  std::lock_guard lock(MakersMutex());
  // emplace keeps the first maker given for a name and ignores later ones. A maker under a
  // built-in name is never reached, because the loader searches the built-in table first.
  AddedMakers().emplace(std::move(name), std::move(maker));
}

void InstallGeneratedSprites(AssetLibrary& assets,
                             std::function<std::shared_ptr<Sprite>(const std::string&, std::string&)> otherwise) {
  // Filled once, at the first call, and only read afterwards, so the loader searches it without a
  // lock.
  static const std::map<std::string, Maker> kMakers = [] {
    std::map<std::string, Maker> m = {
        {"UI/white", [] {
           auto white = std::make_shared<ail::Image>(4, 4);
           std::fill(white->rgba.begin(), white->rgba.end(), uint8_t{255});
           return Sprite::FromImage(std::move(white));
         }},
        {"UI/roundedRect", [] { return MakeRoundedRect(64, 64, 16); }},
        {"UI/pill", [] { return MakeRoundedRect(64, 64, 32); }},
        {"UI/circle", [] { return MakeCircle(128); }},
        {"UI/ring", [] { return MakeRing(128, 8); }},
        {"UI/softDisc", [] { return MakeSoftDisc(64); }},
        {"UI/arrow", [] { return MakeArrow(64); }},
        {"UI/chevron", [] { return MakeChevron(64); }},
        {"UI/diamond", [] { return MakeDiamond(64); }},
        {"UI/blipAircraft", [] { return MakeAircraftBlip(32); }},
        {"UI/blipShip", [] { return MakeShipBlip(32); }},
        {"UI/blipDot", [] { return MakeCircle(16); }},
        {"UI/blipWaypoint", [] { return MakeWaypointBlip(32); }},
        {"UI/blipLand", [] { return MakeRunwayBlip(32); }},
        {"UI/crosshair", [] { return MakeCrosshair(128); }},
        {"UI/stickBase", [] { return MakeStickBase(256); }},
        {"UI/stickNub", [] { return MakeStickNub(128); }},
        {"UI/throttleHandle", [] { return MakeThrottleHandle(96, 48); }},
        {"UI/throttleScale", [] { return MakeThrottleScale(32, 256); }},
        {"UI/markerBox", [] { return MakeMarkerBox(64); }},
        {"UI/markerFar", [] { return MakeMarkerSquare(64); }},
        {"UI/markerWaypoint", [] { return MakeMarkerWaypoint(64); }},
        {"UI/leadMarker", [] { return MakeLeadMarker(32); }},
        {"UI/radarGrid", [] { return MakeRadarGrid(256); }},
        {"UI/warning", [] { return MakeWarning(64); }},
    };
    for (unsigned k = 0; k < 6; ++k)
      m["UI/bulletHole" + std::to_string(k)] = [k] { return MakeBulletHole(256, k); };
    const std::pair<const char*, Icon> badges[] = {
        {"UI/buttonGun", Icon::Gun},         {"UI/buttonRockets", Icon::Rockets}, {"UI/buttonTorpedo", Icon::Torpedo},
        {"UI/buttonBomb", Icon::Bomb},       {"UI/buttonNone", Icon::None},       {"UI/buttonGearUp", Icon::GearUp},
        {"UI/buttonGearDown", Icon::GearDown}, {"UI/buttonCamera", Icon::Camera}, {"UI/buttonPause", Icon::Pause},
        {"UI/buttonPlay", Icon::Play},     {"UI/buttonMenu", Icon::Menu}};
    for (const auto& [name, icon] : badges) m[name] = [icon] { return MakeBadge(icon, 128); };
    // Plain white icons for counters and offers, tinted by their images.
    const std::pair<const char*, Icon> icons[] = {{"UI/iconCoin", Icon::Coin}, {"UI/iconFuel", Icon::Fuel}, {"UI/iconPlay", Icon::Play}};
    for (const auto& [name, icon] : icons)
      m[name] = [icon] { return Sprite::FromImage(Rasterise(64, 64, [icon](glm::vec2 p) { return InIcon(icon, p / 30.0f) ? 1.0f : 0.0f; })); };
    return m;
  }();
  // Sprites never change once made, so every engine of the process shares them.
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<Sprite>> made;
  assets.SetLoader<Sprite>([otherwise = std::move(otherwise)](const std::string& name,
                                                              std::string& error) -> std::shared_ptr<Sprite> {
    // Holds a copy of the maker, so MakersMutex is released before the maker runs.
    Maker make;
    if (auto maker = kMakers.find(name); maker != kMakers.end()) {
      make = maker->second;
    } else {
      std::lock_guard lock(MakersMutex());
      if (auto added = AddedMakers().find(name); added != AddedMakers().end()) make = added->second;
    }
    // The fallback is asked only for names without a maker, and what it returns is not put in the
    // shared store.
    if (!make && otherwise) return otherwise(name, error);
    if (!make) {
      error = "no sprite \"" + name + "\" (the sprites are made in code: \"UI/white\", \"UI/circle\", \"UI/ring\", ...)";
      return nullptr;
    }
    // Held while the sprite is made, so two threads asking for the same name get one sprite. A
    // maker must therefore not request a generated sprite through this loader: the mutex is not
    // recursive.
    std::lock_guard lock(mutex);
    auto& sprite = made[name];
    // A maker that returned null leaves an empty entry, so the next request runs it again.
    if (!sprite) {
      sprite = make();
      // Done before the sprite is handed out, since afterwards it is shared and must not change.
      if (sprite) FindCover(*sprite);
    }
    return sprite;
  });
}

}  // namespace ail::ui
