// Route flight: towards each route point in turn at its wanted speed, with the gear the point asks
// for; stopped by an arrester wire or at the route's end.
#include <algorithm>
#include <glm/geometric.hpp>

#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "aircraft/ai/FlightFrame.h"

namespace ail {

namespace {
constexpr float kThrottleGain = 0.001f;  // per m/s of speed error, per step
constexpr float kMinThrottle = 0.2f;
constexpr float kArrival = 50;  // m
constexpr float kTurnGain = 0.5f, kMaxRoll = 0.3f, kMaxPitch = 0.2f;
}  // namespace

void Airplane::WPControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  if (isHooked || wp_i >= static_cast<int>(waypoint.size())) {
    throttle = 0;
    joystick.x = joystick.y = 0;
    return;
  }
  GameObject* point = ai::CurrentPoint(*this);
  if (!point) return;  // a route entry that is gone: hold the controls
  throttle = std::clamp(throttle + kThrottleGain * (ai::WantedSpeed(*point) - relativeSpeed.z), kMinThrottle, 1.0f);
  wpv = point->transform().position() - f.position;
  if (glm::length(wpv) < kArrival) {
    ++wp_i;
    if (wp_i < static_cast<int>(waypoint.size())) {
      GameObject* next = ai::CurrentPoint(*this);
      const int wanted = next ? ai::GearOrder(*next) : 0;
      gearMove = (wanted == gear_state::kDown && gearState == gear_state::kUp) ||
                 (wanted == gear_state::kUp && gearState == gear_state::kDown);
    }
    return;
  }
  const glm::vec3 w = glm::normalize(wpv);
  joystick.x = std::clamp(-kTurnGain * glm::dot(f.left, w), -kMaxRoll, kMaxRoll);
  joystick.y = std::clamp(-kTurnGain * glm::dot(f.pathUp, w), -kMaxPitch, kMaxPitch);
}

}  // namespace ail
