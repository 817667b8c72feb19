#include "devtools/fly/ControlScript.h"

#include <gtest/gtest.h>

#include <sstream>

#include "FieldFixture.h"
#include "devtools/fly/Telemetry.h"

namespace ail {
namespace {

std::optional<ControlScript> Parse(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return ControlScript::Parse(in, error);
}

TEST(ControlScriptTest, ValuesHoldUntilChangedAndPressesLastOneStep) {
  std::string error;
  auto script = Parse("# take-off\n0 0 0 1\n\n300, 0, 0.5, 1\n600 0.2 0 0.7 1 1\n", error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->At(0).throttle, 1);
  EXPECT_EQ(script->At(299).stickY, 0);
  EXPECT_EQ(script->At(450).stickY, 0.5f);
  ControlFrame press = script->At(600);
  EXPECT_TRUE(press.gear);
  EXPECT_TRUE(press.fire);
  ControlFrame after = script->At(601);
  EXPECT_FALSE(after.gear) << "a press lasts its own step";
  EXPECT_TRUE(after.fire) << "fire is held";
  EXPECT_FLOAT_EQ(after.stickX, 0.2f);
  EXPECT_EQ(script->At(10).throttle, 1) << "reading an earlier step again";
}

TEST(ControlScriptTest, OutOfRangeValuesAreClampedAndBeforeTheFirstLineNothingIsHeld) {
  std::string error;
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
  const Case cases[] = {
      {"0 0 0\n", "line 1: expected STEP STICK_X STICK_Y THROTTLE [GEAR [FIRE [BOMB]]]"},
      {"0 0 0 1\n5 0 x 1\n", "line 2: \"x\" is not a number"},
      {"10 0 0 1\n10 0 0 0\n", "line 2: steps must rise from line to line"},
      {"-1 0 0 1\n", "line 1: the step must be a whole number 0 or more"},
      {"1.5 0 0 1\n", "line 1: the step must be a whole number 0 or more"},
      {"0 nan 0 1\n", "line 1: \"nan\" is not a number"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Parse(c.text, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

class TelemetryTest : public test::FieldFixture {};

TEST_F(TelemetryTest, ALineHoldsAValueForEveryColumn) {
  Place(3, true, 5);
  std::string line = Telemetry::Line(7, *plane);
  std::string header = Telemetry::Header();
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
