// Scalar interpolation, wrapping and angle helpers.
#include "platform/math/MathUtil.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

// Checks the scalar helpers against values worked out by hand, with attention to the ends:
// parameters outside 0 to 1, equal bounds, negative input and the wrap at 360. SmoothDamp is the
// one helper here that carries state between calls, so it is run over many steps.
TEST(MathUtil, InterpolationClampsItsParameter) {
  EXPECT_FLOAT_EQ(Lerp(10, 20, 0.25f), 12.5f);
  EXPECT_FLOAT_EQ(Lerp(10, 20, 2.0f), 20.0f);
  EXPECT_FLOAT_EQ(Lerp(10, 20, -1.0f), 10.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(10, 20, 2.0f), 30.0f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 12.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(20, 10, 12.5f), 0.75f);
  EXPECT_FLOAT_EQ(InverseLerp(10, 20, 30.0f), 1.0f);
  // Equal bounds would divide by zero; the result is defined as 0.
  EXPECT_FLOAT_EQ(InverseLerp(5, 5, 5.0f), 0.0f);
  EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Clamp01(1.5f), 1.0f);
}

TEST(MathUtil, WrappingAndAngles) {
  // One pair feeds three functions: b is the length for Repeat and PingPong but the target angle
  // for DeltaAngle. For (-1, 3), Repeat gives -1 + 3 = 2, PingPong mirrors to 1, and the angle
  // from -1 to 3 is 4.
  struct Case {
    float a, b, repeat, pingPong, delta;
  };
  // Repeat(a, b), PingPong(a, b) and DeltaAngle(a, b).
  const Case cases[] = {
      {5, 3, 2, 1, -2},       {-1, 3, 2, 1, 4},         {7.5f, 3, 1.5f, 1.5f, -4.5f},
      {350, 360, 350, 350, 10}, {10, 360, 10, 10, 350 - 360}, {0, 360, 0, 0, 0},
      {-90, 360, 270, 90, 90}, {180, 360, 180, 180, 180},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Repeat(c.a, c.b), c.repeat) << c.a << " " << c.b;
    EXPECT_FLOAT_EQ(PingPong(c.a, c.b), c.pingPong) << c.a << " " << c.b;
    EXPECT_FLOAT_EQ(DeltaAngle(c.a, c.b), c.delta) << c.a << " " << c.b;
  }
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(0, 720 + 90), 90);
  // The result is not wrapped: 350 + 0.5 * 20 stays 360 and does not become 0.
  EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360);  // the short way, through north
  EXPECT_FLOAT_EQ(LerpAngle(10, 350, 0.25f), 5);
}

TEST(MathUtil, MoveTowardsStopsAtTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3);
  EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10);
  EXPECT_FLOAT_EQ(MoveTowards(-9, -10, 3), -10);
}

TEST(MathUtil, SmoothDampSettlesWithoutOvershootAndHonoursMaxSpeed) {
  for (float target : {100.0f, -100.0f}) {
    // The velocity is passed by reference and updated by each call, so it must live across the
    // steps of one run.
    float x = 0, velocity = 0;
    float previous = x;
    for (int i = 0; i < 90; ++i) {  // 3 s at 30 steps per second, smoothTime 0.5 s
      x = SmoothDamp(x, target, velocity, 0.5f, 1.0f / 30.0f);
      EXPECT_LE(std::abs(x), std::abs(target)) << "overshoot at step " << i;
      EXPECT_GE(std::abs(x), std::abs(previous)) << "turned back at step " << i;
      previous = x;
    }
    EXPECT_NEAR(x, target, 0.1f);
    EXPECT_NEAR(velocity, 0.0f, 1.0f);
  }
  float x = 0, velocity = 0;
  for (int i = 0; i < 30; ++i) x = SmoothDamp(x, 1000, velocity, 0.1f, 1.0f / 30.0f, 60.0f);
  EXPECT_LE(x, 60.0f * 1.01f) << "one second at 60 units per second at most";
  EXPECT_GT(x, 50.0f);
  // The velocity left from the run above is not zero, so this shows that a zero time step ignores
  // it.
  EXPECT_FLOAT_EQ(SmoothDamp(5, 10, velocity, 0.5f, 0.0f), 5) << "no time, no movement";
}

}  // namespace
}  // namespace ail
