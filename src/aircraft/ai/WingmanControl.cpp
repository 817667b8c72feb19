// Formation flight: hold the slot 50 m to the left of and 50 m behind the leader (`enemy`),
// steering at a point 100 m ahead of the slot along the leader's heading; low down the nose is
// drawn towards the sky.
#include <algorithm>
#include <glm/geometric.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"

namespace ail {

namespace {
constexpr glm::vec3 kWorldUp{0, 1, 0};
constexpr float kSlotSide = 50, kSlotBack = 50, kLookAhead = 100;  // m
constexpr float kThrottleGain = 0.0005f, kMaxThrottleStep = 0.02f;  // per m of slot ahead, per step
constexpr float kClosingGain = 0.005f;  // per m/s the leader pulls away, per step
constexpr float kMinThrottle = 0.4f;
constexpr float kSteer = 3, kMaxPitch = 0.3f;
constexpr float kPullUpHeight = 400;  // m
constexpr float kPullUpGain = 0.005f, kMaxPullUp = 0.8f;
}  // namespace

void Airplane::WingmanControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  GameObject* lead = enemy.get();
  if (!ai::IsAlive(lead)) {
    ai_state = ai_state::kPatrol;
    gunOn = false;
    return;
  }
  const Transform& t = lead->transform();
  const glm::vec3 leadForward = t.forward();
  const glm::vec3 leadRight = ai::Direction(glm::cross(kWorldUp, leadForward), t.right());
  wpv = t.position() - f.position - kSlotSide * leadRight - kSlotBack * leadForward;
  mag = glm::dot(wpv, f.forward);  // how far ahead of the aircraft the slot is
  wpv += kLookAhead * leadForward;
  const glm::vec3 w = ai::Direction(wpv, leadForward);
  // The closing speed damps the throttle: on the slot distance alone the wingman surges 100 m and
  // more past the slot and back, across the leader's path.
  const float closing = glm::dot(ai::VelocityOf(*lead) - f.velocity, f.forward);
  const float change = kThrottleGain * mag + kClosingGain * closing;
  throttle = std::clamp(throttle + std::clamp(change, -kMaxThrottleStep, kMaxThrottleStep), kMinThrottle, 1.0f);
  joystick.x = std::clamp(-kSteer * glm::dot(f.left, w), -ai_strenthR, ai_strenthR);
  if (height > kPullUpHeight) {
    joystick.y = std::clamp(-kSteer * glm::dot(f.up, w), -kMaxPitch, kMaxPitch);
  } else {
    pullup = ai::SlerpDirection(w, kWorldUp, kMaxPullUp * std::clamp(kPullUpGain * (kPullUpHeight - height), 0.0f, 1.0f));
    joystick.y = -kSteer * glm::dot(f.up, pullup);
  }
}

}  // namespace ail
