// The scripted level bomb run (also flown by the player's aircraft in a bombing cut-scene):
// straight and level at 0.8 throttle, the bay opens at count 30, bombs fall on every ready gun
// phase from count 61 to 119, and at 150 the bay closes and the aircraft patrols unarmed.
#include <glm/vec3.hpp>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/PartAnimator.h"
#include "aircraft/ai/FlightFrame.h"
#include "data/SecondaryWeapon.h"

namespace ail {

namespace {
constexpr float kRunThrottle = 0.8f;
constexpr int kOpenBay = 30, kFirstDrop = 61, kLastDrop = 119, kRunEnd = 150;  // counts of steps

void PlayClip(const Ref<PartAnimator>& anim, const char* clip) {
  if (PartAnimator* a = anim.get()) a->Play(clip);
}
}  // namespace

void Airplane::BombingControl() {
  ai::ReadFrame(*this);
  joystick = glm::vec3(0.0f);
  throttle = kRunThrottle;
  if (bombingCount == kRunEnd) {
    PlayClip(anim, "Close");
    ai_state = ai_state::kPatrol;
    sec_weapon = sec_weapon::kUnarmed;
    bombingCount = 0;
    return;
  }
  if (bombingCount == kOpenBay) {
    PlayClip(anim, "Open");
    sec_weapon = sec_weapon::kBombBay;
  }
  // With the release's reload of 10 steps this drops a bomb every 10 steps.
  if (bombingCount >= kFirstDrop && bombingCount <= kLastDrop && bulletCount == 0) bombdrop = true;
  ++bombingCount;
}

}  // namespace ail
