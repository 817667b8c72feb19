#pragma once
// The spring and tyre curves of a suspension wheel.
#include <algorithm>
#include <cmath>
#include <glm/vec3.hpp>

namespace ail {

class Collider;

// Suspension spring: force = spring × (compression − targetPosition × travel) + damper × rate,
// never pulling. targetPosition 0 aims at full extension, 1 at full compression.
struct JointSpring {
  float spring = 35000.0f;  // N/m
  float damper = 4500.0f;   // N·s/m
  float targetPosition = 0.5f;
};

// Grip as a fraction of the wheel's load against slip speed (m/s): rising linearly to the
// extremum, then falling linearly to the asymptote and staying there; scaled by stiffness.
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  float Evaluate(float slip) const {
    slip = std::fabs(slip);
    float value;
    if (slip <= extremumSlip) {
      value = extremumSlip > 0.0f ? extremumValue * slip / extremumSlip : extremumValue;
    } else if (slip < asymptoteSlip) {
      const float t = (slip - extremumSlip) / (asymptoteSlip - extremumSlip);
      value = extremumValue + (asymptoteValue - extremumValue) * t;
    } else {
      value = asymptoteValue;
    }
    return std::max(0.0f, value * stiffness);
  }
};

// Where a grounded wheel touches.
struct WheelHit {
  glm::vec3 point{0.0f};          // world, metres
  glm::vec3 normal{0.0f};         // ground normal
  glm::vec3 forwardDir{0.0f};     // rolling direction along the ground
  glm::vec3 sidewaysDir{0.0f};    // to the wheel's right along the ground
  float force = 0.0f;             // suspension force, N
  float sidewaysSlip = 0.0f;      // m/s, sideways speed over the ground
  Collider* collider = nullptr;   // the ground
};

}  // namespace ail
