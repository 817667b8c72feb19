// Hands-off take-off of every aircraft: full throttle, stick neutral, from the start of the
// runway. Each one must leave the ground by itself well below the 140-knot touch-down limit, so a
// player slow to pull does not lose the aircraft on its take-off roll.
#include <gtest/gtest.h>

#include <cstdio>

#include "FieldFixture.h"
#include "platform/physics/WheelCollider.h"

namespace ail {
namespace {

constexpr int kLiftOffKnots = 130;
constexpr int kAirborneSteps = 30;  // a second with every wheel off the ground counts as lift-off
constexpr int kClimbSteps = 300;    // then 10 s of hands-off climb, clear of the ground
constexpr float kClimbHeight = 5;   // m gained over them

class TakeOffTest : public test::FieldFixture, public ::testing::WithParamInterface<int> {};

bool AnyWheelOnTheGround(const Airplane& plane) {
  for (const auto& w : plane.wCollider)
    if (const WheelCollider* c = w.get(); c && c->isGrounded()) return true;
  return false;
}

TEST_P(TakeOffTest, FullThrottleHandsOffLiftsOffBelow130Knots) {
  Place(GetParam());
  ASSERT_TRUE(AnyWheelOnTheGround(*plane));
  const float rest = plane->transform().position().y;
  const ControlFrame fullThrottle{.throttle = 1};
  int airborne = 0, liftOffKnots = -1, steps = 0;
  for (; steps < 30 * 60 && airborne < kAirborneSteps && !plane->isDead; ++steps) {
    int knots = plane->knots;
    session.Step(fullThrottle);
    if (AnyWheelOnTheGround(*plane)) {
      airborne = 0;
    } else if (airborne++ == 0) {
      liftOffKnots = knots;
    }
  }
  ASSERT_FALSE(plane->isDead) << "destroyed on the take-off roll at " << plane->knots << " knots";
  ASSERT_EQ(airborne, kAirborneSteps) << "still on the ground after " << steps << " steps at " << plane->knots << " knots";
  EXPECT_LT(liftOffKnots, kLiftOffKnots);
  const float liftOffHeight = plane->transform().position().y;
  int touches = 0;
  for (int k = 0; k < kClimbSteps && !plane->isDead; ++k) {
    session.Step(fullThrottle);
    touches += AnyWheelOnTheGround(*plane);
  }
  std::printf("plane %d lift-off %d knots after %d steps, then y %.1f\n", GetParam(), liftOffKnots, steps, plane->transform().position().y - rest);
  EXPECT_FALSE(plane->isDead);
  EXPECT_EQ(touches, 0) << "settled back onto the runway";
  EXPECT_GT(plane->transform().position().y - liftOffHeight, kClimbHeight) << "climbs away hands-off";
}

// Every runway aircraft; the hover-capable 13 lifts straight up instead (XwingTest).
INSTANTIATE_TEST_SUITE_P(EveryAircraft, TakeOffTest, ::testing::Range(0, 13));

}  // namespace
}  // namespace ail
