// Vector angles, interpolation and projection in the left-handed world.
#include "platform/math/Vector.h"

#include <gtest/gtest.h>

#include "platform/math/Expect.h"

namespace ail {
namespace {

using test::Near;

// Checks the vector helpers on cases easy to picture: axis directions, 45° diagonals and 3-4-5
// triangles. Zero and opposite vectors get their own lines, since there the usual formulas have no
// direction to work with.
TEST(Vector, AnglesAreUnsignedOrSignedByTheAxis) {
  EXPECT_NEAR(Angle({0, 0, 1}, {1, 0, 0}), 90, 1e-4);
  EXPECT_NEAR(Angle({0, 0, 5}, {0, 3, 3}), 45, 1e-4);
  EXPECT_NEAR(Angle({1, 0, 0}, {-2, 0, 0}), 180, 1e-4);
  EXPECT_NEAR(Angle({1, 2, 3}, {2, 4, 6}), 0, 1e-2);
  EXPECT_EQ(Angle({0, 0, 0}, {1, 0, 0}), 0);
  // Clockwise looking along +y takes the nose (+z) to the right (+x): positive.
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90, 1e-4);
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {-1, 0, 0}, {0, 1, 0}), -90, 1e-4);
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {0, -1, 1}, {1, 0, 0}), 45, 1e-4);  // nose down about +x
}

TEST(Vector, SlerpTurnsDirectionAndScalesLength) {
  const float h = std::sqrt(0.5f);
  EXPECT_TRUE(Near(Slerp({0, 0, 1}, {1, 0, 0}, 0.5f), {h, 0, h}));
  // Direction and length are blended apart: halfway between the axes, with length (2 + 4) / 2 = 3.
  EXPECT_TRUE(Near(Slerp({0, 0, 2}, {4, 0, 0}, 0.5f), {3 * h, 0, 3 * h}));
  EXPECT_TRUE(Near(Slerp({0, 0, 1}, {1, 0, 0}, 1.5f), {1, 0, 0})) << "t is clamped";
  EXPECT_TRUE(Near(Slerp({0, 1, 0}, {0, 1, 0}, 0.3f), {0, 1, 0}));
  const glm::vec3 half = Slerp({0, 0, 1}, {0, 0, -1}, 0.5f);  // opposite: some perpendicular
  EXPECT_NEAR(glm::length(half), 1, 1e-4);
  // Any perpendicular will do, so just the length and the missing z part are checked.
  EXPECT_NEAR(half.z, 0, 1e-4);
  // Nearly opposite still lands on the target.
  EXPECT_TRUE(Near(Slerp({0, 0, 1}, {0.001f, 0, -1}, 1.0f), {0.001f, 0, -1}, 1e-3f));
  EXPECT_TRUE(Near(Slerp({0, 0, 0}, {2, 0, 0}, 0.5f), {1, 0, 0})) << "zero vector: linear";
  EXPECT_TRUE(Near(Lerp({0, 0, 0}, {2, 4, 0}, 0.5f), {1, 2, 0}));
  EXPECT_TRUE(Near(Lerp({0, 0, 0}, {2, 4, 0}, -1), {0, 0, 0}));
}

TEST(Vector, MoveTowardsAndProjections) {
  EXPECT_TRUE(Near(MoveTowards({0, 0, 0}, {0, 3, 4}, 2.5f), {0, 1.5f, 2}));
  EXPECT_TRUE(Near(MoveTowards({0, 0, 0}, {0, 3, 4}, 5.5f), {0, 3, 4}));
  // The normal isn't of unit length, so the dot product 8 must be divided by its squared length 4:
  // 2 * (0, 2, 0) = (0, 4, 0).
  EXPECT_TRUE(Near(Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
  EXPECT_TRUE(Near(ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
  // With a zero normal nothing is projected, and the plane version returns its input, so the two
  // parts still add up to the vector.
  EXPECT_TRUE(Near(Project({3, 4, 5}, {0, 0, 0}), {0, 0, 0}));
  EXPECT_TRUE(Near(ProjectOnPlane({3, 4, 5}, {0, 0, 0}), {3, 4, 5}));
}

}  // namespace
}  // namespace ail
