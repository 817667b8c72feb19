// A ground attacker hit by the player turns on the player for 150 chase steps, then goes back to
// its route's targets.
#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"

namespace ail {

namespace {
constexpr int kEvadeSteps = 150;
}

void Airplane::HitByPlayer() {
  if (ai_state != ai_state::kGroundAttack) return;
  ai_state = ai_state::kChase;
  enemy = ai::PlayerObject(*this);
  evadeCount = kEvadeSteps;
}

}  // namespace ail
