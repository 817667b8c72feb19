// Worked examples of the world's rotation conventions (left-handed, clockwise along the axis).
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"

namespace ail {
namespace {

// Compares by distance, so the tolerance covers all three components together, and prints both
// vectors on failure.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what) {
  EXPECT_LT(glm::distance(a, b), 1e-4f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                        << ", " << b.y << ", " << b.z << ")";
}

TEST(Rotation, EulerAnglesTurnTheNoseTheWayTheGameExpects) {
  const glm::vec3 nose(0, 0, 1);
  ExpectNear(Euler({0, 90, 0}) * nose, {1, 0, 0}, "yaw +90 turns right");
  ExpectNear(Euler({90, 0, 0}) * nose, {0, -1, 0}, "pitch +90 lowers the nose");
  ExpectNear(Euler({0, 0, 90}) * glm::vec3(0, 1, 0), {-1, 0, 0}, "roll +90 drops the right wing");
  // Order z, then x, then y: roll first, so a rolled then pitched wing differs from the reverse.
  ExpectNear(Euler({90, 90, 0}) * glm::vec3(1, 0, 0), {0, 0, -1}, "right wing after pitch then yaw");
  // Roll takes the right wing from +x to +y, and yaw then turns about y and leaves it there. With
  // yaw first it would end at (0, 0, -1).
  ExpectNear(Euler({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0}, "right wing after roll then yaw");
}

TEST(Rotation, EulerAnglesRoundTrip) {
  // Pitches of 89 and 271 (that is, -89) lie close to straight down and straight up, where yaw and
  // roll are hardest to tell apart.
  const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 5, 270}, {45, 180, 0}, {89, 300, 12}, {271, 10, 100}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = Euler(e);
    const glm::quat back = Euler(EulerAngles(q));
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_GT(std::abs(glm::dot(q, back)), 0.99999f) << e.x << " " << e.y << " " << e.z;
  }
  const glm::vec3 e = EulerAngles(Euler({-10, 20, 30}));
  ExpectNear(e, {350, 20, 30}, "angles come back in [0, 360)");
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUp) {
  ExpectNear(LookRotation({1, 0, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}, "forward");
  ExpectNear(EulerAngles(LookRotation({1, 0, 0})), {0, 90, 0}, "looking right is a yaw of 90");
  const glm::quat down = LookRotation({0, -1, 1});
  ExpectNear(EulerAngles(down), {45, 0, 0}, "looking down 45 is a pitch of 45");
  ExpectNear(LookRotation({0, 0, 1}, {1, 0, 0}) * glm::vec3(0, 1, 0), {1, 0, 0}, "up is kept");
  // Forward and the default up are parallel here, so their cross product is zero and cannot supply
  // a right axis.
  const glm::quat straightUp = LookRotation({0, 1, 0});  // forward along up: still a valid rotation
  ExpectNear(straightUp * glm::vec3(0, 0, 1), {0, 1, 0}, "degenerate up");
  // A zero direction gives the identity; glm's constructor takes w first.
  EXPECT_EQ(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace ail
