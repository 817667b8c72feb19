/*
 * Reads a text script of timed input commands and replays it into an InputState. Load hands a
 * file's bytes to Parse, which turns each command line into an event through ParseCommand and
 * stops at the first error. PlayUntil then applies the events in file order from where the
 * previous call stopped; it makes no checks of its own and relies on Parse for sorted times and
 * valid indexes.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/device/Files.h"

namespace ail {
namespace {

// The words are views into the line, so the script text must outlive them.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be a number: ptr == end refuses "1.5s", and isfinite refuses the "inf" and
// "nan" that from_chars accepts.
bool ParseNumber(std::string_view word, double& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Parses one line's words after the time into `e`; returns an error text, empty when fine.
std::string ParseCommand(const std::vector<std::string_view>& w, InputScriptEvent& e) {
  using Kind = InputScriptEvent::Kind;
  const std::string_view command = w[1];
  auto expectCount = [&](size_t n, const char* usage) -> std::string {
    return w.size() == n ? std::string() : fmt::format("expected \"{}\"", usage);
  };
  // Keeps the full doubles for the length below; slots that are not read stay 0, so one formula
  // serves three and four components.
  double read[4] = {0, 0, 0, 0};
  auto numbers = [&](size_t first, int n) -> std::string {
    for (int i = 0; i < n; ++i) {
      std::string_view word = w[first + static_cast<size_t>(i)];
      double& v = read[i];
      if (!ParseNumber(word, v)) return fmt::format("\"{}\" is not a number", word);
      // Checked before the cast, since a double outside float's range has no defined float value.
      if (std::abs(v) > std::numeric_limits<float>::max()) return fmt::format("\"{}\" is too large", word);
      e.values[i] = static_cast<float>(v);
    }
    return {};
  };
  auto upDown = [&](std::string_view word) -> std::string {
    if (word == "down") e.down = true;
    else if (word == "up") e.down = false;
    else return fmt::format("expected down or up, found \"{}\"", word);
    return {};
  };

  if (command == "key") {
    if (auto err = expectCount(4, "key <name> down|up"); !err.empty()) return err;
    auto key = KeyCodeFromName(w[2]);
    if (!key) return fmt::format("unknown key \"{}\"", w[2]);
    e.kind = Kind::Key;
    e.key = *key;
    return upDown(w[3]);
  }
  if (command == "button") {
    if (auto err = expectCount(4, "button <name> down|up"); !err.empty()) return err;
    e.kind = Kind::Button;
    // The table position is stored, not the name; refusing -1 here lets PlayUntil index kButtons
    // directly.
    e.index = InputMap::ButtonIndex(w[2]);
    if (e.index < 0) return fmt::format("unknown button \"{}\"", w[2]);
    return upDown(w[3]);
  }
  if (command == "axis") {
    if (auto err = expectCount(4, "axis <name> <value>"); !err.empty()) return err;
    e.kind = Kind::Axis;
    e.index = InputMap::AxisIndex(w[2]);
    if (e.index < 0) return fmt::format("unknown axis \"{}\"", w[2]);
    if (auto err = numbers(3, 1); !err.empty()) return err;
    if (std::abs(e.values[0]) > 1.0f) return "axis values lie between -1 and 1";
    return {};
  }
  if (command == "touch") {
    if (w.size() < 4) return "expected \"touch <finger> down|move|up ...\"";
    double finger = 0;
    // The range is tested on the double, before the cast to int, and the floor comparison refuses
    // 1.5.
    if (!ParseNumber(w[2], finger) || finger != std::floor(finger) || finger < 0 || finger >= InputState::kMaxTouches)
      return fmt::format("finger \"{}\" is not a whole number from 0 to {}", w[2], InputState::kMaxTouches - 1);
    e.index = static_cast<int>(finger);
    // Lifting a finger takes no position, so it is handled before the six-word check.
    if (w[3] == "up") {
      e.kind = Kind::TouchUp;
      return expectCount(4, "touch <finger> up");
    }
    if (w[3] != "down" && w[3] != "move") return fmt::format("expected down, move or up, found \"{}\"", w[3]);
    e.kind = w[3] == "down" ? Kind::TouchDown : Kind::TouchMove;
    if (auto err = expectCount(6, "touch <finger> down|move <x> <y>"); !err.empty()) return err;
    return numbers(4, 2);
  }
  if (command == "accel" || command == "gyro") {
    bool accel = command == "accel";
    e.kind = accel ? Kind::Accel : Kind::Gyro;
    if (w.size() == 3 && w[2] == "off") {
      e.off = true;
      return {};
    }
    int n = accel ? 3 : 4;
    if (auto err = expectCount(2 + static_cast<size_t>(n), accel ? "accel <x> <y> <z>" : "gyro <x> <y> <z> <w>");
        !err.empty())
      return err;
    if (auto err = numbers(2, n); !err.empty()) return err;
    // In double: the length of large float components overflows a float.
    const double length = std::sqrt(read[0] * read[0] + read[1] * read[1] + read[2] * read[2] + read[3] * read[3]);
    if (accel && length > 8.0) return "acceleration beyond 8 g";
    if (accel) return {};
    if (length < 1e-6) return "a zero quaternion is not an attitude";
    // Scaled to unit length, so "gyro 0 0 0 2" is stored as 0 0 0 1.
    for (int i = 0; i < 4; ++i) e.values[i] = static_cast<float>(read[i] / length);
    return {};
  }
  return fmt::format("unknown command \"{}\"", command);
}

}  // namespace

bool InputScript::Parse(std::string_view text, InputScript& out, std::string& error) {
  // Events gather in a local script, so a failing line leaves the caller's script as it was.
  InputScript script;
  double lastTime = 0;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    // After the last line this passes text.size() and ends the loop; an empty text counts as one
    // blank line and gives an empty script.
    pos = end + 1;
    ++lineNumber;
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // A carriage return left in place would stick to the last word, and "down" would no longer
    // match.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto words = SplitWords(line);
    // Blank and comment lines are skipped after being counted, so error messages give the line's
    // number in the file.
    if (words.empty()) continue;
    auto fail = [&](const std::string& what) {
      error = fmt::format("line {}: {}", lineNumber, what);
      return false;
    };
    InputScriptEvent e;
    if (!ParseNumber(words[0], e.time) || e.time < 0)
      return fail(fmt::format("\"{}\" is not a time in seconds", words[0]));
    // Equal times are accepted and keep their file order; PlayUntil needs the order because it
    // stops at the first later event.
    if (e.time < lastTime) return fail(fmt::format("time {} is before the previous line's {}", e.time, lastTime));
    if (words.size() < 2) return fail("a command must follow the time");
    if (std::string err = ParseCommand(words, e); !err.empty()) return fail(err);
    lastTime = e.time;
    script.events_.push_back(e);
  }
  out = std::move(script);
  return true;
}

bool InputScript::Load(const std::string& path, InputScript& out, std::string& error) {
  std::string why;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxFileBytes, &why);
  if (!bytes) {
    error = fmt::format("cannot load input script: {}", why);
    return false;
  }
  if (!Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), out, error)) {
    // The new text is built before it is assigned, so Parse's message can be wrapped in place.
    error = fmt::format("{}: {}", path, error);
    return false;
  }
  return true;
}

// next_ lives on between calls, so played events are not repeated: with events at 1.0 and 2.5,
// PlayUntil at 2.0 plays the first and a following call at 3.0 only the second. Going back to an
// earlier time plays nothing.
void InputScript::PlayUntil(InputState& state, double seconds) {
  using Kind = InputScriptEvent::Kind;
  for (; next_ < events_.size() && events_[next_].time <= seconds; ++next_) {
    const InputScriptEvent& e = events_[next_];
    const glm::vec4& v = e.values;
    switch (e.kind) {
      case Kind::Key: state.SetKey(e.key, e.down, InputSource::Script); break;
      case Kind::Button: state.SetButton(InputMap::kButtons[static_cast<size_t>(e.index)].name, e.down); break;
      case Kind::Axis: state.SetAxis(InputMap::kAxes[static_cast<size_t>(e.index)].name, v[0]); break;
      case Kind::TouchDown: state.TouchDown(e.index, {v[0], v[1]}); break;
      case Kind::TouchMove: state.TouchMove(e.index, {v[0], v[1]}); break;
      case Kind::TouchUp: state.TouchUp(e.index); break;
      case Kind::Accel:
        state.SetAccelerationOverride(e.off ? std::nullopt : std::optional<glm::vec3>(glm::vec3(v)));
        break;
      case Kind::Gyro:
        // The glm::quat constructor takes w first, while the script and values keep x, y, z, w.
        state.SetAttitudeOverride(e.off ? std::nullopt : std::optional<glm::quat>(glm::quat(v.w, v.x, v.y, v.z)));
        break;
    }
  }
}

}  // namespace ail
