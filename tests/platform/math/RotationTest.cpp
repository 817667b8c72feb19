// Quaternion interpolation and construction beyond the Euler conventions (those are covered
// with the engine core's tests).
#include "platform/math/Rotation.h"

#include <gtest/gtest.h>

#include "platform/math/Expect.h"

namespace ail {
namespace {

using test::Near;
using test::SameRotation;

// Checks the quaternion helpers by the rotation they produce, not by their components, because q
// and -q turn things alike. Expected results are mostly written as Euler angles, so these tests
// lean on Euler being right. The cases gather where such formulas tend to break: poles, opposite
// directions, zero vectors and nearly equal rotations.
TEST(Rotation, EulerRoundTripsAtThePoles) {
  // Pitch of exactly ±90° folds roll into yaw; the rotation must still come back.
  const glm::vec3 cases[] = {{90, 30, 0}, {270, 0, 45}, {90, 0, 90}, {-90, 200, 10}};
  for (const glm::vec3& e : cases) {
    EXPECT_TRUE(SameRotation(Euler(EulerAngles(Euler(e))), Euler(e))) << e.x << " " << e.y << " " << e.z;
  }
}

TEST(Rotation, FromToRotationTurnsOneDirectionOntoAnother) {
  // Lengths vary because just the direction counts. The opposite pairs have no unique turning
  // axis, as their cross product is zero, so one must be chosen.
  const std::pair<glm::vec3, glm::vec3> cases[] = {
      {{0, 0, 1}, {1, 0, 0}}, {{0, 0, 2}, {0, -3, 3}}, {{1, 2, 3}, {-3, 1, 0.5f}},
      {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}},
  };
  for (const auto& [from, to] : cases) {
    EXPECT_TRUE(Near(FromToRotation(from, to) * glm::normalize(from), glm::normalize(to)))
        << from.x << " " << from.y << " " << from.z;
  }
  EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 1}, {1, 0, 0}), Euler({0, 90, 0})));
  // A zero vector has no direction; the answer is the identity.
  EXPECT_TRUE(SameRotation(FromToRotation({0, 0, 0}, {1, 0, 0}), glm::quat(1, 0, 0, 0)));
}

TEST(Rotation, AngleBetweenRotations) {
  EXPECT_NEAR(Angle(Euler({0, 0, 0}), Euler({0, 90, 0})), 90, 1e-3);
  EXPECT_NEAR(Angle(Euler({0, 10, 0}), Euler({0, 350, 0})), 20, 1e-3);
  EXPECT_NEAR(Angle(Euler({0, 0, 0}), Euler({180, 0, 0})), 180, 1e-3);
  const glm::quat q = Euler({10, 20, 30});
  EXPECT_EQ(Angle(q, -q), 0) << "q and -q are the same rotation";
}

TEST(Rotation, SlerpTakesTheShortArc) {
  EXPECT_TRUE(SameRotation(Slerp(Euler({0, 0, 0}), Euler({0, 90, 0}), 0.5f), Euler({0, 45, 0})));
  // 10° to 350° goes back through 0, not forwards through 180.
  EXPECT_TRUE(SameRotation(Slerp(Euler({0, 10, 0}), Euler({0, 350, 0}), 0.5f), Euler({0, 0, 0})));
  const glm::quat a = Euler({0, 30, 0});
  const glm::quat b = -Euler({0, 90, 0});  // the same rotation as +90°, on the far hemisphere
  EXPECT_TRUE(SameRotation(Slerp(a, b, 0.5f), Euler({0, 60, 0})));
  EXPECT_TRUE(SameRotation(Slerp(a, b, 2.0f), Euler({0, 90, 0}))) << "Slerp clamps t";
  // a is at 30° and b at 90°, so t = 2 goes on to 30 + 2 * 60 = 150°.
  EXPECT_TRUE(SameRotation(SlerpUnclamped(a, b, 2.0f), Euler({0, 150, 0})));
  // SameRotation lets about half a degree pass, so this doesn't measure the 0.005°. It catches a
  // division by the near-zero sine of a tiny angle: a NaN result fails the comparison.
  EXPECT_TRUE(SameRotation(Slerp(a, Euler({0, 30.01f, 0}), 0.5f), Euler({0, 30.005f, 0})));
}

TEST(Rotation, RotateTowardsStepsByAtMostTheLimit) {
  const glm::quat from = Euler({0, 0, 0}), to = Euler({0, 90, 0});
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 30), Euler({0, 30, 0})));
  // The limit exceeds the 90° left, so the step ends at the target and not beyond it.
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 120), to));
  glm::quat q = from;
  for (int i = 0; i < 10; ++i) q = RotateTowards(q, to, 10);
  EXPECT_TRUE(SameRotation(q, to)) << "nine steps of 10° arrive and stay";
}

}  // namespace
}  // namespace ail
