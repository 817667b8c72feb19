#include "devtools/fly/ControlScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace ail {

namespace {
bool ReadFloat(const std::string& word, float& out) {
  try {
    size_t used = 0;
    out = std::stof(word, &used);
    return used == word.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}
}  // namespace

std::optional<ControlScript> ControlScript::Parse(std::istream& in, std::string& error) {
  ControlScript script;
  std::string text;
  for (int number = 1; std::getline(in, text); ++number) {
    text = text.substr(0, text.find('#'));
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream words(text);
    std::vector<std::string> w;
    for (std::string word; words >> word;) w.push_back(word);
    if (w.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (w.size() < 4 || w.size() > 7) {
      error = where + "expected STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]";
      return std::nullopt;
    }
    float v[7] = {0, 0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < w.size(); ++k) {
      if (!ReadFloat(w[k], v[k])) {
        error = where + "\"" + w[k] + "\" is not a number";
        return std::nullopt;
      }
    }
    Line line;
    if (v[0] < 0 || v[0] != std::floor(v[0])) {
      error = where + "the step must be a whole number 0 or more";
      return std::nullopt;
    }
    line.step = static_cast<int64_t>(v[0]);
    if (!script.lines_.empty() && line.step <= script.lines_.back().step) {
      error = where + "steps must rise from line to line";
      return std::nullopt;
    }
    line.frame.stickX = std::clamp(v[1], -1.0f, 1.0f);
    line.frame.stickY = std::clamp(v[2], -1.0f, 1.0f);
    line.frame.throttle = std::clamp(v[3], 0.0f, 1.0f);
    line.frame.gear = v[4] != 0;
    line.frame.fire = v[5] != 0;
    line.frame.bomb = v[6] != 0;
    script.lines_.push_back(line);
  }
  return script;
}

ControlFrame ControlScript::At(int64_t step) const {
  if (lines_.empty() || step < lines_.front().step) return {};
  if (cursor_ >= lines_.size() || lines_[cursor_].step > step) cursor_ = 0;
  while (cursor_ + 1 < lines_.size() && lines_[cursor_ + 1].step <= step) ++cursor_;
  ControlFrame frame = lines_[cursor_].frame;
  if (lines_[cursor_].step != step) frame.gear = frame.bomb = false;
  return frame;
}

}  // namespace ail
