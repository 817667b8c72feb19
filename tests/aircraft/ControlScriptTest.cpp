/*
 * Checks that a flight script's text turns into the right stick, throttle and button values at a
 * given step, and that mistakes are refused with a message that names the line. The script tests
 * parse text directly, or load it from files in a temporary directory, and read the result back
 * with At, without an engine. The telemetry test flies a real aircraft on the test field and
 * compares one output row with its header and with the aircraft's own readings.
 */
#include "devtools/fly/ControlScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FieldFixture.h"
#include "devtools/fly/Telemetry.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

std::optional<ControlScript> Parse(const std::string& text, std::string& error) {
  return ControlScript::Parse(text, error);
}

TEST(ControlScriptTest, ValuesHoldUntilChangedAndPressesLastOneStep) {
  std::string error;
  // Blanks and commas both separate values, and the comment and the empty line are skipped. The
  // last line holds step, stick x, stick y, throttle, gear and fire; the bomb value may be left
  // out.
  auto script = Parse("# take-off\n0 0 0 1\n\n300, 0, 0.5, 1\n600 0.2 0 0.7 1 1\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->At(0).throttle, 1);
  EXPECT_EQ(script->At(299).stickY, 0);
  EXPECT_EQ(script->At(450).stickY, 0.5f);
  ControlFrame press = script->At(600);
  EXPECT_TRUE(press.gear);
  EXPECT_TRUE(press.fire);
  // Step 601 has no line of its own, so it takes over the line of step 600 without the gear press.
  ControlFrame after = script->At(601);
  EXPECT_FALSE(after.gear) << "a press lasts its own step";
  EXPECT_TRUE(after.fire) << "fire is held";
  EXPECT_FLOAT_EQ(after.stickX, 0.2f);
  EXPECT_EQ(script->At(10).throttle, 1) << "reading an earlier step again";
}

TEST(ControlScriptTest, OutOfRangeValuesAreClampedAndBeforeTheFirstLineNothingIsHeld) {
  std::string error;
  // Step 0 lies before the only line, at 30, so even the throttle is 0 there. From step 30 on, 3
  // becomes 1, -2 becomes -1 and 1.5 becomes 1.
  auto script = Parse("30 3 -2 1.5\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->At(0).throttle, 0);
  ControlFrame f = script->At(30);
  EXPECT_EQ(f.stickX, 1);
  EXPECT_EQ(f.stickY, -1);
  EXPECT_EQ(f.throttle, 1);
}

TEST(ControlScriptTest, MistakesNameTheLine) {
  struct Case { const char* text; const char* error; };
  // Messages are compared whole, so a change of wording has to be made here too. Three values are
  // too few and eight too many. 3e9 is above what a 32-bit int holds, and 16777217 is 2^24 + 1,
  // which a float would turn into 16777216 in the message.
  const Case cases[] = {
      {"0 0 0\n", "line 1: expected STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]"},
      {"0 0 0 1\n5 0 x 1\n", "line 2: \"x\" is not a number"},
      {"10 0 0 1\n10 0 0 0\n", "line 2: steps must rise from line to line (10 follows 10)"},
      {"-1 0 0 1\n", "line 1: the step must be a whole number from 0 to 1000000000, not \"-1\""},
      {"1.5 0 0 1\n", "line 1: the step must be a whole number from 0 to 1000000000, not \"1.5\""},
      {"1e30 0 0 1\n", "line 1: the step must be a whole number from 0 to 1000000000, not \"1e30\""},
      {"0 0 0 1\n3e9 0 0 1\n", "line 2: the step must be a whole number from 0 to 1000000000, not \"3e9\""},
      {"1000000001 0 0 1\n", "line 1: the step must be a whole number from 0 to 1000000000, not \"1000000001\""},
      {"16777217 0 0 1\n16777217 0 0 0\n", "line 2: steps must rise from line to line (16777217 follows 16777217)"},
      {"0 nan 0 1\n", "line 1: \"nan\" is not a number"},
      {"0 0 0 1 0 0 0 0\n", "line 1: expected STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(ControlScriptTest, StepsAreExactWholeNumbersUpToTheLongestRun) {
  std::string error;
  // The third line is wrong twice: step 1000 does not follow 16777217, and x is not a number. The
  // number mistake is the one reported.
  auto script = Parse("16777216 0 0 1\n16777217 0 0 0.5\n+1e3 x 0 0\n", error);
  EXPECT_FALSE(script);
  EXPECT_EQ(error, "line 3: \"x\" is not a number");
  // Exponents, a leading plus and a carriage return before the line end are all accepted.
  script = Parse("1e3 0 0 +1\n16777216 0 0 1\r\n16777217 0 0 0.5\n1000000000 0 0 0.25\n", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->lines().size(), 4u);
  EXPECT_EQ(script->lines()[0].step, 1000);
  EXPECT_EQ(script->At(16777216).throttle, 1);
  EXPECT_EQ(script->At(16777217).throttle, 0.5f) << "a step above 2^24 is not rounded to a float";
  EXPECT_EQ(script->lines().back().step, ControlScript::kMaxStep);
}

TEST(ControlScriptTest, LoadRefusesWhatIsNotAScriptFileAndNamesIt) {
  test::TempDir dir;
  const std::string good = (dir / "good.txt").string(), bad = (dir / "bad.txt").string();
  // The unnamed stream closes at the end of its statement, so the text is on disk before Load
  // opens the file.
  std::ofstream(good) << "0 0 0 1\n30 0 0.5 1\n";
  std::ofstream(bad) << "0 0 0 1\n1e30 0 0 1\n";
  std::string error;
  auto script = ControlScript::Load(good, error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->lines().size(), 2u);

  struct Case { std::string path, error; };
  // /dev/zero never ends, so only the size limit stops the read.
  const Case cases[] = {
      {bad, bad + ": line 2: the step must be a whole number from 0 to 1000000000, not \"1e30\""},
      {(dir / "missing.txt").string(), "missing.txt\" does not exist"},
      {dir.path().string(), "Is a directory"},
      {"/dev/zero", "\"/dev/zero\" is larger than 16777216 bytes"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ControlScript::Load(c.path, error)) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

class TelemetryTest : public test::FieldFixture {};

TEST_F(TelemetryTest, ALineHoldsAValueForEveryColumn) {
  Place(3, true, 5);
  std::string line = Telemetry::Line(7, *plane);
  std::string header = Telemetry::Header();
  // Equal comma counts mean equal column counts, so a column added to one of the two functions
  // alone fails here.
  EXPECT_EQ(std::count(line.begin(), line.end(), ','), std::count(header.begin(), header.end(), ','));
  std::vector<std::string> cells;
  std::stringstream split(line);
  for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells[0], "7");
  EXPECT_NEAR(std::stof(cells[2]), plane->transform().position().y, 1e-3f);
  EXPECT_EQ(cells[14], std::to_string(plane->knots));
  EXPECT_EQ(cells[17], "1") << "gear up in the air";
}

}  // namespace
}  // namespace ail
