/*
 * Relates a device's elevation and roll to its gravity reading and its attitude quaternion.
 * AttitudeFromGravity solves GravityForTilt's formula for the two angles and rebuilds the
 * quaternion with AttitudeForTilt, so the signs and the rotation order of all three must change
 * together.
 */
#include "platform/input/DeviceTilt.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace ail {

glm::vec3 GravityForTilt(float elevationDegrees, float rollDegrees) {
  float a = glm::radians(elevationDegrees);
  float r = glm::radians(rollDegrees);
  return {std::sin(r), -std::sin(a) * std::cos(r), -std::cos(a) * std::cos(r)};
}

glm::quat AttitudeForTilt(float elevationDegrees, float rollDegrees) {
  // Raise the top edge about the device's x axis, then bank about the reference frame's north.
  return glm::angleAxis(glm::radians(rollDegrees), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(elevationDegrees), glm::vec3(1, 0, 0));
}

glm::quat AttitudeFromGravity(const glm::vec3& gravity) {
  float length = glm::length(gravity);
  // The negated test also catches a NaN length.
  if (!(length > 1e-4f)) return glm::quat(1, 0, 0, 0);  // free fall: nothing to read
  glm::vec3 g = gravity / length;
  // g.x is sin(roll); without the clamp a rounding error past 1 would make asin return NaN.
  float roll = std::asin(std::clamp(g.x, -1.0f, 1.0f));
  float elevation = std::atan2(-g.y, -g.z);
  return AttitudeForTilt(glm::degrees(elevation), glm::degrees(roll));
}

glm::vec3 DeviceToScreen(const glm::vec3& v, ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait: return v;
    case ScreenOrientation::PortraitFlipped: return {-v.x, -v.y, v.z};
    case ScreenOrientation::Landscape: return {-v.y, v.x, v.z};
    case ScreenOrientation::LandscapeFlipped: return {v.y, -v.x, v.z};
  }
  return v;
}

}  // namespace ail
