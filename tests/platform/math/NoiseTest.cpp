// Perlin noise: range, repeatability and smoothness.
#include "platform/math/Noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ail {
namespace {

// Samples the noise along long paths and judges the results as a whole, since single values have
// no meaning of their own. The second test pins down fixed points: whole-number coordinates and
// input that isn't finite.
TEST(PerlinNoise, StaysInRangeVariesAndIsSmooth) {
  // lo and hi start at the wrong ends so that the first sample replaces both.
  float lo = 1, hi = 0, largestStep = 0;
  for (int i = 0; i < 20000; ++i) {
    const float x = i * 0.0137f - 50.0f, y = std::sin(i * 0.001f) * 30.0f;
    const float n = PerlinNoise(x, y);
    ASSERT_GE(n, 0.0f);
    ASSERT_LE(n, 1.0f);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
    // A step of 0.001 that changes the value by less than 0.01 bounds the slope at about 10 per
    // unit.
    largestStep = std::max(largestStep, std::abs(PerlinNoise(x + 0.001f, y) - n));
  }
  EXPECT_LT(lo, 0.25f) << "uses the range";
  EXPECT_GT(hi, 0.75f) << "uses the range";
  EXPECT_LT(largestStep, 0.01f) << "no jumps";
}

TEST(PerlinNoise, IsRepeatableAndHalfOnTheLattice) {
  EXPECT_EQ(PerlinNoise(3.3f, 0.0f), PerlinNoise(3.3f, 0.0f));
  EXPECT_NE(PerlinNoise(3.3f, 0.0f), PerlinNoise(3.3f, 43.0f));
  for (float x : {0.0f, 1.0f, -7.0f, 255.0f, 256.0f, 1e6f}) EXPECT_FLOAT_EQ(PerlinNoise(x, 43.0f), 0.5f) << x;
  // The game samples along y = 0 with the physics clock: that line must vary too.
  float lo = 1, hi = 0;
  // Covers x from 0 to 100. Each 30th step falls on a whole number and reads 0.5, so the spread
  // must come from the samples between.
  for (int step = 0; step < 3000; ++step) {
    const float n = PerlinNoise(step / 30.0f, 0.0f);
    lo = std::min(lo, n);
    hi = std::max(hi, n);
  }
  EXPECT_GT(hi - lo, 0.4f);
  EXPECT_EQ(PerlinNoise(NAN, 0.0f), 0.5f);
  EXPECT_EQ(PerlinNoise(INFINITY, 1e30f), 0.5f);
}

}  // namespace
}  // namespace ail
