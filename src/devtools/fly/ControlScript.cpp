/*
 * Turns the text of a control script into a list of frames with strictly rising steps and plays it
 * back by step number. Load reads the file and hands its bytes to Parse, which gives up on the
 * whole script at the first bad line. At relies on the order Parse enforces and moves a cursor
 * kept between calls, so even this const method changes the object and two threads must not share
 * one script.
 */
#include "devtools/fly/ControlScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/device/Files.h"

namespace ail {

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

// A decimal number (an optional leading "+" allowed), read exactly and independent of the locale.
bool ReadNumber(std::string_view word, double& out) {
  // from_chars takes a minus sign but no plus, so the plus is dropped first. "+-5" keeps its plus
  // and is therefore refused.
  if (word.size() > 1 && word[0] == '+' && word[1] != '-') word.remove_prefix(1);
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // All of the word must be used up, so "1.5x" fails, and so do "inf" and "nan", which from_chars
  // would accept.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::optional<ControlScript> ControlScript::Parse(std::string_view text, std::string& error) {
  ControlScript script;
  int number = 0;
  // The <= gives text without a final line break its last line, and empty text one blank line.
  for (size_t pos = 0; pos <= text.size(); ++number) {
    size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    line = line.substr(0, line.find('#'));
    std::string_view w[8];
    size_t count = 0;
    // Eight slots for at most seven fields: the spare one lets the count check notice an extra
    // word.
    for (size_t i = 0; i < line.size() && count < std::size(w);) {
      while (i < line.size() && IsSeparator(line[i])) ++i;
      const size_t start = i;
      while (i < line.size() && !IsSeparator(line[i])) ++i;
      if (i > start) w[count++] = line.substr(start, i - start);
    }
    if (count == 0) continue;
    auto fail = [&](const std::string& what) {
      error = fmt::format("line {}: {}", number + 1, what);
      return std::nullopt;
    };
    if (count < 4 || count > 7) return fail("expected STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]");
    // Fields left out stay 0, so a short line also releases FIRE.
    double v[7] = {0, 0, 0, 0, 0, 0, 0};
    for (size_t k = 0; k < count; ++k)
      if (!ReadNumber(w[k], v[k])) return fail(fmt::format("\"{}\" is not a number", w[k]));
    // Whole and in range before the conversion: a step past the longest run is a mistake, not a wait.
    if (v[0] < 0 || v[0] != std::floor(v[0]) || v[0] > static_cast<double>(kMaxStep))
      return fail(fmt::format("the step must be a whole number from 0 to {}, not \"{}\"", kMaxStep, w[0]));
    Line parsed;
    parsed.step = static_cast<int64_t>(v[0]);
    if (!script.lines_.empty() && parsed.step <= script.lines_.back().step)
      return fail(fmt::format("steps must rise from line to line ({} follows {})", parsed.step,
                              script.lines_.back().step));
    parsed.frame.stickX = static_cast<float>(std::clamp(v[1], -1.0, 1.0));
    parsed.frame.stickY = static_cast<float>(std::clamp(v[2], -1.0, 1.0));
    parsed.frame.throttle = static_cast<float>(std::clamp(v[3], 0.0, 1.0));
    parsed.frame.gear = v[4] != 0;
    parsed.frame.fire = v[5] != 0;
    parsed.frame.bomb = v[6] != 0;
    script.lines_.push_back(parsed);
  }
  return script;
}

std::optional<ControlScript> ControlScript::Load(const std::string& path, std::string& error) {
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxFileBytes, &why);
  if (!bytes) {
    error = "cannot load controls: " + why;
    return std::nullopt;
  }
  std::optional<ControlScript> script =
      Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  if (!script) error = fmt::format("{}: {}", path, error);
  return script;
}

ControlFrame ControlScript::At(int64_t step) const {
  if (lines_.empty() || step < lines_.front().step) return {};
  // An earlier step than last time restarts the search from the first line; rising steps only move
  // the cursor forward.
  if (cursor_ >= lines_.size() || lines_[cursor_].step > step) cursor_ = 0;
  while (cursor_ + 1 < lines_.size() && lines_[cursor_ + 1].step <= step) ++cursor_;
  ControlFrame frame = lines_[cursor_].frame;
  // With GEAR 1 on the line for step 10, step 10 returns the press and step 11 does not, while
  // stick, throttle and fire carry on. A caller that skips step 10 never sees the press.
  if (lines_[cursor_].step != step) frame.gear = frame.bomb = false;
  return frame;
}

}  // namespace ail
