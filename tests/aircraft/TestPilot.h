#pragma once
// A scripted pilot for whole flights on the test field: from the aircraft's state it works the
// touch stick and throttle slider like a careful player, through take-off roll, rotation, climb
// with gear up, level flight, descent with gear down, flare, touch-down (or, for a seaplane,
// settling on its floats) and roll-out.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "aircraft/Airplane.h"
#include "devtools/fly/ControlScript.h"

namespace ail::test {

enum class Phase { Roll, Climb, Level, Descend, Flare, Rollout, Done };

struct PilotPlan {
  float rotateSpeed = 38;    // m/s: start pulling
  float climbPitch = 12;     // degrees
  float levelAltitude = 350; // m
  int levelSteps = 300;      // 10 s of level flight
  float approachSpeed = 48;  // m/s
  float sinkRate = 6;        // m/s on the approach
  float flareHeight = 6;     // m above the resting height
};

class TestPilot {
 public:
  explicit TestPilot(PilotPlan plan = {}) : plan_(plan) {}

  Phase phase() const { return phase_; }

  ControlFrame Fly(const Airplane& plane, float groundHeight) {
    BodyState s = plane.ReadBody();
    glm::vec3 forward = s.rotation * glm::vec3(0, 0, 1);
    glm::vec3 right = s.rotation * glm::vec3(1, 0, 0);
    float pitch = std::asin(std::clamp(forward.y, -1.0f, 1.0f)) * 57.2958f;  // degrees, + nose up
    float speed = plane.relativeSpeed.z;
    float altitude = s.position.y - groundHeight;
    ControlFrame c;
    c.stickX = std::clamp(3.0f * right.y - 0.5f * s.angularVelocity.z, -1.0f, 1.0f);  // wings level
    auto holdPitch = [&](float target) {
      // Nose-up rate about the right axis is the negative of the angular velocity along it.
      float rate = -glm::dot(s.angularVelocity, right) * 57.2958f;
      c.stickY = std::clamp(0.12f * (target - pitch) - 0.03f * rate, -1.0f, 1.0f);
    };
    switch (phase_) {
      case Phase::Roll:
        c.throttle = 1;
        if (speed > plan_.rotateSpeed) holdPitch(plan_.climbPitch);
        if (altitude > 20) phase_ = Phase::Climb;
        break;
      case Phase::Climb:
        c.throttle = 1;
        holdPitch(plan_.climbPitch);
        if (altitude > 60 && plane.gearState == 2 && !gearRequested_) c.gear = gearRequested_ = true;
        if (altitude > plan_.levelAltitude - 30) phase_ = Phase::Level;
        break;
      case Phase::Level:
        c.throttle = 0.7f;
        holdPitch(std::clamp(0.08f * (plan_.levelAltitude - altitude) - 0.5f * s.velocity.y, -8.0f, 10.0f));
        if (++levelCount_ > plan_.levelSteps) {
          phase_ = Phase::Descend;
          gearRequested_ = false;
        }
        break;
      case Phase::Descend: {
        if (plane.gearState == 1 && !gearRequested_) c.gear = gearRequested_ = true;
        c.throttle = std::clamp(0.35f + 0.08f * (plan_.approachSpeed - speed), 0.0f, 1.0f);
        float target = std::asin(std::clamp(-plan_.sinkRate / std::max(speed, 20.0f), -0.5f, 0.5f)) * 57.2958f;
        holdPitch(target + 2.0f * (-plan_.sinkRate - s.velocity.y));
        if (altitude < plan_.flareHeight) phase_ = Phase::Flare;
        break;
      }
      case Phase::Flare:
        c.throttle = 0;
        holdPitch(std::clamp(3.0f + 3.0f * (-0.8f - s.velocity.y), -2.0f, 8.0f));
        if (plane.grounded || plane.touchDown > 0 || plane.waterFactor > 0) phase_ = Phase::Rollout;
        break;
      case Phase::Rollout:
        c.throttle = 0;
        c.stickX = 0;
        if (std::fabs(speed) < 0.05f) phase_ = Phase::Done;
        break;
      case Phase::Done:
        break;
    }
    return c;
  }

 private:
  PilotPlan plan_;
  Phase phase_ = Phase::Roll;
  int levelCount_ = 0;
  bool gearRequested_ = false;
};

}  // namespace ail::test
