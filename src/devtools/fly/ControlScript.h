#pragma once
// Recorded or written controls for a headless flight: what a player's hands do on the touch
// controls, step by step.
//
// File form, one line per change (a value holds until a later line changes it):
//   STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]
// STEP is the physics step the line takes effect at: a whole number from 0 to kMaxStep, rising
// from line to line; the stick runs -1..1 over its full travel (+x right, +y pushed up); THROTTLE
// is the slider 0..1; GEAR and BOMB are presses (1 presses once at that step), FIRE is held while
// 1. Fields may be separated by spaces, tabs or commas; "#" starts a comment; blank lines are
// skipped.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ail {

struct ControlFrame {
  float stickX = 0;    // -1..1
  float stickY = 0;    // -1..1, + pushed up
  float throttle = 0;  // slider 0..1
  bool gear = false;   // a press this step
  bool fire = false;   // held
  bool bomb = false;   // a press this step
};

class ControlScript {
 public:
  static constexpr int64_t kMaxStep = 1'000'000'000;  // the longest run --steps allows
  static constexpr size_t kMaxFileBytes = 16u << 20;   // hours of flight at a line per step

  struct Line {
    int64_t step = 0;
    ControlFrame frame;
  };

  // Parses a whole script; on a mistake returns nullopt with `error` naming the line.
  static std::optional<ControlScript> Parse(std::string_view text, std::string& error);
  // Reads and parses the file at `path` (at most kMaxFileBytes, never reading more); nullopt with
  // `error` naming the file (and the line) when it is missing, a directory, too long or bad.
  static std::optional<ControlScript> Load(const std::string& path, std::string& error);

  // The controls at `step`: the last line at or before it, with presses only on their own step.
  ControlFrame At(int64_t step) const;
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
  mutable size_t cursor_ = 0;  // steps are read in rising order
};

}  // namespace ail
