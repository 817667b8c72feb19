// The flight model's forces and torques for given body states, without stepping a world.
#include <gtest/gtest.h>

#include "aircraft/Airplane.h"
#include "platform/core/Engine.h"
#include "platform/math/Rotation.h"
#include "platform/render/Material.h"

namespace ail {
namespace {

// The tests write controls and gear state straight into the aircraft and pass the motion as a
// BodyState. Fields keep their values between calls, so a test that loops sets again whatever a
// call may have changed.
class FlightModelTest : public ::testing::Test {
 protected:
  FlightModelTest() { plane = engine.CreateObject("plane")->AddComponent<Airplane>(); }

  // Level flight along +z at `speed` m/s.
  BodyState Level(float speed) {
    BodyState s;
    s.velocity = {0, 0, speed};
    return s;
  }
  void Forces(const BodyState& s) {
    plane->UpdateReadouts(s);
    plane->ComputeForces(s);
  }
  // The order matters: the first two calls set the speed factors that scale the torques, and the
  // stick must be clamped before ComputeTorques reads it. ClampStick also writes its result back
  // into joystick.
  glm::vec3 Torque(const BodyState& s) {
    plane->UpdateReadouts(s);
    plane->ComputeForces(s);
    plane->ClampStick();
    plane->ComputeTorques(s);
    return plane->addTorq;
  }

  Engine engine;
  Airplane* plane = nullptr;
};

TEST_F(FlightModelTest, LiftAndControlAuthorityGrowWithForwardSpeed) {
  struct Case { float speed, aeroFactor, aeroFactorTorq; };
  // Both factors start at 15 m/s and are held between 0 and 1. Lift takes 100 m/s to reach full
  // strength, (40 - 15) / 100 = 0.25, and control authority takes 50, (40 - 15) / 50 = 0.5.
  const Case cases[] = {{0, 0, 0}, {10, 0, 0}, {15, 0, 0}, {40, 0.25f, 0.5f}, {65, 0.5f, 1}, {115, 1, 1}, {200, 1, 1}};
  for (const Case& c : cases) {
    Forces(Level(c.speed));
    EXPECT_NEAR(plane->aeroFactor, c.aeroFactor, 1e-5f) << c.speed;
    EXPECT_NEAR(plane->aeroFactorTorq, c.aeroFactorTorq, 1e-5f) << c.speed;
    EXPECT_NEAR(plane->addForce.y, c.aeroFactor * plane->aeroNoFlap, 1e-5f) << c.speed;
  }
  Forces(Level(115));
  // 115 × 1.94 is 223.1, and the readout keeps the whole number.
  EXPECT_EQ(plane->knots, 223);
}

TEST_F(FlightModelTest, FullStickHasNoEffectUpTo15MetresPerSecond) {
  for (float speed : {0.0f, 8.0f, 15.0f}) {
    // The stick is set in each round because Torque writes the clamped values back.
    plane->joystick = {0.5f, -0.5f, 0};
    EXPECT_EQ(Torque(Level(speed)), glm::vec3(0.0f)) << speed;
  }
  plane->joystick = {0.5f, -0.5f, 0};
  EXPECT_NE(Torque(Level(16)), glm::vec3(0.0f));
}

TEST_F(FlightModelTest, ThrustFollowsThrottleAndGearReducesItToFourFifths) {
  plane->throttle = 0.5f;
  plane->aeroPower = 1.4f;
  Forces(Level(80));
  EXPECT_FLOAT_EQ(plane->addForce.z, 0.7f);
  // Gear state -2 already counts as gear out: thrust falls to 0.7 × 0.8 = 0.56, and lift uses
  // aeroFlap in place of aeroNoFlap.
  plane->gearState = -2;
  Forces(Level(80));
  EXPECT_FLOAT_EQ(plane->addForce.z, 0.56f);
  EXPECT_NEAR(plane->addForce.y, plane->aeroFactor * plane->aeroFlap, 1e-6f);
}

TEST_F(FlightModelTest, OnTheGroundAtIdleTheRollBrakesThenStopsDead) {
  plane->gearState = 2;
  plane->grounded = true;
  plane->throttle = 0;
  struct Case { glm::vec3 velocity; glm::vec3 expected; };
  // The brake takes 0.05 a step until the roll is slow enough to cancel outright: at 0.6 it still
  // brakes, at 0.4 the whole 0.4 is removed. Its sign follows the direction of the roll.
  const Case cases[] = {
      {{0, 0, 10}, {0, 0, -0.05f}},
      {{0, 0, 0.6f}, {0, 0, -0.05f}},
      {{0, 0, 0.4f}, {0, 0, -0.4f}},
      {{0, 0, -0.3f}, {0, 0, 0.3f}},
      {{0, 0, -2}, {0, 0, 0.05f}},  // rolling backwards, the brake still slows the roll
      {{2, 0, 10}, {-1.8f, 0, -0.05f}},  // 90 % of the skid goes
  };
  for (const Case& c : cases) {
    BodyState s;
    s.velocity = c.velocity;
    Forces(s);
    EXPECT_NEAR(plane->addForce.x, c.expected.x, 1e-6f) << c.velocity.z;
    EXPECT_NEAR(plane->addForce.z, c.expected.z, 1e-6f) << c.velocity.z;
  }
}

TEST_F(FlightModelTest, StickIsClampedToHalfAndStoredBack) {
  // The rudder value of 0.3 is overwritten with half of the clamped roll, 0.5 / 2 = 0.25.
  plane->joystick = {0.8f, -0.8f, 0.3f};
  Torque(Level(80));
  EXPECT_FLOAT_EQ(plane->joystick.x, 0.5f);
  EXPECT_FLOAT_EQ(plane->joystick.y, -0.5f);
  EXPECT_FLOAT_EQ(plane->joystick.z, 0.25f);  // the arcade rudder shows half the roll
}

TEST_F(FlightModelTest, PushingHasThreeQuartersOfThePullAuthority) {
  BodyState s = Level(65);  // full authority; level wings and nose, so no self-levelling
  // Both inputs stay inside the clamp of 0.5, so the ratio of the two torques comes from the push
  // and pull gains alone.
  plane->joystick = {0, -0.4f, 0};
  float pull = Torque(s).x;
  plane->joystick = {0, 0.4f, 0};
  float push = Torque(s).x;
  EXPECT_LT(pull, 0);  // about the right axis, negative raises the nose
  EXPECT_NEAR(push, -0.75f * pull, 1e-5f);
}

TEST_F(FlightModelTest, ArcadeRollTorqueIsAboutForwardWithYawTowardsTheTurn) {
  plane->joystick = {0.5f, 0, 0};
  // At 65 m/s the authority is exactly 1, so each torque is just its gain times the stick.
  glm::vec3 t = Torque(Level(65));
  EXPECT_FLOAT_EQ(t.z, -plane->aeroRow * 0.5f);  // negative about forward rolls right
  EXPECT_FLOAT_EQ(t.y, plane->aeroYaw * 0.5f);
}

TEST_F(FlightModelTest, BankedArcadeAircraftRollsBackToWingsLevel) {
  BodyState s = Level(65);
  s.rotation = Euler({0, 0, -30});  // banked: right wing down
  // The velocity is turned with the aircraft, so it flies along its own nose without side-slip.
  // The stick stays centred, and the torque comes from the bank alone.
  s.velocity = s.rotation * glm::vec3(0, 0, 65);
  glm::vec3 t = Torque(s);
  glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
  ASSERT_LT((s.rotation * glm::vec3(1, 0, 0)).y, 0.0f);
  EXPECT_GT(glm::dot(t, forward), 0.0f) << "positive about forward raises the lower right wing";
}

TEST_F(FlightModelTest, SeaplaneFloatsOnlyBelowThreeMetres) {
  plane->isSeaplane = true;
  BodyState s = Level(5);
  s.position.y = 1;
  s.velocity = {1, -0.5f, 5};
  Forces(s);
  // The factor is the depth below 3 m: 3 - 1 = 2. It scales both the lift, 2 × (0.05 + 0.3 + 0.05)
  // = 0.8, and the sideways drag. At 5 m/s the wings add nothing.
  EXPECT_FLOAT_EQ(plane->waterFactor, 2);
  EXPECT_NEAR(plane->addForce.y, 2 * (0.01f * 5 + 0.3f + 0.05f), 1e-6f);
  EXPECT_NEAR(plane->addForce.x, -0.03f * 2 * 1, 1e-6f);

  plane->waterFactor = 0;
  s.position.y = 3;
  Forces(s);
  EXPECT_EQ(plane->waterFactor, 0);
  EXPECT_FLOAT_EQ(plane->addForce.y, 0);
  EXPECT_FLOAT_EQ(plane->addForce.x, 0);
}

TEST_F(FlightModelTest, VapourTrailsShowStrongLiftAndFastTurns) {
  plane->trailMat = std::make_shared<Material>();
  plane->trailMat->color = {0.9f, 0.8f, 0.7f, 1};
  BodyState s = Level(70);
  struct Case { float strength; glm::vec3 spin; bool dead; float alpha; };
  const Case cases[] = {
      {0.9f, {0, 0, 0}, false, 0.2f},  // lift alone, above the 0.7 threshold
      {0.3f, {0, 0, 0}, false, 0.0f},
      {0.3f, {0, 0, 0.5f}, false, 0.1f},  // 0.3 + 0.5 × 70 / 70 - 0.7
      {0.9f, {0, 0, 0}, true, 0.0f},
  };
  for (const Case& c : cases) {
    plane->isDead = c.dead;
    s.angularVelocity = c.spin;
    plane->UpdateReadouts(s);
    // UpdateTrails replaces the strength with the resulting alpha, so it is set anew in every
    // round. Values below the threshold end at 0: 0.3 - 0.7 does not go negative.
    plane->trailStrenth = c.strength;
    plane->UpdateTrails(s);
    EXPECT_NEAR(plane->trailMat->color.a, c.alpha, 1e-5f) << c.strength;
    EXPECT_FLOAT_EQ(plane->trailStrenth, plane->trailMat->color.a);
  }
  EXPECT_FLOAT_EQ(plane->trailMat->color.r, 0.9f);
}

TEST_F(FlightModelTest, DeadAircraftSpiralsNoseDownRollingRight) {
  plane->isDead = true;
  plane->gunOn = true;
  // The stick is centred and the flight level, so the spiral comes from the aircraft being dead.
  glm::vec3 t = Torque(Level(100));
  EXPECT_GT(t.x, 0);  // nose down
  EXPECT_LT(t.z, 0);  // rolls right
  EXPECT_FALSE(plane->gunOn);
}

}  // namespace
}  // namespace ail
