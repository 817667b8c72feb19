/*
 * Computes a theatre's heights from a seed, noise and lists of features and flats, and reads and
 * writes those settings as JSON. MakeRelief visits each sample and passes one running height
 * through a fixed series of stages, each changing what the earlier ones left. The readers check
 * the values that the height functions divide by or choose on, so settings built in code must keep
 * the same limits. The same settings give the same land.
 */
#include "scenery/TerrainRelief.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/math/Noise.h"
#include "platform/math/Random.h"
#include "scenery/SceneryCodec.h"

namespace ail {

namespace {

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  // Limits the nearest point to the segment's ends; a segment of zero length counts as the point
  // a.
  const float t = len2 > 0.0f ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

// Five octaves of Perlin noise about 0 (-1..1), shifted per seed.
float Fractal(glm::vec2 p, glm::vec2 shift) {
  float sum = 0.0f, amplitude = 0.5f, norm = 0.0f;
  for (int octave = 0; octave < 5; ++octave) {
    sum += amplitude * (PerlinNoise(p.x + shift.x, p.y + shift.y) * 2.0f - 1.0f);
    norm += amplitude;
    amplitude *= 0.5f;
    // A factor slightly off 2 keeps the octaves' noise grids from lining up and showing a pattern.
    p *= 2.03f;
  }
  // The five weights add up to 0.969; dividing by that restores the full range.
  return sum / norm;
}

// Sharp crests: 1 on the ridge lines, falling to 0 between them.
float Ridged(glm::vec2 p, glm::vec2 shift) {
  float sum = 0.0f, amplitude = 0.6f;
  for (int octave = 0; octave < 4; ++octave) {
    // Folds the noise at its middle: 0.5 gives 1, while 0 and 1 give 0. Squaring then narrows the
    // crest. The four weights add up to 1.125, so the sum can pass 1 a little.
    const float n = 1.0f - std::fabs(PerlinNoise(p.x + shift.x, p.y + shift.y) * 2.0f - 1.0f);
    sum += amplitude * n * n;
    amplitude *= 0.5f;
    p *= 2.1f;
  }
  return sum;
}

// Takes the height so far and returns it with one feature applied. Hill, plateau, ring and ridge
// add to it; a name matching none of them is treated as a channel.
float FeatureHeight(const TerrainFeature& f, glm::vec2 p, float h, float crest) {
  // Half way out, a hill still has half its height; at the radius it adds nothing.
  if (f.kind == "hill") return h + f.height * Smooth(1.0f - glm::length(p - f.at) / f.radius);
  if (f.kind == "plateau")
    return h + f.height * Smooth((f.radius + f.width - glm::length(p - f.at)) / std::max(f.width, 1.0f));
  if (f.kind == "ring") {
    // Distance from the ring's crest line, which lies at the radius; the slopes reach `width` to
    // either side.
    const float across = std::fabs(glm::length(p - f.at) - f.radius);
    return h + f.height * Smooth(1.0f - across / f.width);
  }
  // Ridge and channel follow the segment from `at` to `to`. A channel has its full depth within
  // 0.2 of the radius and ends at 1.2. Taking the lower of land and bed means that it cuts but
  // does not raise ground already deeper.
  const float d = SegmentDistance(p, f.at, f.to);
  if (f.kind == "ridge") return h + f.height * Smooth(1.0f - d / f.radius) * (0.45f + 0.55f * crest);
  // channel: the bed at its height, banks rising back to the land around
  return h + (std::min(h, f.height) - h) * Smooth(1.2f - d / f.radius);
}

}  // namespace

// 1 inside the flat, falling to 0 at its margin's edge.
float FlatWeight(const TerrainFlat& f, glm::vec2 p) {
  const float a = glm::radians(f.angle), c = std::cos(a), s = std::sin(a);
  const glm::vec2 d = p - f.at;
  // Into the flat's own axes: its z runs along (sin a, cos a) on the ground.
  const glm::vec2 local{c * d.x - s * d.y, s * d.x + c * d.y};
  // Zero on an axis where the point is within the flat. For a flat 100 m wide with a 200 m margin,
  // a point 150 m to the side is 100 m outside and weighs 0.5. Using the length rounds the margin
  // at the corners.
  const glm::vec2 outside = glm::max(glm::abs(local) - f.size * 0.5f, glm::vec2(0.0f));
  return 1.0f - Smooth(glm::length(outside) / std::max(f.margin, 1.0f));
}

std::vector<float> MakeRelief(const TerrainReliefSettings& s) {
  Random random(s.seed);
  // Braces evaluate left to right, so the four draws have a fixed order. Reordering them would
  // change the land of every seed.
  const glm::vec2 shiftA{random.Range(0.0f, 500.0f), random.Range(0.0f, 500.0f)};
  const glm::vec2 shiftB{random.Range(0.0f, 500.0f), random.Range(0.0f, 500.0f)};
  const int n = std::max(s.samples, 2);
  const float half = (n - 1) * 0.5f * s.cellSize;
  std::vector<float> heights(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      const glm::vec2 p{i * s.cellSize - half, j * s.cellSize - half};
      const float crest = Ridged(p / (s.noiseScale * 0.5f), shiftB);
      // The order of stages is what keeps the shapes: raised features, noise, roughness, channels,
      // border, flats. Channels come after the noise so that their beds stay even, and flats come
      // last so that nothing disturbs their level.
      float h = s.baseHeight;
      for (const TerrainFeature& f : s.features)
        if (f.kind != "channel") h = FeatureHeight(f, p, h, crest);
      // Noise roughens the coast too; under the sea it fades so lagoons stay shallow and even.
      const float land = Smooth((h + 20.0f) / 40.0f);
      // `land` runs from 0 at 20 m below the sea to 1 at 20 m above, so deep ground keeps 30% of
      // the noise.
      h += s.noiseHeight * Fractal(p / s.noiseScale, shiftA) * (0.3f + 0.7f * land);
      // Crests rise and the ground between them sinks. Nothing is added at or below sea level, and
      // the full effect comes at 250 m.
      h += s.roughness * (crest - 0.35f) * Smooth(h / 250.0f);
      for (const TerrainFeature& f : s.features)
        if (f.kind == "channel") h = FeatureHeight(f, p, h, crest);
      const float border = std::min(half - std::fabs(p.x), half - std::fabs(p.y));
      // Exactly edgeHeight on the border, untouched from edgeFade metres inwards.
      h += (s.edgeHeight - h) * (1.0f - Smooth(border / std::max(s.edgeFade, 1.0f)));
      // Where flats overlap, the later one in the list has the last word.
      for (const TerrainFlat& f : s.flats) h += (f.height - h) * FlatWeight(f, p);
      heights[static_cast<size_t>(j) * n + i] = h;
    }
  }
  return heights;
}

bool FieldCodec<TerrainReliefSettings>::Read(const nlohmann::json& j, TerrainReliefSettings& out,
                                             FieldReadContext& ctx) {
  using scenery::Optional;
  // Filled separately and copied out only when every check has passed, so a refused record leaves
  // `out` as it was.
  TerrainReliefSettings s;
  if (!scenery::OnlyKeys(j, {"seed", "samples", "cellSize", "baseHeight", "noiseHeight", "noiseScale", "roughness",
                             "edgeHeight", "edgeFade", "features", "flats"}, ctx) ||
      !Optional(j, "seed", s.seed, ctx) || !Optional(j, "samples", s.samples, ctx) ||
      !Optional(j, "cellSize", s.cellSize, ctx) || !Optional(j, "baseHeight", s.baseHeight, ctx) ||
      !Optional(j, "noiseHeight", s.noiseHeight, ctx) || !Optional(j, "noiseScale", s.noiseScale, ctx) ||
      !Optional(j, "roughness", s.roughness, ctx) || !Optional(j, "edgeHeight", s.edgeHeight, ctx) ||
      !Optional(j, "edgeFade", s.edgeFade, ctx) || !Optional(j, "features", s.features, ctx) ||
      !Optional(j, "flats", s.flats, ctx))
    return false;
  // The negated comparisons also refuse NaN. The upper limit keeps the grid to about 1.05 million
  // heights.
  if (s.samples < 3 || s.samples > 1025 || !(s.cellSize >= 1.0f) || !(s.noiseScale >= 10.0f)) {
    ctx.error = "a relief needs 3..1025 samples, cells of at least 1 m and a noise scale of at least 10 m";
    return false;
  }
  out = s;
  return true;
}

nlohmann::json FieldCodec<TerrainReliefSettings>::Write(const TerrainReliefSettings& v, const FieldWriteContext& ctx) {
  // These keys must match the list in Read, which refuses others.
  return {{"seed", v.seed},
          {"samples", v.samples},
          {"cellSize", v.cellSize},
          {"baseHeight", v.baseHeight},
          {"noiseHeight", v.noiseHeight},
          {"noiseScale", v.noiseScale},
          {"roughness", v.roughness},
          {"edgeHeight", v.edgeHeight},
          {"edgeFade", v.edgeFade},
          {"features", FieldCodec<std::vector<TerrainFeature>>::Write(v.features, ctx)},
          {"flats", FieldCodec<std::vector<TerrainFlat>>::Write(v.flats, ctx)}};
}

bool FieldCodec<TerrainFeature>::Read(const nlohmann::json& j, TerrainFeature& out, FieldReadContext& ctx) {
  using scenery::Optional;
  TerrainFeature f;
  if (!scenery::OnlyKeys(j, {"kind", "at", "to", "radius", "width", "height"}, ctx) ||
      !Optional(j, "kind", f.kind, ctx) || !Optional(j, "at", f.at, ctx) || !Optional(j, "to", f.to, ctx) ||
      !Optional(j, "radius", f.radius, ctx) || !Optional(j, "width", f.width, ctx) ||
      !Optional(j, "height", f.height, ctx))
    return false;
  static const char* const kKinds[] = {"hill", "plateau", "ring", "ridge", "channel"};
  // FeatureHeight would take a misspelt kind for a channel, so it is stopped here.
  if (std::none_of(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return f.kind == k; })) {
    ctx.error = "unknown terrain feature \"" + f.kind + "\"";
    return false;
  }
  // Both serve as divisors in FeatureHeight. They are checked for every kind, even one that uses
  // only one of them.
  if (!(f.radius > 0.0f) || !(f.width > 0.0f)) {
    ctx.error = "a terrain feature needs a positive radius and width";
    return false;
  }
  out = f;
  return true;
}

nlohmann::json FieldCodec<TerrainFeature>::Write(const TerrainFeature& v, const FieldWriteContext&) {
  // A pair of numbers becomes a JSON array, while pairs that start with a string make up the
  // object.
  return {{"kind", v.kind},     {"at", {v.at.x, v.at.y}},  {"to", {v.to.x, v.to.y}},
          {"radius", v.radius}, {"width", v.width},        {"height", v.height}};
}

bool FieldCodec<TerrainFlat>::Read(const nlohmann::json& j, TerrainFlat& out, FieldReadContext& ctx) {
  using scenery::Optional;
  TerrainFlat f;
  if (!scenery::OnlyKeys(j, {"at", "size", "angle", "height", "margin"}, ctx) || !Optional(j, "at", f.at, ctx) ||
      !Optional(j, "size", f.size, ctx) || !Optional(j, "angle", f.angle, ctx) ||
      !Optional(j, "height", f.height, ctx) || !Optional(j, "margin", f.margin, ctx))
    return false;
  // The margin needs no check, because FlatWeight treats anything below 1 m as 1 m.
  if (!(f.size.x > 0.0f) || !(f.size.y > 0.0f)) {
    ctx.error = "a flat needs a positive size";
    return false;
  }
  out = f;
  return true;
}

nlohmann::json FieldCodec<TerrainFlat>::Write(const TerrainFlat& v, const FieldWriteContext&) {
  return {{"at", {v.at.x, v.at.y}}, {"size", {v.size.x, v.size.y}}, {"angle", v.angle}, {"height", v.height},
          {"margin", v.margin}};
}

}  // namespace ail
