/*
 * Draws the menu's pictures from geometry instead of loading image files. A picture is a stack of
 * layers, each pairing an inside test with a colour function, and Render samples that stack into
 * pixels. Small functions build shapes and combine them into larger ones, and a table ties each
 * sprite name to the function that draws it. A sprite can be drawn at once by name, or the drawing
 * functions can be handed to the sprite factory. The table is built once and only read afterwards,
 * and drawing keeps no state from one picture to the next.
 */
#include "menu/MenuSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/ui/SpriteFactory.h"

namespace ail {

namespace {

using glm::vec2;
using glm::vec4;
using Shape = std::function<bool(vec2)>;        // inside test, q in -1..1 (y up) over the shorter side
using Paint = std::function<vec4(vec2)>;        // straight colour at q

// The shape decides which samples count, the paint gives their colour. Partial coverage at an edge
// scales the paint's alpha further, so paints need not care about edges.
struct Layer {
  Shape shape;
  Paint paint;
};

// Takes 0xRRGGBB with the alpha apart: Hex(0xFF8000) gives about (1, 0.5, 0, 1).
vec4 Hex(unsigned rgb, float a = 1.0f) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, a};
}
Paint Solid(vec4 c) {
  return [c](vec2) { return c; };
}
// Top colour at q.y = `top`, bottom colour at q.y = `bottom`.
Paint Vertical(vec4 upper, vec4 lower, float top = 1.0f, float bottom = -1.0f) {
  // Captures by value, since the paint is called after Vertical has returned.
  return [=](vec2 q) {
    // t is 1 at `top` and 0 at `bottom`, held there beyond them. With top 1 and bottom -0.28, q.y
    // = 0.36 gives 0.64 / 1.28 = 0.5, an even mix. The two must differ, or this divides by zero.
    const float t = std::clamp((q.y - bottom) / (top - bottom), 0.0f, 1.0f);
    return lower + (upper - lower) * t;
  };
}

// Layers bottom to top, kSamples x kSamples samples a pixel, composited "over" with straight alpha.
// Icons and faces take 4 for crisp rims; the large pictures 2, which their soft shapes hide.
std::shared_ptr<ui::Sprite> Render(int w, int h, const std::vector<Layer>& layers, vec4 border = vec4(0.0f),
                                   int kSamples = 4) {
  auto image = std::make_shared<ail::Image>(w, h);
  // Pixels per unit. At 640 x 360 it is 180, so y runs from -1 to 1 and x to about 1.78 either
  // side; shapes keep their proportions in a wide image.
  const float unit = 0.5f * static_cast<float>(std::min(w, h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      vec4 out(0.0f);
      for (const Layer& layer : layers) {
        int cover = 0;
        vec2 sum(0.0f);
        for (int sy = 0; sy < kSamples; ++sy)
          for (int sx = 0; sx < kSamples; ++sx) {
            // Takes the centre of each sub-cell and flips y, because rows count downwards while
            // q.y points up. At 128 x 128 with 4 samples, the first sample of the first pixel is
            // (-63.875 / 64, 63.875 / 64), about (-0.998, 0.998).
            const vec2 q((x + (sx + 0.5f) / kSamples - w * 0.5f) / unit, (h * 0.5f - (y + (sy + 0.5f) / kSamples)) / unit);
            if (layer.shape(q)) {
              ++cover;
              sum += q;
            }
          }
        // An untouched pixel keeps what lies below, and the division by cover is never reached
        // with 0.
        if (cover == 0) continue;
        // The paint runs once per pixel, at the mean of the covered samples rather than the
        // pixel's centre, so an edge pixel takes its colour from the part the shape covers.
        const vec4 c = layer.paint(sum / static_cast<float>(cover));
        // Coverage becomes alpha: 8 of 16 samples under a paint of alpha 0.9 give 0.45.
        const float a = c.a * static_cast<float>(cover) / (kSamples * kSamples);
        const float outA = a + out.a * (1.0f - a);
        // Colours are weighted by alpha for the sum and divided by the result, as straight alpha
        // requires. White at 0.5 over opaque black gives outA 1 and a grey of 0.5. The floor
        // avoids 0 / 0 where both alphas are 0.
        vec4 rgb = (vec4(c.r, c.g, c.b, 0) * a + vec4(out.r, out.g, out.b, 0) * out.a * (1.0f - a)) / std::max(outA, 1e-6f);
        out = vec4(rgb.r, rgb.g, rgb.b, outA);
      }
      uint8_t* px = image->pixel(x, y);
      // Rounds to the nearest step instead of cutting off, so 0.5 becomes 128; the clamp keeps
      // rounding errors from wrapping in the byte.
      for (int k = 0; k < 4; ++k) px[k] = static_cast<uint8_t>(std::lround(std::clamp(out[k], 0.0f, 1.0f) * 255.0f));
    }
  }
  return ui::Sprite::FromImage(std::move(image), border);
}

// ---- shapes ----
Shape Circle(vec2 c, float r) {
  return [=](vec2 q) { return glm::length(q - c) <= r; };
}
Shape Ring(vec2 c, float inner, float outer) {
  return [=](vec2 q) {
    const float d = glm::length(q - c);
    return d >= inner && d <= outer;
  };
}
// `half` is the full half size, corners included. The point's distance to a core box smaller by r
// is compared with r, which rounds the corners. A radius of 0 leaves a plain rectangle, and one
// too large is cut to the shorter half side.
Shape Box(vec2 c, vec2 half, float radius = 0.0f) {
  return [=](vec2 q) {
    const float r = std::min({radius, half.x, half.y});
    return glm::length(glm::max(glm::abs(q - c) - (half - r), vec2(0.0f))) <= r;
  };
}
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
  const vec2 ab = b - a;
  // t is the nearest position along a-b, clamped so that points past an end measure to that end.
  // The floor on the divisor covers a segment whose ends coincide.
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
  return glm::length(p - (a + t * ab));
}
// `width` is the whole line width, so each side gets half. Measuring by distance makes ends and
// joints round. Fewer than two points draw nothing.
Shape Stroke(std::vector<vec2> points, float width) {
  return [points = std::move(points), width](vec2 q) {
    for (size_t k = 1; k < points.size(); ++k)
      if (SegmentDistance(q, points[k - 1], points[k]) <= width * 0.5f) return true;
    return false;
  };
}
// Convex or concave polygon by the even-odd rule.
Shape Polygon(std::vector<vec2> v) {
  return [v = std::move(v)](vec2 q) {
    bool inside = false;
    // j trails i by one and starts at the last point, which closes the outline without repeating
    // the first. The division is reached only when the edge's ends lie on different sides of q.y,
    // so a horizontal edge can't divide by zero.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
      if ((v[i].y > q.y) != (v[j].y > q.y) && q.x < (v[j].x - v[i].x) * (q.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    return inside;
  };
}
// Overlapping parts count once, so a translucent paint stays even across them; as separate layers
// they would build up where they cross.
Shape Union(std::vector<Shape> parts) {
  return [parts = std::move(parts)](vec2 q) {
    for (const Shape& s : parts)
      if (s(q)) return true;
    return false;
  };
}
Shape Minus(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](vec2 q) { return a(q) && !b(q); };
}
// Turns the tested point backwards, which turns the shape counter-clockwise for positive degrees:
// at 90, the point (0, 1) is looked up at (1, 0). The pivot is the origin, so a shape away from
// the centre also moves.
Shape Rotated(Shape s, float degrees) {
  const float r = glm::radians(degrees), c = std::cos(r), sn = std::sin(r);
  return [s = std::move(s), c, sn](vec2 q) { return s(vec2(c * q.x + sn * q.y, -sn * q.x + c * q.y)); };
}
Shape Ellipse(vec2 c, vec2 radii) {
  return [=](vec2 q) {
    const vec2 d = (q - c) / radii;
    return glm::dot(d, d) <= 1.0f;
  };
}
// Ten corners 36 degrees apart, starting straight up. Even ones lie on `outer` and odd ones on
// `inner`, so k = 0 is the top tip at 90 degrees and k = 1 the notch at 126.
Shape Star(vec2 c, float outer, float inner) {
  std::vector<vec2> v;
  for (int k = 0; k < 10; ++k) {
    const float a = glm::radians(90.0f + 36.0f * static_cast<float>(k));
    const float r = k % 2 ? inner : outer;
    v.push_back(c + r * vec2(std::cos(a), std::sin(a)));
  }
  return Polygon(std::move(v));
}
// A propeller aircraft from above, nose up.
Shape PlaneTop() {
  // One union of fuselage, wing, tailplane and a thin bar across the nose for the propeller. All
  // of it is built around the origin, so Menu/plane can turn it with Rotated.
  return Union({Ellipse({0, 0.05f}, {0.13f, 0.82f}), Polygon({{-0.92f, 0.12f}, {0.92f, 0.12f}, {0.86f, -0.12f}, {-0.86f, -0.12f}}),
                Polygon({{-0.4f, -0.62f}, {0.4f, -0.62f}, {0.36f, -0.78f}, {-0.36f, -0.78f}}), Box({0, 0.9f}, {0.3f, 0.03f})});
}

const vec4 kWhite(1.0f);

std::shared_ptr<ui::Sprite> Icon(const Shape& shape, int size = 128) {
  return Render(size, size, {{shape, Solid(kWhite)}});
}

// From back to front: disc, engraved ring, star and a translucent highlight, which has to come
// last to lie over the rest.
std::shared_ptr<ui::Sprite> Coin() {
  return Render(128, 128, {{Circle({0, 0}, 0.92f), Vertical(Hex(0xFFD766), Hex(0xD8921F))},
                           {Ring({0, 0}, 0.62f, 0.72f), Solid(Hex(0xB9791A, 0.85f))},
                           {Star({0, -0.02f}, 0.42f, 0.18f), Solid(Hex(0xFFF2C2))},
                           {Ellipse({-0.35f, 0.45f}, {0.22f, 0.12f}), Solid(vec4(1, 1, 1, 0.45f))}});
}

// The whole outline is painted first in the base blue and the facets go over it. The two lower
// side wedges have no facet of their own and keep that base colour.
std::shared_ptr<ui::Sprite> Gem() {
  const std::vector<vec2> outline = {{-0.9f, 0.3f}, {-0.5f, 0.78f}, {0.5f, 0.78f}, {0.9f, 0.3f}, {0, -0.9f}};
  return Render(128, 128, {{Polygon(outline), Solid(Hex(0x2B9FE0))},
                           {Polygon({{-0.9f, 0.3f}, {-0.5f, 0.78f}, {0.5f, 0.78f}, {0.9f, 0.3f}}), Solid(Hex(0x7FDBFF))},
                           {Polygon({{-0.3f, 0.3f}, {0.3f, 0.3f}, {0, -0.9f}}), Solid(Hex(0x5CC6F2))},
                           {Polygon({{-0.5f, 0.78f}, {-0.3f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.78f}}), Solid(Hex(0xB9EEFF))}});
}

std::shared_ptr<ui::Sprite> Fuel() {
  // The slot is cut out of the body rather than painted on, so whatever is behind the icon shows
  // through it.
  const Shape body = Minus(Box({0.05f, -0.12f}, {0.62f, 0.74f}, 0.16f), Box({-0.18f, 0.44f}, {0.2f, 0.1f}, 0.05f));
  return Render(128, 128, {{body, Vertical(Hex(0xF0674F), Hex(0xB8321F))},
                           {Polygon({{0.3f, 0.62f}, {0.55f, 0.95f}, {0.75f, 0.85f}, {0.6f, 0.55f}}), Solid(Hex(0xD8D8D8))},
                           {Stroke({{-0.3f, -0.45f}, {0.35f, 0.2f}}, 0.12f), Solid(Hex(0x8E2414, 0.8f))},
                           {Stroke({{0.35f, -0.45f}, {-0.3f, 0.2f}}, 0.12f), Solid(Hex(0x8E2414, 0.8f))}});
}

std::shared_ptr<ui::Sprite> Gear() {
  std::vector<Shape> teeth = {Ring({0, 0}, 0.34f, 0.72f)};
  // Each tooth spans 0.6 to 0.92 from the centre and so overlaps the ring, which ends at 0.72;
  // without the overlap a gap could open between them. Eight steps of 45 degrees close the circle.
  for (int k = 0; k < 8; ++k) teeth.push_back(Rotated(Box({0, 0.76f}, {0.14f, 0.16f}, 0.04f), 45.0f * static_cast<float>(k)));
  return Icon(Union(std::move(teeth)));
}

// ---- faces: white, tinted by the widget; a lighter rim and a top light give them depth ----
std::shared_ptr<ui::Sprite> Face(int w, int h, float radiusPixels, float topLight, float rimPixels) {
  // Sizes come in as pixels and are turned into Render's units. For the 128 x 64 button, unit is
  // 32, half is (2, 1) and a radius of 30 becomes 0.9375.
  const float unit = 0.5f * static_cast<float>(std::min(w, h));
  const vec2 half(0.5f * static_cast<float>(w) / unit, 0.5f * static_cast<float>(h) / unit);
  const float r = radiusPixels / unit, rim = rimPixels / unit;
  // The border exceeds the corner radius by two pixels so that the whole curve lies within it. The
  // button's 30 + 2 = 32 is exactly half its height.
  const float b = radiusPixels + 2;
  // White at the top and darker towards the bottom by topLight: 0.28 leaves 0.72 there. The 0.02
  // inset keeps the edge clear of the image's border so it can be smoothed.
  std::vector<Layer> layers = {{Box({0, 0}, half - 0.02f, r), Vertical(vec4(1.0f), vec4(1.0f - topLight, 1.0f - topLight, 1.0f - topLight, 1.0f), half.y, -half.y)}};
  // The rim is the face minus a smaller box. Its radius shrinks by the rim width too, which keeps
  // the rim equally wide round the corners; the floor at 0 is for rims wider than the radius.
  if (rim > 0)
    layers.push_back({Minus(Box({0, 0}, half - 0.02f, r), Box({0, 0}, half - 0.02f - rim, std::max(0.0f, r - rim))),
                      Solid(vec4(1.0f, 1.0f, 1.0f, 0.9f))});
  return Render(w, h, layers, vec4(b, b, b, b));
}

// ---- pictures: the splash and loading art, one per time of day ----
struct Sky {
  // The splash entries fill these by position. All six have the same type, so a changed order here
  // would swap colours without a compile error.
  vec4 top, horizon, sea, deep, sun, silhouette;
  // In Render's units, so x may lie beyond 1 in a wide picture.
  vec2 sunAt;
};

std::shared_ptr<ui::Sprite> Picture(const Sky& sky) {
  constexpr int w = 640, h = 360;
  const float horizon = -0.28f;
  auto everywhere = [](vec2) { return true; };
  // The order carries the scene: the sea comes after glow, sun and clouds and hides what falls
  // below the horizon. For splash2 the sun reaches -0.2 - 0.13 = -0.33, so its lowest part sinks
  // behind the sea at -0.28.
  std::vector<Layer> layers = {
      {everywhere, Vertical(sky.top, sky.horizon, 1.0f, horizon)},
      {Circle(sky.sunAt, 0.55f), [&](vec2 q) {
         // Alpha falls from 0.35 at the sun to 0 at the circle's rim, so the glow has no visible
         // edge. The capture by reference holds because Render is done before Picture returns.
         const float d = glm::length(q - sky.sunAt) / 0.55f;
         return vec4(sky.sun.r, sky.sun.g, sky.sun.b, 0.35f * (1.0f - d));
       }},
      {Circle(sky.sunAt, 0.13f), Solid(sky.sun)},
      {Union({Ellipse({-1.1f, 0.45f}, {0.45f, 0.07f}), Ellipse({-0.9f, 0.5f}, {0.25f, 0.08f}), Ellipse({1.05f, 0.62f}, {0.5f, 0.06f}),
              Ellipse({0.2f, 0.18f}, {0.6f, 0.05f})}),
       Solid(vec4(1, 1, 1, 0.35f))},
      {[=](vec2 q) { return q.y <= horizon; }, Vertical(sky.sea, sky.deep, horizon, -1.0f)},
      {[=](vec2 q) { return q.y <= horizon && std::abs(q.x - sky.sunAt.x) < 0.18f * (horizon - q.y + 0.2f) &&
                            std::fmod(std::abs(q.y) * 37.0f, 1.0f) < 0.45f; },
       Solid(vec4(sky.sun.r, sky.sun.g, sky.sun.b, 0.35f))},
      // an island and a fighter banking over the sea
      {Polygon({{0.9f, horizon}, {1.15f, horizon + 0.12f}, {1.3f, horizon + 0.08f}, {1.45f, horizon + 0.15f}, {1.75f, horizon}}),
       Solid(sky.silhouette * vec4(1, 1, 1, 0.8f))},
      {Rotated([](vec2 q) {
         // Maps the picture onto the fighter's own coordinates, which draws it at 0.42 of their
         // size around (-0.35, 0.12). The turn of -12 degrees is about the picture's centre, so it
         // also shifts the aircraft a little.
         const vec2 p = (q - vec2(-0.35f, 0.12f)) / 0.42f;
         return Union({Ellipse({0, 0}, {0.95f, 0.16f}), Polygon({{-0.15f, 0.05f}, {0.25f, 0.05f}, {0.05f, -0.62f}, {-0.2f, -0.62f}}),
                       Polygon({{-0.78f, 0.08f}, {-0.95f, 0.42f}, {-0.82f, 0.42f}, {-0.6f, 0.08f}}),
                       Polygon({{-0.95f, 0.0f}, {-0.6f, 0.02f}, {-0.62f, -0.12f}, {-0.95f, -0.1f}}), Box({0.98f, 0}, {0.02f, 0.3f})})(p);
       }, -12.0f),
       Solid(sky.silhouette)},
  };
  // Two samples each way means 4 tests per pixel instead of 16, about 920,000 per layer at this
  // size rather than 3.7 million.
  return Render(w, h, layers, vec4(0.0f), 2);
}

using Maker = std::function<std::shared_ptr<ui::Sprite>()>;
// Holds a way to draw the sprite, not the sprite, so the table costs no pixels.
struct Entry {
  const char* name;
  Maker make;
};

const std::vector<Entry>& Entries() {
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. Names should be unique, since MakeMenuSprite stops at the first match.
  static const std::vector<Entry> entries = {
      {"Menu/coin", Coin},
      {"Menu/gem", Gem},
      {"Menu/fuel", Fuel},
      {"Menu/gear", Gear},
      {"Menu/back", [] { return Icon(Stroke({{0.35f, 0.7f}, {-0.35f, 0.0f}, {0.35f, -0.7f}}, 0.24f)); }},
      {"Menu/left", [] { return Icon(Polygon({{0.4f, 0.75f}, {-0.5f, 0.0f}, {0.4f, -0.75f}})); }},
      {"Menu/right", [] { return Icon(Polygon({{-0.4f, 0.75f}, {0.5f, 0.0f}, {-0.4f, -0.75f}})); }},
      {"Menu/play", [] { return Icon(Polygon({{-0.45f, 0.75f}, {0.7f, 0.0f}, {-0.45f, -0.75f}})); }},
      {"Menu/close", [] { return Icon(Union({Stroke({{-0.6f, -0.6f}, {0.6f, 0.6f}}, 0.22f), Stroke({{-0.6f, 0.6f}, {0.6f, -0.6f}}, 0.22f)})); }},
      {"Menu/plus", [] { return Icon(Union({Box({0, 0}, {0.7f, 0.12f}, 0.1f), Box({0, 0}, {0.12f, 0.7f}, 0.1f)})); }},
      {"Menu/check", [] { return Icon(Stroke({{-0.65f, 0.0f}, {-0.2f, -0.5f}, {0.7f, 0.55f}}, 0.24f)); }},
      {"Menu/star", [] { return Icon(Star({0, -0.05f}, 0.92f, 0.4f)); }},
      {"Menu/campaign", [] {
         return Icon(Union({Box({-0.55f, -0.05f}, {0.07f, 0.9f}), Polygon({{-0.48f, 0.82f}, {0.75f, 0.55f}, {-0.48f, 0.12f}})}));
       }},
      {"Menu/survival", [] {
         // Two nested outlines leave only the shield's edge; the star sits in the hollow between
         // its sides.
         const Shape shield = Polygon({{0, 0.9f}, {0.78f, 0.62f}, {0.7f, -0.1f}, {0, -0.92f}, {-0.7f, -0.1f}, {-0.78f, 0.62f}});
         const Shape inner = Polygon({{0, 0.68f}, {0.56f, 0.48f}, {0.5f, -0.05f}, {0, -0.66f}, {-0.5f, -0.05f}, {-0.56f, 0.48f}});
         return Icon(Union({Minus(shield, inner), Star({0, 0.02f}, 0.4f, 0.17f)}));
       }},
      {"Menu/freeflight", [] { return Icon(PlaneTop()); }},
      {"Menu/plane", [] { return Icon(Rotated(PlaneTop(), 35.0f)); }},
      {"Menu/hangar", [] {
         // One ellipse minus a smaller one makes an arch, and the test for q.y >= -0.35 below
         // keeps only its upper half, ending inside the walls.
         const Shape roof = Minus(Ellipse({0, -0.35f}, {0.95f, 1.05f}), Ellipse({0, -0.35f}, {0.78f, 0.88f}));
         const Shape body = Box({0, -0.55f}, {0.95f, 0.35f});
         return Icon(Union({[=](vec2 q) { return q.y >= -0.35f && roof(q); },
                            Minus(body, Box({0, -0.62f}, {0.45f, 0.3f})), Box({0, -0.55f}, {0.45f, 0.03f}),
                            Box({0, -0.75f}, {0.45f, 0.03f})}));
       }},
      {"Menu/stats", [] {
         // All three bars end at y = -0.85, for example -0.45 - 0.4 and -0.15 - 0.7. To change a
         // height, move the centre by the same amount as the half height.
         return Icon(Union({Box({-0.55f, -0.45f}, {0.17f, 0.4f}, 0.05f), Box({0, -0.15f}, {0.17f, 0.7f}, 0.05f),
                            Box({0.55f, -0.3f}, {0.17f, 0.55f}, 0.05f), Box({0, -0.92f}, {0.85f, 0.05f})}));
       }},
      {"Menu/lock", [] {
         // The shackle is a ring cut off at y = -0.05. Left whole it would reach 0.3 - 0.46 =
         // -0.16 and fill the top of the keyhole, which ends at -0.22 + 0.12 = -0.1.
         return Icon(Union({Minus(Box({0, -0.3f}, {0.6f, 0.5f}, 0.12f), Circle({0, -0.22f}, 0.12f)),
                            [](vec2 q) { return q.y >= -0.05f && Ring({0, 0.3f}, 0.3f, 0.46f)(q); }}));
       }},
      {"Menu/cloud", [] {
         return Icon(Union({Circle({-0.4f, -0.15f}, 0.35f), Circle({0.05f, 0.15f}, 0.48f), Circle({0.5f, -0.12f}, 0.36f),
                            Box({0.05f, -0.3f}, {0.8f, 0.2f}, 0.18f)}));
       }},
      {"Menu/music", [] {
         return Icon(Union({Ellipse({-0.45f, -0.6f}, {0.26f, 0.2f}), Ellipse({0.5f, -0.42f}, {0.26f, 0.2f}),
                            Box({-0.25f, 0.05f}, {0.07f, 0.65f}), Box({0.7f, 0.23f}, {0.07f, 0.65f}),
                            Polygon({{-0.32f, 0.72f}, {0.77f, 0.9f}, {0.77f, 0.62f}, {-0.32f, 0.44f}})}));
       }},
      {"Menu/speaker", [] {
         // Two full rings, of which the condition below keeps only the part in a wedge opening to
         // the right of the speaker.
         const Shape wave1 = Ring({0.05f, 0}, 0.38f, 0.5f), wave2 = Ring({0.05f, 0}, 0.64f, 0.76f);
         return Icon(Union({Box({-0.62f, 0}, {0.16f, 0.24f}, 0.04f), Polygon({{-0.5f, 0.24f}, {-0.05f, 0.6f}, {-0.05f, -0.6f}, {-0.5f, -0.24f}}),
                            [=](vec2 q) { return q.x > 0.12f && std::abs(q.y) < 0.8f * (q.x - 0.05f) + 0.1f && (wave1(q) || wave2(q)); }}));
       }},
      {"Menu/globe", [] {
         return Icon(Union({Ring({0, 0}, 0.74f, 0.88f), Minus(Ellipse({0, 0}, {0.42f, 0.85f}), Ellipse({0, 0}, {0.3f, 0.78f})),
                            Box({0, 0}, {0.8f, 0.06f}), Box({0, 0.42f}, {0.68f, 0.05f}), Box({0, -0.42f}, {0.68f, 0.05f})}));
       }},
      {"Menu/tilt", [] {
         return Icon(Union({Rotated(Minus(Box({0, 0}, {0.4f, 0.78f}, 0.12f), Box({0, 0.02f}, {0.3f, 0.6f}, 0.04f)), -25.0f),
                            Stroke({{-0.85f, 0.55f}, {-0.7f, 0.8f}}, 0.1f), Stroke({{0.85f, -0.55f}, {0.7f, -0.8f}}, 0.1f)}));
       }},
      {"Menu/stick", [] {
         return Icon(Union({Ellipse({0, -0.65f}, {0.75f, 0.22f}), Stroke({{0, -0.6f}, {0.15f, 0.35f}}, 0.16f), Circle({0.17f, 0.5f}, 0.28f)}));
       }},
      {"Menu/quit", [] {
         // The ring is left open at the top, where |x| is under 0.3, to make room for the upright
         // bar.
         const Shape ring = Ring({0, -0.08f}, 0.58f, 0.76f);
         return Icon(Union({[=](vec2 q) { return ring(q) && !(q.y > 0 && std::abs(q.x) < 0.3f); },
                            Box({0, 0.4f}, {0.1f, 0.5f}, 0.08f)}));
       }},
      // A switch's two faces, knob included, so the "on" face alone covers the "off" one.
      {"Menu/switchOff", [] {
         // With the radius equal to the half height the plate becomes a pill. The knob's centre at
         // -1.16 lies close to that of the rounded end, at -(2.1 - 0.96) = -1.14.
         return Render(192, 88, {{Box({0, 0}, {2.1f, 0.96f}, 0.96f), Solid(Hex(0x1A2129, 0.9f))},
                                 {Circle({-1.16f, 0}, 0.76f), Solid(Hex(0x9EA6AE))}});
       }},
      {"Menu/switchOn", [] {
         // Same plate as the "off" face with the knob mirrored. The plate must stay opaque and no
         // smaller, or the other knob would show through.
         return Render(192, 88, {{Box({0, 0}, {2.1f, 0.96f}, 0.96f), Vertical(Hex(0xFFC24A), Hex(0xF0A21E))},
                                 {Circle({1.16f, 0}, 0.76f), Vertical(vec4(1.0f), Hex(0xE6E6E6))}});
       }},
      {"Menu/panel", [] { return Face(64, 64, 18, 0.1f, 2); }},
      {"Menu/button", [] { return Face(128, 64, 30, 0.28f, 0); }},
      {"Menu/card", [] { return Face(96, 96, 22, 0.35f, 2); }},
      {"Menu/tab", [] { return Face(64, 64, 14, 0.2f, 0); }},
      {"Menu/knob", [] {
         return Render(64, 64, {{Circle({0, 0}, 0.95f), Vertical(vec4(1.0f), vec4(0.8f, 0.8f, 0.8f, 1.0f))},
                                {Ring({0, 0}, 0.78f, 0.95f), Solid(vec4(0.7f, 0.7f, 0.7f, 1.0f))}});
       }},
      {"Menu/glow", [] {
         // The exponent makes the light drop quickly near the centre: halfway out, alpha is 0.5 to
         // the power 1.6, about 0.33. The min keeps the base from going negative, for which pow
         // gives NaN.
         return Render(64, 64, {{Circle({0, 0}, 1.0f), [](vec2 q) { return vec4(1, 1, 1, std::pow(1.0f - std::min(1.0f, glm::length(q)), 1.6f)); }}});
       }},
      {"Menu/splash0", [] {
         return Picture({Hex(0x2B3A67), Hex(0xF29E6D), Hex(0xC77A63), Hex(0x1F2A48), Hex(0xFFE3B0), Hex(0x1A1726), {0.75f, -0.12f}});
       }},
      {"Menu/splash1", [] {
         return Picture({Hex(0x2E7BC4), Hex(0xA9D8F0), Hex(0x3E8FB5), Hex(0x0F3B5C), Hex(0xFFFBE8), Hex(0x1C2B3A), {-1.2f, 0.7f}});
       }},
      {"Menu/splash2", [] {
         return Picture({Hex(0x151A3A), Hex(0xC45A6A), Hex(0x6A3F5E), Hex(0x14132A), Hex(0xFFC27A), Hex(0x0D0B16), {0.2f, -0.2f}});
       }},
  };
  return entries;
}

}  // namespace

// Draws the sprite anew at each call and keeps no copy. Names are compared by content and case
// counts.
std::shared_ptr<ui::Sprite> MakeMenuSprite(std::string_view name) {
  for (const Entry& e : Entries())
    if (name == e.name) return e.make();
  return nullptr;
}

void RegisterMenuSprites() {
  // Hands over the drawing functions rather than finished sprites, so registering the whole table
  // renders nothing here.
  for (const Entry& e : Entries()) ui::AddGeneratedSprite(e.name, e.make);
}

}  // namespace ail
