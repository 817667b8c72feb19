/*
 * Turns an image widget into coloured, textured quads or a triangle fan on the context's mesh
 * builder. Draw settles the colour and the rectangle first, then picks one path: nine cells for a
 * bordered sliced sprite, covered quads for a simple or straight fill, a fan for a radial fill.
 * Apart from the sliced path, texture coordinates come from one map built over the whole
 * rectangle, so cutting the geometry crops the sprite instead of squeezing it. Nothing is kept
 * between calls; the result depends on the public fields, the tint and the rectangle passed in.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Fields.h"
#include "platform/ui/UiMeshBuilder.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Image, Graphic) {
  f.Add("sprite", &Image::sprite);
  f.Add("imageType", &Image::imageType);
  f.Add("fillMethod", &Image::fillMethod);
  f.Add("fillOrigin", &Image::fillOrigin);
  f.Add("fillAmount", &Image::fillAmount);
  f.Add("fillClockwise", &Image::fillClockwise);
  f.Add("preserveAspect", &Image::preserveAspect);
}

namespace {

// Maps local points of `rect` to texture coordinates of the sprite's area.
struct UvMap {
  Rect rect;
  // Local y points up while texture v grows downwards, so the bottom edge has the larger v. These
  // defaults span the full texture and stay in use without a sprite or with an empty image.
  glm::vec2 uvMin{0.0f, 1.0f};  // at rect.min (bottom left)
  glm::vec2 uvMax{1.0f, 0.0f};  // at rect.max (top right)
  glm::vec2 operator()(glm::vec2 p) const {
    // A rectangle with no width or height maps every point to uvMin, which avoids dividing by
    // zero.
    glm::vec2 t = rect.size.x > 0 && rect.size.y > 0 ? (p - rect.min) / rect.size : glm::vec2(0.0f);
    return uvMin + (uvMax - uvMin) * t;
  }
};

UvMap MakeUvMap(const Sprite* sprite, const Rect& rect) {
  UvMap map{rect};
  if (sprite && sprite->image && sprite->image->width > 0 && sprite->image->height > 0) {
    const glm::vec2 img(sprite->image->width, sprite->image->height);
    // The sprite's rect is x, y, width, height in image pixels from the top left. In a 100 x 100
    // image, (10, 20, 30, 40) gives uvMin (0.1, 0.6) and uvMax (0.4, 0.2).
    map.uvMin = glm::vec2(sprite->rect.x, sprite->rect.y + sprite->rect.w) / img;
    map.uvMax = glm::vec2(sprite->rect.x + sprite->rect.z, sprite->rect.y) / img;
  }
  return map;
}

void AddMappedQuad(UiMeshBuilder& mesh, const ail::Image* image, const UvMap& uv, glm::vec2 min, glm::vec2 max,
                   uint32_t color) {
  mesh.AddQuad(image, min, max, uv(glm::vec2(min.x, max.y)), uv(glm::vec2(max.x, min.y)), color);
}

// The part [min, max] of the sprite laid over uv.rect, drawn only where the sprite has cover.
void AddCoveredQuads(UiMeshBuilder& mesh, const Sprite* sprite, const UvMap& uv, glm::vec2 min, glm::vec2 max,
                     uint32_t color) {
  const ail::Image* image = sprite ? sprite->image.get() : nullptr;
  if (!sprite || sprite->cover.empty()) {
    AddMappedQuad(mesh, image, uv, min, max, color);
    return;
  }
  for (const glm::vec4& c : sprite->cover) {
    // Cover boxes are fractions of the full rectangle (left, bottom, right, top), clipped here to
    // the requested part; boxes that end up empty are dropped below.
    const glm::vec2 a = glm::max(uv.rect.min + glm::vec2(c.x, c.y) * uv.rect.size, min);
    const glm::vec2 b = glm::min(uv.rect.min + glm::vec2(c.z, c.w) * uv.rect.size, max);
    if (a.x < b.x && a.y < b.y) AddMappedQuad(mesh, image, uv, a, b, color);
  }
}

}  // namespace

void Image::Draw(DrawContext& ctx, const Rect& layoutRect) {
  const uint32_t color = PackColor(drawColor());
  // Alpha is the top byte of the packed colour, so a graphic that rounds to fully transparent adds
  // no geometry.
  if ((color >> 24) == 0) return;
  Rect rect = layoutRect;
  if (preserveAspect && sprite && imageType != ImageType::Sliced && rect.size.x > 0 && rect.size.y > 0) {
    const float aspect = sprite->aspect();
    glm::vec2 fitted = rect.size;
    // Shrinks the longer side and centres the result: a 200 x 100 rect with aspect 1 becomes 100 x
    // 100, moved right by 50.
    if (rect.size.x / rect.size.y > aspect) fitted.x = rect.size.y * aspect;
    else fitted.y = rect.size.x / aspect;
    rect.min += (rect.size - fitted) * 0.5f;
    rect.size = fitted;
  }
  // A sliced image without borders falls through and is stretched like a simple one.
  if (imageType == ImageType::Sliced && sprite && sprite->border != glm::vec4(0.0f)) {
    DrawSliced(ctx, rect, color);
    return;
  }
  const UvMap uv = MakeUvMap(sprite.get(), rect);
  if (imageType != ImageType::Filled) {
    AddCoveredQuads(ctx.mesh, sprite.get(), uv, rect.min, rect.max(), color);
    return;
  }
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0.0f) return;
  glm::vec2 min = rect.min, max = rect.max();
  switch (fillMethod) {
    case FillMethod::Horizontal:
      // Only the quad's limits move; uv still spans the whole rect. Any origin other than 1 fills
      // from the left, or from the bottom in the vertical case.
      if (fillOrigin == 1) min.x = max.x - rect.size.x * amount;
      else max.x = min.x + rect.size.x * amount;
      AddCoveredQuads(ctx.mesh, sprite.get(), uv, min, max, color);
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1) min.y = max.y - rect.size.y * amount;
      else max.y = min.y + rect.size.y * amount;
      AddCoveredQuads(ctx.mesh, sprite.get(), uv, min, max, color);
      break;
    case FillMethod::Radial360:
      DrawRadial(ctx, rect, color, amount);
      break;
  }
}

void Image::DrawSliced(DrawContext& ctx, const Rect& rect, uint32_t color) {
  // Borders in canvas units, shrunk together when the rect is smaller than the two borders.
  glm::vec4 b = sprite->border;  // left, bottom, right, top
  // Each axis shrinks on its own. Borders of 40 + 40 in a width of 60 give 0.75, so both become 30
  // and the middle column vanishes.
  const float sx = b.x + b.z > rect.size.x && b.x + b.z > 0 ? rect.size.x / (b.x + b.z) : 1.0f;
  const float sy = b.y + b.w > rect.size.y && b.y + b.w > 0 ? rect.size.y / (b.y + b.w) : 1.0f;
  const std::array<float, 4> xs{rect.min.x, rect.min.x + b.x * sx, rect.max().x - b.z * sx, rect.max().x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + b.y * sy, rect.max().y - b.w * sy, rect.max().y};
  // The same cuts in the sprite's pixels, as texture coordinates.
  const glm::vec2 img(sprite->image->width, sprite->image->height);
  const glm::vec4& r = sprite->rect;
  // The texture cuts use the unshrunk borders, so a shrunken border still shows all of its
  // artwork, only smaller.
  const std::array<float, 4> us{r.x / img.x, (r.x + b.x) / img.x, (r.x + r.z - b.z) / img.x, (r.x + r.z) / img.x};
  const std::array<float, 4> vs{(r.y + r.w) / img.y, (r.y + r.w - b.y) / img.y, (r.y + b.w) / img.y, r.y / img.y};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      // Skips cells with no area, such as those of a zero border or a collapsed middle.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      ctx.mesh.AddQuad(sprite->image.get(), glm::vec2(xs[i], ys[j]), glm::vec2(xs[i + 1], ys[j + 1]),
                       glm::vec2(us[i], vs[j + 1]), glm::vec2(us[i + 1], vs[j]), color);
    }
}

// A fan from the centre along the rect's edge, swept from the origin side by amount × 360 degrees.
// Angles are measured in the rect's normalised square (-1..1 on both axes), so corners sit at
// 45 degrees whatever the rect's aspect.
void Image::DrawRadial(DrawContext& ctx, const Rect& rect, uint32_t color, float amount) {
  constexpr float kTwoPi = glm::two_pi<float>();
  // Indexed by fillOrigin: bottom, right, top, left, as counter-clockwise angles from the positive
  // x axis.
  static constexpr std::array<float, 4> kOriginAngle{-glm::half_pi<float>(), 0.0f, glm::half_pi<float>(),
                                                     glm::pi<float>()};
  const float start = kOriginAngle[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))];
  const float dir = fillClockwise ? -1.0f : 1.0f;
  const float sweep = kTwoPi * amount;
  const glm::vec2 centre = rect.min + rect.size * 0.5f, half = rect.size * 0.5f;
  auto edgePoint = [&](float angle) {
    glm::vec2 d(std::cos(angle), std::sin(angle));
    // Dividing by the larger component pushes the unit direction out to the square's edge. That
    // component is at least about 0.7, so the division is safe from zero.
    d /= std::max(std::abs(d.x), std::abs(d.y));
    return centre + d * half;
  };

  // Room for the centre, the start point, up to four corners and the end point.
  std::array<glm::vec2, 7> points;
  size_t n = 0;
  points[n++] = centre;
  points[n++] = edgePoint(start);
  // Corners inside the sweep, in sweep order.
  std::array<std::pair<float, glm::vec2>, 4> corners;
  size_t m = 0;
  for (int k = 0; k < 4; ++k) {
    const float a = glm::quarter_pi<float>() + k * glm::half_pi<float>();
    // Distance from the start to this corner in the sweep's direction. fmod keeps the sign, hence
    // the wrap below: clockwise from the bottom (-90 degrees), the corner at 225 gives -315, then
    // 45.
    float along = std::fmod((a - start) * dir, kTwoPi);
    if (along < 0) along += kTwoPi;
    if (along < sweep) corners[m++] = {along, edgePoint(a)};
  }
  // Corners were collected counter-clockwise from the top right, but the fan needs them in the
  // order the sweep meets them, or its triangles would overlap.
  for (size_t k = 1; k < m; ++k)  // insertion sort of at most four
    for (size_t j = k; j > 0 && corners[j].first < corners[j - 1].first; --j) std::swap(corners[j], corners[j - 1]);
  for (size_t k = 0; k < m; ++k) points[n++] = corners[k].second;
  // At a full sweep this lands back on the start point and closes the shape.
  points[n++] = edgePoint(start + dir * sweep);

  const UvMap uv = MakeUvMap(sprite.get(), rect);
  std::array<glm::vec2, 7> uvs;
  for (size_t k = 0; k < n; ++k) uvs[k] = uv(points[k]);
  ctx.mesh.AddFan(sprite ? sprite->image.get() : nullptr, std::span(points.data(), n), std::span(uvs.data(), n), color);
}

}  // namespace ail::ui
