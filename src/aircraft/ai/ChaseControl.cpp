// Dogfight: pursue `enemy` with a second of lead per 500 m, break away from head-on passes and
// collisions, turn level after an enemy behind, and with one sitting on the tail run for home or
// weave. Close in, with the nose off the aim, the stick is held to the pilot's skill limits.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"
#include "aircraft/ai/SubState.h"
#include "mission/GameControl.h"

namespace ail {

namespace {
constexpr float kLeadRange = 500;      // m of distance per second of lead
constexpr float kHeadOnAim = 0.8f, kHeadOnFacing = -0.8f, kHeadOnRange = 300;
constexpr float kCollisionAim = 0.7f, kCollisionRange = 80;
constexpr float kSpeedGain = 0.002f, kRangeGain = 0.002f;  // throttle per m/s, per m, per step
constexpr float kSteer = 10;
constexpr float kTurnAim = -0.7f, kTailFacing = 0.7f, kTailRange = 400;
constexpr float kAsternSide = 0.05f;  // left · aim below this (3°): no side to turn to
constexpr float kHomeRange = 5000;
constexpr float kWeaveRoll = 5, kWeaveLevel = 5, kWeaveRollRate = 0.015f, kWeavePitchRate = 0.019f, kWeaveSeed = 30;
constexpr float kSkillAim = 0.7f, kSkillRange = 1000;
constexpr float kMinThrottle = 0.5f;
constexpr float kGunAim = 0.95f, kGunRange = 400;

float ForwardSpeed(const GameObject& o) {
  if (const Airplane* a = o.GetComponent<Airplane>()) return a->relativeSpeed.z;
  return glm::dot(ai::VelocityOf(o), o.transform().forward());
}
}  // namespace

void Airplane::ChaseControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  if (evadeCount > 0) {
    if (evadeCount == 1) {  // the turn on the player is over: back to the ground attack
      evadeCount = 0;
      gunOn = false;
      ai_state = ai_state::kGroundAttack;
      sub_state = attack_step::kClimbOut;
      enemy = nullptr;
      return;
    }
    --evadeCount;
  }
  GameObject* target = enemy.get();
  if (!ai::IsAlive(target)) {
    target = gameObject().CompareTag("AirR") ? ai::LivePlayer(*this) : nullptr;
    enemy = target;
    if (!target) {
      ai_state = ai_state::kPatrol;
      gunOn = false;
      return;
    }
  }
  if (const Airplane* other = target->GetComponent<Airplane>(); other && other->grounded) {
    ai_state = ai_state::kGroundAttack;
    sub_state = attack_step::kClimbOut;
    gunOn = false;
    return;
  }

  const Transform& t = target->transform();
  const glm::vec3 offset = t.position() - f.position;
  mag = glm::length(offset);
  const glm::vec3 w = ai::Direction(offset + (mag / kLeadRange) * ai::VelocityOf(*target), f.forward);
  const float dot2 = glm::dot(f.forward, w);
  const float dot3 = glm::dot(f.forward, t.forward());

  const bool headOn = dot2 > kHeadOnAim && dot3 < kHeadOnFacing && mag < kHeadOnRange;
  const bool collision = dot2 > kCollisionAim && mag < kCollisionRange;
  if (headOn || collision) {
    sub_state = chase_step::kBreakAway;
    joystick.y = -1;
    joystick.x = 1;
    throttle = 1;
  } else {
    throttle += kSpeedGain * (ForwardSpeed(*target) - relativeSpeed.z) + kRangeGain * (mag - chaseDistance);
    if (dot2 > 0) {
      sub_state = chase_step::kPursuit;
      joystick.x = -kSteer * glm::dot(f.left, w);
      joystick.y = -kSteer * glm::dot(f.up, w);
    } else if (dot2 > kTurnAim || dot3 < kTailFacing || mag > kTailRange) {
      sub_state = chase_step::kLevelTurn;
      // An enemy dead astern gives no side to turn to: turn right rather than fly straight on,
      // where a pursuer as fast never closes and the fight stalls.
      float side = glm::dot(f.left, w);
      if (std::fabs(side) < kAsternSide) side = side > 0 ? kAsternSide : -kAsternSide;
      joystick.x = -kSteer * side;
      joystick.y = -kSteer * f.levelDot;
    } else {  // the enemy sits on the tail
      throttle = 1;
      GameObject* home = ai::CurrentPoint(*this);
      const glm::vec3 toHome = home ? home->transform().position() - f.position : glm::vec3(0.0f);
      if (home && glm::length(toHome) > kHomeRange) {
        sub_state = chase_step::kRunHome;
        joystick.x = -kSteer * glm::dot(f.left, glm::normalize(toHome));
        joystick.y = -kSteer * f.levelDot;
      } else {
        sub_state = chase_step::kWeave;
        const GameControl* gc = GCtrl.get();
        const float step = gc ? static_cast<float>(gc->frame_i) : 0.0f;
        joystick.x = kWeaveRoll * std::sin(kWeaveRollRate * step + kWeaveSeed * EPitch);
        joystick.y = std::sin(kWeavePitchRate * step + kWeaveSeed * EPitch) - kWeaveLevel * f.levelDot;
      }
    }
    if (dot2 < kSkillAim && mag < kSkillRange) {
      joystick.x = std::clamp(joystick.x, -ai_strenthR, ai_strenthR);
      joystick.y = std::clamp(joystick.y, -ai_strenthP, ai_strenthP);
    } else {
      sub_state = chase_step::kUnlimited;
    }
    ai::AvoidGround(*this);
    throttle = std::clamp(throttle, kMinThrottle, 1.0f);
  }
  gunOn = dot2 > kGunAim && mag < kGunRange;
}

}  // namespace ail
