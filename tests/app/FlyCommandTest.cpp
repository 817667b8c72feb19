// `aileron --fly` and the headless runner with their script and telemetry files, run as the
// program runs them.
#include "app/FlyCommand.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/HeadlessRunner.h"
#include "platform/core/Log.h"
#include "platform/device/TempDir.h"

namespace ail::app {
namespace {

class ScriptedRun : public ::testing::Test {
 protected:
  // The data folder lies inside the test's temporary folder, so a run here reads and writes no
  // player's save.
  Options Headless(long long steps) {
    Options o;
    o.headless = true;
    o.steps = steps;
    o.dataDir = (dir_ / "data").string();
    return o;
  }
  // The unnamed stream closes at the end of its statement, so the text is on disk before the path
  // is returned.
  std::string Put(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  test::TempDir dir_;
};

TEST_F(ScriptedRun, AFlightFailsWhenItsTelemetryCannotBeWritten) {
  LogCapture log;
  // /dev/full opens like a file but refuses every write for lack of space, so the failure only
  // shows while writing. The status is 1, where a script refused beforehand gives 2.
  EXPECT_EQ(RunFly(Headless(90), {.plane = "0", .telemetry = "/dev/full"}), 1);
  EXPECT_TRUE(log.Contains("aileron: writing /dev/full failed")) << testing::PrintToString(log.lines());

  const std::string csv = (dir_ / "flight.csv").string();
  EXPECT_EQ(RunFly(Headless(3), {.plane = "0", .telemetry = csv}), 0);
  std::ifstream in(csv);
  int lines = 0;
  for (std::string line; std::getline(in, line);) ++lines;
  // Three steps give 1 header + 3 rows = 4 lines.
  EXPECT_EQ(lines, 4) << "the header and a line per step";
}

TEST_F(ScriptedRun, BadScriptFilesAreRefusedBeforeTheRunWithTheirName) {
  const std::string far = Put("far.txt", "0 0 0 1\n1e30 0 0 1\n");
  // The error is matched as a part of a logged line. /dev/zero never ends, so only a size limit
  // stops the read.
  struct Case {
    bool fly;
    std::string file, error;
  } cases[] = {
      {true, far, "aileron: " + far + ": line 2: the step must be a whole number from 0 to 1000000000"},
      {true, "/dev/zero", "aileron: cannot load controls: \"/dev/zero\" is larger than"},
      {true, dir_.path().string(), "Is a directory"},
      {false, "/dev/zero", "aileron: cannot load input script: \"/dev/zero\" is larger than"},
      {false, dir_.path().string(), "Is a directory"},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps an earlier case's message from satisfying this one.
    LogCapture log;
    Options options = Headless(3);
    if (!c.fly) options.input = c.file;
    const int status = c.fly ? RunFly(options, {.plane = "0", .controls = c.file}) : RunHeadless(options);
    EXPECT_EQ(status, 2) << c.file;
    EXPECT_TRUE(log.Contains(c.error)) << testing::PrintToString(log.lines());
  }
}

}  // namespace
}  // namespace ail::app
