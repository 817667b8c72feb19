#pragma once
// Flies the player's aircraft of the running mission for tests and demos (`--autopilot`): each
// frame, before the engine runs it, it reads the current objective and the aircraft as a player
// reads the screen and works the touch controls (or tilts the device) through the input state.
// The game cannot tell it from a person: it sits in the program, outside the game's rules.
#include "app/autopilot/Hands.h"
#include "app/autopilot/Pilot.h"

namespace ail {
class Engine;
class InputState;
}  // namespace ail

namespace ail::app {

class Autopilot {
 public:
  // One frame of flying the mission scene of `engine`; hands off outside play.
  void Feed(Engine& engine, InputState& input);

 private:
  Pilot pilot_;
  Hands hands_;
};

}  // namespace ail::app
