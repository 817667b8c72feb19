/*
 * Fills a height grid by adding four layers of smoothed random noise, each finer and weaker than
 * the last, and fading the sum out from the centre. The random numbers are drawn in a fixed order,
 * so a seed gives the same island again.
 */
#include "devtools/renderdemo/DemoTerrain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/math/Random.h"

namespace ail::app {

namespace {
// Smoothly interpolated random values on a square lattice of `cells` per side.
class ValueNoise {
 public:
  // A row of n cells has n + 1 corner points.
  ValueNoise(int cells, Random& random) : cells_(cells), values_(static_cast<size_t>(cells + 1) * (cells + 1)) {
    for (float& v : values_) v = random.Value();
  }
  // u, v in 0..1.
  float At(float u, float v) const {
    const float x = std::clamp(u, 0.0f, 1.0f) * cells_, y = std::clamp(v, 0.0f, 1.0f) * cells_;
    // At u = 1 with 4 cells, x is 4 but i stays 3, so i + 1 is still on the lattice and fx becomes
    // 1.
    const int i = std::min(static_cast<int>(x), cells_ - 1), j = std::min(static_cast<int>(y), cells_ - 1);
    const float fx = Smooth(x - i), fy = Smooth(y - j);
    const float a = Get(i, j), b = Get(i + 1, j), c = Get(i, j + 1), d = Get(i + 1, j + 1);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
  }

 private:
  // The slope is zero at 0 and 1, which hides creases along the lattice lines.
  static float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }
  float Get(int i, int j) const { return values_[static_cast<size_t>(j) * (cells_ + 1) + i]; }
  int cells_;
  std::vector<float> values_;
};
}  // namespace

TerrainShape MakeIsland(int samples, float cellSize, float peak, uint32_t seed) {
  Random random(seed);
  const ValueNoise octaves[4] = {ValueNoise(4, random), ValueNoise(9, random), ValueNoise(21, random),
                                 ValueNoise(47, random)};
  TerrainShape t;
  t.columns = t.rows = samples;
  t.cellSize = cellSize;
  t.heights.resize(static_cast<size_t>(samples) * samples);
  for (int j = 0; j < samples; ++j) {
    for (int i = 0; i < samples; ++i) {
      // Needs at least two samples per side, or this divides by zero.
      const float u = static_cast<float>(i) / (samples - 1), v = static_cast<float>(j) / (samples - 1);
      float n = 0.0f, amplitude = 0.55f;
      for (const ValueNoise& o : octaves) {
        n += o.At(u, v) * amplitude;
        amplitude *= 0.45f;
      }
      const float dx = u - 0.5f, dz = v - 0.5f;
      // Reaches 0 at 1 / 2.2, about 0.45 from the centre, short of the edge at 0.5. There a peak
      // of 100 gives a height of -12.
      const float falloff = std::clamp(1.0f - std::sqrt(dx * dx + dz * dz) * 2.2f, 0.0f, 1.0f);
      t.heights[static_cast<size_t>(j) * samples + i] = (n * falloff * falloff * 1.6f - 0.12f) * peak;
    }
  }
  return t;
}

}  // namespace ail::app
