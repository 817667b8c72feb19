// Ground attack: the targets on the route one after the other. Approach 500 m above the target,
// dive on it with the guns from 800 m, pull out at 200 m and climb out straight on to 300..600 m,
// then come round again. A kamikaze never pulls out and never fires. A flying aircraft as the
// target, or nothing left to attack, hands over to the chase or the patrol.
#include <glm/geometric.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"
#include "aircraft/ai/SubState.h"

namespace ail {

namespace {
constexpr float kApproachHeight = 500;  // m above the target
constexpr float kDiveRange = 1000, kPullOutRange = 200, kGunRange = 800;  // m
constexpr float kDiveThrottle = 0.3f;
constexpr float kClimbOutLow = 300, kClimbOutHigh = 400, kReturnHigh = 600;  // m of height
constexpr float kClimbOutPitch = 0.25f;  // vertical part of the climb-out direction
constexpr float kClimbOutDrift = 0.01f;  // share of the right axis: a slight right-hand drift
constexpr float kGunAim = 0.95f;
constexpr float kAttackRoll = 5, kAttackPitch = 10;

// The index of the first route entry from `from` on that still exists, or -1.
int NextEntry(const Airplane& plane, int from) {
  for (int k = from < 0 ? 0 : from; k < static_cast<int>(plane.waypoint.size()); ++k)
    if (plane.waypoint[static_cast<size_t>(k)]) return k;
  return -1;
}
bool IsTarget(const GameObject& o) { return o.GetComponent<Target>() != nullptr; }
}  // namespace

void Airplane::GroundAttackControl() {
  const FlightFrame f = ai::ReadFrame(*this);
  // Nothing more to attack: turn on the player, or patrol.
  auto leave = [&](bool mayChase) {
    GameObject* player = mayChase && gameObject().CompareTag("AirR") ? ai::LivePlayer(*this) : nullptr;
    gunOn = false;
    if (player) {
      ai_state = ai_state::kChase;
      enemy = player;
    } else {
      ai_state = ai_state::kPatrol;
    }
  };

  GameObject* target = enemy.get();
  if (!target) {
    const int k = NextEntry(*this, 0);
    if (k < 0) return leave(true);
    wp_i = k;
    target = waypoint[static_cast<size_t>(k)].get();
    enemy = target;
  }
  // A route point that is not a target stands for a target already destroyed.
  if (!IsTarget(*target) || !ai::IsAlive(target)) {
    if (target == ai::PlayerObject(*this)) return leave(false);
    const int k = NextEntry(*this, wp_i + 1);
    GameObject* next = k < 0 ? nullptr : waypoint[static_cast<size_t>(k)].get();
    if (k >= 0) wp_i = k;
    if (!next || !IsTarget(*next)) return leave(true);
    target = next;
    enemy = target;
    sub_state = attack_step::kClimbOut;
  }
  if (const Airplane* other = target->GetComponent<Airplane>(); other && !other->grounded) {
    sub_state = attack_step::kApproach;
    ai_state = ai_state::kChase;
    gunOn = false;
    return;
  }

  wpv = target->transform().position() - f.position + ai::VelocityOf(*target);  // a second of lead
  mag = glm::length(wpv);
  if (sub_state == attack_step::kApproach) {
    if (mag < kDiveRange) {
      sub_state = attack_step::kDive;
      throttle = kDiveThrottle;
    } else {
      wpv.y += kApproachHeight;
      throttle = 1;
    }
  } else if (sub_state == attack_step::kDive) {
    if (mag < kPullOutRange && !kamikaze) sub_state = attack_step::kClimbOut;
    else throttle = kDiveThrottle;
  }
  if (sub_state == attack_step::kClimbOut) {
    if (mag > kDiveRange && height > kClimbOutLow && height < kReturnHigh) {
      sub_state = attack_step::kApproach;
      wpv.y += kApproachHeight;
    } else {
      wpv = cross_ur + kClimbOutDrift * cross_fu;
      if (height < kClimbOutLow) wpv.y = kClimbOutPitch;
      else if (height > kClimbOutHigh) wpv.y = -kClimbOutPitch;
    }
    throttle = 1;
  }

  const glm::vec3 w = ai::Direction(wpv, f.forward);
  if (sub_state == attack_step::kClimbOut) {
    joystick.x = -glm::dot(f.left, w);
    joystick.y = -glm::dot(f.up, w);
    ai::AvoidGround(*this);
  } else {
    joystick.x = -kAttackRoll * glm::dot(f.left, w);
    joystick.y = -kAttackPitch * glm::dot(f.up, w);
    if (sub_state == attack_step::kDive && mag < kGunRange && !kamikaze && glm::dot(f.forward, w) > kGunAim) {
      gunOn = true;
      return;
    }
  }
  gunOn = false;
}

}  // namespace ail
