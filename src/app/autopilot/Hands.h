#pragma once
// The autopilot's hands: they work the mission scene's controls as a player's fingers would, by
// writing touches and device tilt into the input state before the frame runs. Nothing here
// touches the aircraft: the stick, slider and buttons read the input as they read a person's.
//
// Fingers used (ids above the mouse's finger 0, so a desktop user's clicks never collide):
// the touch stick, the throttle slider, the fire button held, and taps on the weapon and gear
// buttons. In tilt control the stick is the device's attitude instead (an accelerometer reading
// around the player's calibration).
#include <glm/vec2.hpp>

namespace ail {
class GameControl;
class InputState;
}  // namespace ail

namespace ail::app {

// What the pilot wants from the controls this frame.
struct HandsCommand {
  glm::vec2 stick{0.0f};  // deflection -1..1 of the aircraft's full stick: +x rolls right, +y raises the nose
  float throttle = 0;     // slider position 0..1
  bool fire = false;      // fire button held
  bool bomb = false;      // tap the secondary-weapon button
  bool gear = false;      // tap the gear button
};

class Hands {
 public:
  static constexpr int kStickFinger = 5;
  static constexpr int kThrottleFinger = 6;
  static constexpr int kFireFinger = 7;
  static constexpr int kTapFinger = 8;

  // Moves the fingers (and the device) for `command` on the controls `gc` shows.
  void Apply(const HandsCommand& command, const GameControl& gc, InputState& input);
  // Every finger up, the device handed back to its own sensors.
  void Release(InputState& input);

 private:
  void Steer(glm::vec2 stick, const GameControl& gc, InputState& input);
  void SetThrottle(float value, const GameControl& gc, InputState& input);
  void HoldFire(bool fire, const GameControl& gc, InputState& input);
  void Tap(const HandsCommand& command, const GameControl& gc, InputState& input);

  bool stickDown_ = false;
  bool throttleDown_ = false;
  bool fireDown_ = false;
  bool tapDown_ = false;
  bool tilting_ = false;
};

}  // namespace ail::app
