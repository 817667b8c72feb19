// The headless input script: what it plays, and the line-numbered refusals of bad files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/InputScript.h"

namespace ail {
namespace {

// Parses timed input scripts, plays them into an InputState and checks how bad ones are refused.
// Parse and Load fill a script and an error string; PlayUntil then applies the events that are
// due, and the tests read the result back from the InputState. A refused text or file must leave
// the script as it was, which is shown by parsing a single event first and counting it afterwards.
constexpr const char* kScript = R"(# a short flight
0     axis Horizontal -0.5
0.5   key Space down   # camera
0.5   touch 0 down 100 200
0.75  touch 0 move 110 210
1.0   key Space up
1.0   touch 0 up
1.5   button Switch down
2     accel 0.25 -0.7 -0.7
3     accel off
3	gyro 0 0 2 0
)";

TEST(InputScript, PlaysEventsWhenTheyFallDue) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Parse(kScript, script, error)) << error;
  // The heading comment is no event, the comment after the key line is dropped, and the last line
  // separates its time with a tab.
  EXPECT_EQ(script.events().size(), 10u);
  EXPECT_DOUBLE_EQ(script.duration(), 3.0);

  InputState input;
  input.SetGyroEnabled(true);
  // Events are played between BeginFrame and EndFrame, as in a real frame. The checks run after
  // EndFrame, so one-frame states such as GetButtonDown must last until the next BeginFrame.
  auto frameAt = [&](double t) {
    input.BeginFrame();
    script.PlayUntil(input, t);
    input.EndFrame(0.25f);
  };
  frameAt(0.0);
  EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.5f);
  EXPECT_EQ(input.touchCount(), 0);

  frameAt(0.5);
  EXPECT_TRUE(input.GetButtonDown("Jump"));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).position, glm::vec2(100, 200));

  // No frame falls exactly on 0.75; the move is played by the first frame at or after its time.
  frameAt(0.8);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  frameAt(1.0);
  EXPECT_TRUE(input.GetButtonUp("Jump"));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  frameAt(2.0);
  EXPECT_TRUE(input.GetButton("Switch"));
  EXPECT_EQ(input.acceleration(), glm::vec3(0.25f, -0.7f, -0.7f));
  EXPECT_FALSE(script.finished());

  // One late frame plays both events set for time 3, in file order, and so reaches the end of the
  // script.
  frameAt(10.0);
  EXPECT_TRUE(script.finished());
  EXPECT_NE(input.acceleration(), glm::vec3(0.25f, -0.7f, -0.7f));  // handed back to simulation
  // The script gives x y z w, but the glm constructor takes w first. So 0 0 2 0 has length 2 and
  // becomes z = 1.
  EXPECT_EQ(input.gyroAttitude(), glm::quat(0, 0, 0, 1));            // normalised
}

TEST(InputScript, BadLinesAreRefusedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Comments and blank lines count towards the line number, so the key on the third line reports
  // 3. Times may repeat, as in the script above, but not go back. A number such as 1e39 is well
  // formed yet exceeds the float range, and gets a different message from a word that is no
  // number.
  const Case cases[] = {
      {"0 jump", "line 1: unknown command \"jump\""},
      {"# header\n\n1.0 key Spacebar down", "line 3: unknown key \"Spacebar\""},
      {"0 key Space pressed", "line 1: expected down or up, found \"pressed\""},
      {"0 key Space", "line 1: expected \"key <name> down|up\""},
      {"0 button Fire down", "line 1: unknown button \"Fire\""},
      {"0 axis Yaw 0.5", "line 1: unknown axis \"Yaw\""},
      {"0 axis Rudder 1.5", "line 1: axis values lie between -1 and 1"},
      {"0 axis Rudder half", "line 1: \"half\" is not a number"},
      {"2 axis Rudder 0\n1 axis Rudder 1", "line 2: time 1 is before the previous line's 2"},
      {"-1 key A down", "line 1: \"-1\" is not a time in seconds"},
      {"soon key A down", "line 1: \"soon\" is not a time in seconds"},
      {"1", "line 1: a command must follow the time"},
      {"0 touch 10 down 1 1", "line 1: finger \"10\" is not a whole number from 0 to 9"},
      {"0 touch 1.5 down 1 1", "line 1: finger \"1.5\" is not a whole number from 0 to 9"},
      {"0 touch 0 down 1", "line 1: expected \"touch <finger> down|move <x> <y>\""},
      {"0 touch 0 up 1 1", "line 1: expected \"touch <finger> up\""},
      {"0 touch 0 lift", "line 1: expected down, move or up, found \"lift\""},
      {"0 accel 0 0", "line 1: expected \"accel <x> <y> <z>\""},
      {"0 accel 0 0 nan", "line 1: \"nan\" is not a number"},
      {"0 accel 0 0 -20", "line 1: acceleration beyond 8 g"},
      {"0 gyro 0 0 0 0", "line 1: a zero quaternion is not an attitude"},
      {"0 gyro 1e39 0 0 1", "line 1: \"1e39\" is too large"},
      {"0 touch 0 down 1 -1e300", "line 1: \"-1e300\" is too large"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    // A valid script goes in first, so the size check below can tell an untouched script from one
    // that was cleared or partly filled.
    ASSERT_TRUE(InputScript::Parse("0 key A down", script, error));
    EXPECT_FALSE(InputScript::Parse(c.text, script, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
    EXPECT_EQ(script.events().size(), 1u) << "a refused script leaves the old one: " << c.text;
  }
}

TEST(InputScript, AnAttitudeOfHugeComponentsIsStillAUnitQuaternion) {
  InputScript script;
  std::string error;
  // 3e38 fits a float, but its square does not: a length computed in float would be infinite and
  // turn the components into zeros. Two equal components must come out as the square root of 0.5
  // each.
  ASSERT_TRUE(InputScript::Parse("0 gyro 3e38 0 0 3e38", script, error)) << error;
  InputState input;
  input.SetGyroEnabled(true);
  script.PlayUntil(input, 0);
  const glm::quat q = input.gyroAttitude();
  EXPECT_NEAR(q.x, std::sqrt(0.5f), 1e-6f);
  EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6f);
}

TEST(InputScript, LoadsFilesAndNamesTheMissingOne) {
  auto dir = std::filesystem::temp_directory_path() / "aileron_input_script_test";
  std::filesystem::create_directories(dir);
  auto path = (dir / "flight.txt").string();
  // If the carriage return were kept, the last word would be "down\r" and not match down.
  std::ofstream(path) << "0 key Escape down\r\n0.1 key Escape up\r\n";  // Windows line ends too
  InputScript script;
  std::string error;
  ASSERT_TRUE(InputScript::Load(path, script, error)) << error;
  EXPECT_EQ(script.events().size(), 2u);

  std::ofstream(path) << "0 key Escape down\n0 key Esc up\n";
  EXPECT_FALSE(InputScript::Load(path, script, error));
  EXPECT_EQ(error, path + ": line 2: unknown key \"Esc\"");

  EXPECT_FALSE(InputScript::Load((dir / "missing.txt").string(), script, error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(InputScript, LoadRefusesDirectoriesAndEndlessFiles) {
  struct Case {
    std::string path;
    const char* error;
  };
  // /dev/zero has no end, so the limit of 16777216 bytes, 16 * 1024 * 1024, has to stop the read
  // itself; waiting for the end of the file would never finish. The directory case expects the
  // system's own error text.
  const Case cases[] = {
      {std::filesystem::temp_directory_path().string(), "Is a directory"},
      {"/dev/zero", "\"/dev/zero\" is larger than 16777216 bytes"},
  };
  for (const Case& c : cases) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(InputScript::Parse("0 key A down", script, error));
    EXPECT_FALSE(InputScript::Load(c.path, script, error)) << c.path;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(script.events().size(), 1u) << "the old script stays: " << c.path;
  }
}

}  // namespace
}  // namespace ail
