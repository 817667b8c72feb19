// Patrol: along the route at its wanted speed, holding the points' height, then a wide right-hand
// circle about the last point. AI aircraft of the player's side leave the patrol for the first
// live enemy aircraft of a destroy objective.
#include <algorithm>
#include <glm/geometric.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"
#include "mission/GameControl.h"

namespace ail {

namespace {
constexpr float kThrottleGain = 0.001f;  // per m/s of speed error, per step
constexpr float kMinThrottle = 0.5f;
constexpr float kClimbGain = 0.005f, kMaxClimb = 0.25f;  // wanted nose height per m of height error
constexpr float kPitchGain = 0.5f, kMaxPitch = 0.15f;
constexpr float kTurnGain = 0.5f, kMaxRoll = 0.25f;
constexpr float kCircleRange = 1000;  // m from the last point
constexpr float kCircleStick = 0.01f;
constexpr float kArrival = 100;  // m

// The first live enemy aircraft of the running destroy objective.
GameObject* EnemyAircraftToJoin(const Airplane& plane) {
  const GameControl* gc = plane.GCtrl.get();
  const Objective* objective = gc ? gc->currentObjective() : nullptr;
  if (!objective || objective->type != objective_type::kDestroy) return nullptr;
  for (const Ref<GameObject>& e : objective->enemy) {
    GameObject* o = e.get();
    if (ai::IsAlive(o) && o->GetComponent<Airplane>()) return o;
  }
  return nullptr;
}
}  // namespace

void Airplane::PatrolControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  // Only AI aircraft pick fights: the player's aircraft (tagged "AirG" too) patrols after the
  // mission's end and must keep flying its climb-out even while enemies live.
  if (isAI && gameObject().CompareTag("AirG")) {
    if (GameObject* target = EnemyAircraftToJoin(*this)) {
      enemy = target;
      ai_state = ai_state::kChase;
      return;
    }
  }
  GameObject* point = ai::CurrentPoint(*this);
  const float wanted = point ? ai::WantedSpeed(*point) : relativeSpeed.z;
  throttle = std::clamp(throttle + kThrottleGain * (wanted - relativeSpeed.z), kMinThrottle, 1.0f);
  // Without a point to go to the aircraft flies on level along its heading.
  wpv = point ? point->transform().position() - f.position : glm::vec3(f.forward.x, 0, f.forward.z);
  const float m = glm::length(wpv);
  const float climb = std::clamp(kClimbGain * wpv.y, -kMaxClimb, kMaxClimb);
  joystick.y = std::clamp(-kPitchGain * glm::dot(f.up, glm::vec3(f.forward.x, climb, f.forward.z)), -kMaxPitch, kMaxPitch);
  const bool last = ai::AtLastPoint(*this);
  if (point && m < kCircleRange && last) joystick.x = kCircleStick;
  else joystick.x = std::clamp(-kTurnGain * glm::dot(f.left, ai::Direction(wpv, f.forward)), -kMaxRoll, kMaxRoll);
  ai::AvoidGround(*this);
  if (point && m < kArrival && !last) ++wp_i;
}

}  // namespace ail
