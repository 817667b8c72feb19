// Take-off: wait out `takeoffDelay`, roll at 0.9 throttle and climb out at about 11.5° once past
// 90 knots; above 200 m the gear comes up and the aircraft takes up its task: its route
// (`sec_weapon` 6), a patrol (the player's side, or unarmed), else a chase of the player.
#include <glm/geometric.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "aircraft/ai/FlightFrame.h"
#include "data/SecondaryWeapon.h"

namespace ail {

namespace {
constexpr float kClimbOutHeight = 200;  // m
constexpr int kFlyingKnots = 90;
constexpr float kClimbSine = 0.2f;  // sine of the climb angle held from kFlyingKnots
constexpr float kPitchGain = 2, kLag = 0.1f, kRollThrottle = 0.9f;
}  // namespace

void Airplane::TakeoffControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  if (takeoffDelay > 0) {
    joystick = glm::vec3(0.0f);
    throttle = 0;
    --takeoffDelay;
    return;
  }
  if (height > kClimbOutHeight) {
    if (gearState == gear_state::kDown) gearMove = true;
    if (sec_weapon == sec_weapon::kRouteAfterTakeoff) {
      ai_state = ai_state::kWaypoints;
    } else if (gameObject().CompareTag("AirG") || sec_weapon == sec_weapon::kUnarmed) {
      ai_state = ai_state::kPatrol;
    } else {
      ai_state = ai_state::kChase;
      if (!enemy) enemy = ai::PlayerObject(*this);
    }
    return;
  }
  joystick.x = joystick.z = 0;
  const float d = f.levelDot + (knots >= kFlyingKnots ? kClimbSine : 0.0f);
  joystick.y += kLag * (-kPitchGain * d - joystick.y);
  throttle += kLag * (kRollThrottle - throttle);
}

}  // namespace ail
