// Break: patrol while `takeoffDelay` counts down, then hold the stick at `breakVector` for 151
// steps and take up `next_state` (a chase is of the player unless an enemy was given).
#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/ai/FlightFrame.h"

namespace ail {

namespace {
constexpr int kBreakEnd = -151;  // takeoffDelay after 151 steps on the break vector
}

void Airplane::BreakControl() {
  if (takeoffDelay >= 1) {
    PatrolControl();
  } else {
    ai::ReadFrame(*this);
    joystick = breakVector;
  }
  if (--takeoffDelay > kBreakEnd) return;
  ai_state = next_state;
  if (ai_state == ai_state::kChase && !enemy) enemy = ai::PlayerObject(*this);
  takeoffDelay = 0;
}

}  // namespace ail
