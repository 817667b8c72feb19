// Bounded random mutation of valid --input and --controls scripts (byte flips, truncations,
// tokens from each format's vocabulary and extreme numbers spliced in, lines doubled or dropped):
// no text may crash a parser, and a script either parses into values the game can play (finite,
// in range, in time order) or is refused with the number of a line it has.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <random>

#include "devtools/fly/ControlScript.h"
#include "platform/input/InputScript.h"

namespace ail {
namespace {

constexpr const char* kInputSeed = R"(# a short flight
0     axis Horizontal -0.5
0.5   key Space down   # camera
0.5   touch 0 down 100 200
0.75  touch 0 move 110 210
1.0   key Space up
1.0   touch 9 up
1.5   button Switch down
2     accel 0.25 -0.7 -0.7
3     accel off
3	gyro 0 0 2 0
4 gyro off
)";

constexpr const char* kControlsSeed = "# take-off\n0 0 0 1\n\n300, 0, 0.5, 1\n600 0.2 0 0.7 1 1\n900 -1 1 0 0 0 1\r\n";

// Words either format reads, and numbers at the edges of what they take.
constexpr const char* kTokens[] = {
    " ", "\t", ",", "\n", "\r\n", "#", "+", "-", ".", "e", "key", "button", "axis", "touch", "accel", "gyro", "off",
    "down", "up", "move", "Space", "Jump", "Throttle", "0", "1", "-1", "9", "10", "1.5", "1e30", "-1e30", "3e9",
    "1e39", "1e308", "1e-320", "nan", "inf", "-0", "16777217", "1000000000", "1000000001", "9223372036854775808",
    "0x10", "00000000000000000000001"};

std::string Mutate(const std::string& base, std::mt19937& rng) {
  std::string s = base;
  auto pick = [&](size_t n) { return static_cast<size_t>(rng() % std::max<size_t>(n, 1)); };
  const int edits = 1 + static_cast<int>(rng() % 4);
  for (int e = 0; e < edits; ++e) {
    switch (rng() % 6) {
      case 0:
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1: s.resize(pick(s.size() + 1)); break;
      case 2: s.insert(pick(s.size() + 1), kTokens[rng() % std::size(kTokens)]); break;
      case 3: {  // a word replaced by a token
        size_t at = pick(s.size()), end = s.find_first_of(" \t,\n", at);
        s.replace(at, (end == std::string::npos ? s.size() : end) - at, kTokens[rng() % std::size(kTokens)]);
        break;
      }
      case 4: {  // a run of text copied over another place: lines doubled, out of order
        size_t from = pick(s.size()), to = pick(s.size()), n = pick(48);
        s.insert(to, s.substr(from, n));
        break;
      }
      case 5:
        if (!s.empty()) s.erase(pick(s.size()), pick(32));
        break;
    }
  }
  return s;
}

// A refusal names a line of the text: "line N: ..." with N from 1 to the count of lines.
void ExpectLineNamed(const std::string& text, const std::string& error) {
  ASSERT_EQ(error.rfind("line ", 0), 0u) << error;
  const long line = std::strtol(error.c_str() + 5, nullptr, 10);
  EXPECT_GE(line, 1) << error;
  EXPECT_LE(line, std::count(text.begin(), text.end(), '\n') + 1) << error;
}

TEST(ScriptFuzz, MutatedInputScriptsParseIntoPlayableEventsOrAreRefused) {
  std::mt19937 rng(20240612);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = Mutate(kInputSeed, rng);
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("0 key A down", script, error));
    if (!InputScript::Parse(text, script, error)) {
      ExpectLineNamed(text, error);
      ASSERT_EQ(script.events().size(), 1u) << "a refused script leaves the old one";
      continue;
    }
    ++accepted;
    double last = 0;
    for (const InputScriptEvent& e : script.events()) {
      ASSERT_TRUE(std::isfinite(e.time) && e.time >= last) << text;
      last = e.time;
      for (int k = 0; k < 4; ++k) ASSERT_TRUE(std::isfinite(e.values[k])) << text;
      if (e.kind == InputScriptEvent::Kind::Gyro && !e.off) {
        ASSERT_NEAR(glm::length(e.values), 1.0f, 1e-5f) << text;
      }
      if (e.kind >= InputScriptEvent::Kind::TouchDown && e.kind <= InputScriptEvent::Kind::TouchUp) {
        ASSERT_TRUE(e.index >= 0 && e.index < InputState::kMaxTouches) << text;
      }
    }
    InputState input;
    input.SetGyroEnabled(true);
    for (double t = 0; !script.finished() && t < 8; t += 0.25) {
      input.BeginFrame();
      script.PlayUntil(input, t);
      input.EndFrame(0.25f);
      for (std::string_view axis : {"Horizontal", "Vertical", "Throttle", "Rudder"})
        ASSERT_LE(std::abs(input.GetAxis(axis)), 1.0f) << text;
      ASSERT_TRUE(std::isfinite(glm::length(input.acceleration()))) << text;
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 20000);
}

TEST(ScriptFuzz, MutatedControlScriptsParseIntoRisingStepsOrAreRefused) {
  std::mt19937 rng(20240613);
  int accepted = 0;
  for (int i = 0; i < 20000; ++i) {
    const std::string text = Mutate(kControlsSeed, rng);
    std::string error;
    std::optional<ControlScript> script = ControlScript::Parse(text, error);
    if (!script) {
      ExpectLineNamed(text, error);
      continue;
    }
    ++accepted;
    int64_t last = -1;
    const std::vector<ControlScript::Line>& lines = script->lines();
    for (size_t k = 0; k < lines.size(); ++k) {
      const ControlScript::Line& line = lines[k];
      ASSERT_GT(line.step, last) << text;
      ASSERT_LE(line.step, ControlScript::kMaxStep) << text;
      last = line.step;
      const ControlFrame& f = line.frame;
      ASSERT_TRUE(std::abs(f.stickX) <= 1 && std::abs(f.stickY) <= 1 && f.throttle >= 0 && f.throttle <= 1) << text;
      // Each line is in force from its own step: presses there, and not on the step after.
      const ControlFrame at = script->At(line.step);
      ASSERT_EQ(at.throttle, f.throttle) << text;
      ASSERT_EQ(at.gear, f.gear) << text;
      if (k + 1 == lines.size() || lines[k + 1].step != line.step + 1) {
        const ControlFrame after = script->At(line.step + 1);
        ASSERT_FALSE(after.gear || after.bomb) << text;
      }
    }
  }
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 20000);
}

}  // namespace
}  // namespace ail
