#pragma once
// Accelerometer and attitude conventions of the handheld device the game is played on.
//
// Device frame: x to the right of the screen, y up the screen, z out of the screen towards the
// player (right-handed), as the screen is shown to the player. The acceleration reading is the
// direction of gravity in that frame, in g: a device lying flat, screen up, reads (0, 0, -1); held
// upright it reads (0, -1, 0).
//
// The attitude quaternion turns device-frame vectors into a right-handed reference frame (x east,
// y north, z up): a device lying flat with its top pointing north has the identity attitude.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ail {

// elevationDegrees: the screen's angle up from lying flat (0 flat, 90 upright); rollDegrees: then
// banked about the horizontal line pointing away from the player, right edge down positive. The
// bank leaves the pitch reading of a device calibrated at that elevation untouched.
glm::vec3 GravityForTilt(float elevationDegrees, float rollDegrees);
glm::quat AttitudeForTilt(float elevationDegrees, float rollDegrees);
// The attitude that reads `gravity` (any length); heading is not observable and stays north.
// Gravity along the device's x axis leaves the elevation undetermined; it reads 0.
glm::quat AttitudeFromGravity(const glm::vec3& gravity);

// Desktop simulation: the "Horizontal" and "Vertical" axes tilt a device held at the neutral
// elevation. Pushing up (+1) lays the screen flatter (nose down, like pushing a stick).
struct TiltSimulation {
  static constexpr float kNeutralElevation = 45.0f;  // degrees: the default calibration
  static constexpr float kMaxElevationChange = 40.0f;  // degrees at full vertical axis
  static constexpr float kMaxRoll = 30.0f;             // degrees at full horizontal axis
  static float Elevation(float vertical) { return kNeutralElevation - kMaxElevationChange * vertical; }
  static float Roll(float horizontal) { return kMaxRoll * horizontal; }
};

// How the display is turned relative to the device's natural (portrait) orientation.
enum class ScreenOrientation { Portrait, PortraitFlipped, Landscape, LandscapeFlipped };
// Landscape: the device's right side is at the top of the screen.
glm::vec3 DeviceToScreen(const glm::vec3& v, ScreenOrientation orientation);

}  // namespace ail
