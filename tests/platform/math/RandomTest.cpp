// The seeded random source: repeatable sequences and the promised ranges.
#include "platform/math/Random.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>

namespace ail {
namespace {

// Checks that a seed fixes the whole sequence, and that each kind of draw keeps to its bounds over
// many samples. Seeds are constants, so a run gives the same draws each time.
TEST(Random, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    const uint32_t va = a.NextU32();
    EXPECT_EQ(va, b.NextU32());
    // Two seeds may agree on a single draw, so one difference in 100 is enough.
    differs |= va != c.NextU32();
  }
  EXPECT_TRUE(differs);
  a.Seed(7);
  b.Seed(7);
  EXPECT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
  EXPECT_EQ(a.InsideUnitSphere(), b.InsideUnitSphere());
}

TEST(Random, RangesAndShapes) {
  Random r(1);
  std::set<int> seen;
  for (int i = 0; i < 200000; ++i) {
    // Integer arguments exclude the upper bound; the float overload below may return it.
    const int k = r.Range(-2, 3);
    ASSERT_GE(k, -2);
    ASSERT_LT(k, 3);
    seen.insert(k);
    const float f = r.Range(2.0f, 4.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 4.0f);
    const float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  EXPECT_EQ(seen.size(), 5u) << "every value of [-2, 3)";
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);

  glm::vec3 sum(0.0f);
  for (int i = 0; i < 20000; ++i) {
    const glm::vec3 p = r.InsideUnitSphere();
    ASSERT_LE(glm::dot(p, p), 1.0f);
    sum += p;
    ASSERT_NEAR(glm::length(r.OnUnitSphere()), 1.0f, 1e-5f);
    const glm::vec2 d = r.InsideUnitCircle();
    ASSERT_LE(glm::dot(d, d), 1.0f);
  }
  // Each coordinate's mean strays by about 0.003 over 20000 points, so 0.02 leaves ample room
  // while still catching a lopsided shape.
  EXPECT_LT(glm::length(sum / 20000.0f), 0.02f) << "centred on the origin";
}

}  // namespace
}  // namespace ail
