#pragma once
// Timed input for headless runs: a text file of changes, one per line, played into an InputState.
//
//   # comments run to the end of the line; blank lines are skipped
//   <seconds> key <KeyName> down|up          e.g.  0.5 key Space down
//   <seconds> button <Jump|Switch> down|up
//   <seconds> axis <Horizontal|Vertical|Throttle|Rudder> <value -1..1>   (held until changed)
//   <seconds> touch <finger 0..9> down <x> <y>       window pixels, origin bottom left
//   <seconds> touch <finger 0..9> move <x> <y>
//   <seconds> touch <finger 0..9> up
//   <seconds> accel <x> <y> <z> | accel off       gravity in g, device frame; off: simulated again
//   <seconds> gyro <x> <y> <z> <w> | gyro off      attitude quaternion (normalised on reading)
//
// Seconds count from the start of the run and never go backwards. A file holds at most
// kMaxFileBytes. Key names are KeyCode's
// (Space, Escape, UpArrow, A, F3, ...). Parsing is strict: the first bad line is reported with its
// number and nothing is played.
#include <glm/vec4.hpp>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputState.h"

namespace ail {

struct InputScriptEvent {
  enum class Kind { Key, Button, Axis, TouchDown, TouchMove, TouchUp, Accel, Gyro };
  double time = 0;  // seconds
  Kind kind = Kind::Key;
  KeyCode key = KeyCode::Count;
  int index = 0;        // button or axis index in InputMap, or finger id
  bool down = false;    // keys and buttons
  bool off = false;     // accel/gyro handed back
  glm::vec4 values{0};  // axis value; touch x, y; accel x, y, z; gyro x, y, z, w (unit length)
};

class InputScript {
 public:
  static constexpr size_t kMaxFileBytes = 16u << 20;  // far beyond any hand-written or recorded run

  // Returns false with `error` = "line N: ..." on the first bad line; `out` is left untouched.
  static bool Parse(std::string_view text, InputScript& out, std::string& error);
  // Reads and parses the file at `path`; false with `error` naming the file (and the line) when it
  // is missing, a directory, longer than kMaxFileBytes (never reading more) or bad.
  static bool Load(const std::string& path, InputScript& out, std::string& error);

  // Applies, in file order, every event due at or before `seconds` that was not applied yet.
  void PlayUntil(InputState& state, double seconds);
  bool finished() const { return next_ == events_.size(); }
  double duration() const { return events_.empty() ? 0.0 : events_.back().time; }
  const std::vector<InputScriptEvent>& events() const { return events_; }

 private:
  std::vector<InputScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace ail
