// Accelerometer conventions and the desktop's simulated tilt, checked against how the game turns
// a reading into a stick value (pitch = 0.7071 * (cx * a.z - cy * a.y), roll = a.x).
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/input/DeviceTilt.h"
#include "platform/input/InputState.h"

namespace ail {
namespace {

constexpr float kCalib = -0.7071f;  // the default calibration, both components
float PitchInput(const glm::vec3& a) { return 0.7071f * (kCalib * a.z - kCalib * a.y); }

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(DeviceTilt, GravityReadsLikeAPhone) {
  ExpectNear(GravityForTilt(0, 0), {0, 0, -1});     // flat, screen up
  ExpectNear(GravityForTilt(90, 0), {0, -1, 0});    // upright
  ExpectNear(GravityForTilt(45, 0), {0, kCalib, kCalib});  // the default calibration's attitude
  EXPECT_NEAR(PitchInput(GravityForTilt(45, 0)), 0.0f, 1e-4f);
  EXPECT_GT(GravityForTilt(0, 90).x, 0.99f);        // right edge straight down
  EXPECT_NEAR(PitchInput(GravityForTilt(45, 30)), 0.0f, 1e-4f);  // banking leaves pitch alone
  EXPECT_GT(PitchInput(GravityForTilt(20, 0)), 0.0f);  // laid flatter: nose down
  EXPECT_LT(PitchInput(GravityForTilt(70, 0)), 0.0f);
}

TEST(DeviceTilt, AttitudeAgreesWithGravity) {
  struct Case {
    float elevation, roll;
  };
  for (const Case& c : {Case{0, 0}, Case{45, 0}, Case{90, 0}, Case{30, 25}, Case{60, -40}, Case{10, 80}}) {
    glm::vec3 gravity = GravityForTilt(c.elevation, c.roll);
    glm::quat attitude = AttitudeForTilt(c.elevation, c.roll);
    SCOPED_TRACE(testing::Message() << "elevation " << c.elevation << " roll " << c.roll);
    ExpectNear(glm::inverse(attitude) * glm::vec3(0, 0, -1), gravity);
    glm::quat recovered = AttitudeFromGravity(gravity * 9.81f);  // any length
    EXPECT_NEAR(std::abs(glm::dot(recovered, attitude)), 1.0f, 1e-4f);
  }
  EXPECT_EQ(AttitudeFromGravity(glm::vec3(0)), glm::quat(1, 0, 0, 0));
}

TEST(DeviceTilt, ScreenOrientationTurnsTheReading) {
  const glm::vec3 rightSideDown(1, 0, 0);  // gravity towards the device's natural right edge
  ExpectNear(DeviceToScreen(rightSideDown, ScreenOrientation::Portrait), {1, 0, 0});
  ExpectNear(DeviceToScreen(rightSideDown, ScreenOrientation::PortraitFlipped), {-1, 0, 0});
  // Landscape has the device's right side at the top: gravity there points up the screen.
  ExpectNear(DeviceToScreen(rightSideDown, ScreenOrientation::Landscape), {0, 1, 0});
  ExpectNear(DeviceToScreen(rightSideDown, ScreenOrientation::LandscapeFlipped), {0, -1, 0});
  ExpectNear(DeviceToScreen({0, 0, -1}, ScreenOrientation::Landscape), {0, 0, -1});
}

TEST(SimulatedTilt, KeysTiltTheDeviceFromTheNeutralAttitude) {
  InputState input;
  ExpectNear(input.acceleration(), {0, kCalib, kCalib});

  input.SetKey(KeyCode::UpArrow, true);
  input.EndFrame(1.0f);  // long enough for full deflection
  EXPECT_GT(PitchInput(input.acceleration()), 0.4f);  // nose down, enough to saturate after shaping
  EXPECT_EQ(input.acceleration().x, 0.0f);

  input.SetKey(KeyCode::RightArrow, true);
  input.EndFrame(1.0f);
  glm::vec3 a = input.acceleration();
  EXPECT_NEAR(glm::length(a), 1.0f, 1e-4f);
  EXPECT_NEAR(a.x, 0.5f, 1e-4f);  // rolls right, also saturating
  EXPECT_GT(PitchInput(a), 0.3f);

  input.SetKey(KeyCode::UpArrow, false);
  input.EndFrame(1.0f);
  EXPECT_NEAR(PitchInput(input.acceleration()), 0.0f, 1e-4f);
  EXPECT_NEAR(input.acceleration().x, 0.5f, 1e-4f);

  input.SetGyroEnabled(true);
  ExpectNear(glm::inverse(input.gyroAttitude()) * glm::vec3(0, 0, -1), input.acceleration());
}

TEST(SimulatedTilt, OverridesAndSensorsWinOverSimulation) {
  InputState input;
  EXPECT_EQ(input.gyroAttitude(), glm::quat(1, 0, 0, 0));  // gyroscope off
  input.SetGyroEnabled(true);
  input.SetSensorAcceleration(glm::vec3(0, 0, -1));
  ExpectNear(input.acceleration(), {0, 0, -1});
  EXPECT_TRUE(input.hasAccelerometer());
  EXPECT_NEAR(std::abs(input.gyroAttitude().w), 1.0f, 1e-5f);  // flat: identity

  input.SetAccelerationOverride(glm::vec3(0.2f, -0.6f, -0.7f));
  ExpectNear(input.acceleration(), {0.2f, -0.6f, -0.7f});
  input.SetAttitudeOverride(glm::quat(0, 0, 0, 1));
  EXPECT_EQ(input.gyroAttitude(), glm::quat(0, 0, 0, 1));

  input.SetAccelerationOverride(std::nullopt);
  input.SetSensorAcceleration(std::nullopt);
  ExpectNear(input.acceleration(), {0, kCalib, kCalib});
}

}  // namespace
}  // namespace ail
