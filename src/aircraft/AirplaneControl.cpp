// The control layer: which source fills the control state this step, the player's tilt or touch
// stick, and the hands-off fallbacks.
#include <cmath>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "data/SecondaryWeapon.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/MissionCamera.h"
#include "mission/TouchStick.h"
#include "platform/input/Input.h"

namespace ail {

namespace {
constexpr int64_t kOpeningHold = 90;  // steps at the start of a mission without stick
constexpr float kShapeExponent = 1.4f;
constexpr float kStickGain = 1.8f;
constexpr float kTiltLag = 0.6f;   // share of the way to the new value per step
constexpr float kTouchLag = 0.4f;
constexpr float kThrottleDeadZone = 0.05f;

float Shape(float v) { return std::copysign(std::pow(std::fabs(v), kShapeExponent), v); }
}  // namespace

void Airplane::UpdateControl() {
  GameControl* gc = GCtrl.get();
  if (isDead) {
    DeadControl();
  } else if (isAI) {
    switch (ai_state) {
      case 0: WPControl(); break;
      case 1: WingmanControl(); break;
      case 2: PatrolControl(); break;
      case 3: ChaseControl(); break;
      case 4: GroundAttackControl(); break;
      case 5: TakeoffControl(); break;
      case 6: BombingControl(); break;
      case 7: BreakControl(); break;
      default: break;
    }
  } else if (gc) {
    if (gc->gameState > game_state::kPlaying) {
      EndControl();
    } else {
      // relativeSpeed still holds the previous step's value here, since PhysicsStep refreshes the
      // read-outs after control. The sum is of speeds per step, not metres.
      gc->distance += relativeSpeed.z;
      if (gc->isReplay) ReplayControl();
      else PlayerControl();
    }
  }
  // Runs after the control source so that it sees this step's final input. A dead player's steps
  // pass this test too.
  if (!isAI && gc && !gc->isReplay && gc->gameState <= game_state::kPlaying && replay_i < ReplayMax) RecordControl();
}

void Airplane::PlayerControl() {
  GameControl* gc = GCtrl.get();
  if (!gc) return;
  if (calibrateCount_ != gc->calibrateCount) {
    calibrateCount_ = gc->calibrateCount;
    calibrate = gc->calibrate;
  }
  if (gc->frame_i < kOpeningHold) {
    joystick = glm::vec3(0.0f);
  } else {
    if (gc->controlMode == 0) {
      glm::vec3 a = Input::acceleration();
      temp_acc = a;
      // Gives zero pitch when a.y and a.z stand in the same ratio as calibrate.x and calibrate.y,
      // so the calibrated attitude is the neutral one.
      temp_acc.y = 0.7071f * (calibrate.x * a.z - calibrate.y * a.y);
    } else if (gc->controlMode == 1) {
      glm::vec2 stick = gc->ui_touchStick ? gc->ui_touchStick->joystick : glm::vec2(0.0f);
      temp_acc.x = stick.x;
      temp_acc.y = gc->invertY ? stick.y : -stick.y;
    }
    temp_acc.x = Shape(temp_acc.x);
    temp_acc.y = Shape(temp_acc.y);
    temp_acc *= kStickGain;
    // Closes a fixed share of the gap each step: with tilt, a stick at 0 and a target of 0.5 gives
    // 0.3, 0.42, 0.468. In other modes the joystick keeps its value.
    if (gc->controlMode == 0 || gc->controlMode == 1)
      joystick += (gc->controlMode == 0 ? kTiltLag : kTouchLag) * (temp_acc - joystick);
    joystick.z = 0;
    float slider = gc->ThrottleSlider();
    // The dead zone yields an exact 0, which ComputeForces compares against to apply the rolling
    // brake.
    throttle = slider > kThrottleDeadZone ? slider : 0.0f;
  }
  gunOn = (gunOnTouch || gunOnPC) && sec_weapon != sec_weapon::kUnarmed;
  SetShake(gunOn);
  if (ai_state == ai_state::kBombingRun) {
    BombingControl();
    return;
  }
  MissionCamera* cam = gc->camera();
  const Objective* objective = gc->currentObjective();
  // Comes last so that it overrides the stick and trigger read above.
  if ((cam && cam->CameraMode() == 1) || (objective && objective->type == 4 && objective->gearState == 10))
    NeutralControl();
}

void Airplane::NeutralControl() {
  joystick = glm::vec3(0.0f);
  gunOn = gunOnPC = false;
  // A player still moving forward keeps the current throttle; only a stopped aircraft has it cut.
  if (knots <= 0) {
    throttle = 0;
    SetShake(false);
  } else if (isAI) {
    throttle = 0.7f;
  } else {
    SetShake(false);
  }
  bombkey = switchKey = false;
}

void Airplane::EndControl() {
  gunOn = gunOnPC = false;
  SetShake(false);
  bombkey = switchKey = false;
  if (knots <= 0) NeutralControl();
  else PatrolControl();
}

void Airplane::DeadControl() {
  throttle = 0;
  joystick = glm::vec3(0.0f);
  gunOn = gunOnPC = false;
  SetShake(false);
  bombkey = switchKey = false;
}

}  // namespace ail
