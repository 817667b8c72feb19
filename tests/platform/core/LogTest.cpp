/*
 * Reads the log back through a LogCapture to check that equal messages in a row fold into a count,
 * and that the level filter works and is restored when a capture ends.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

TEST(Log, RepeatsAreFoldedIntoOneCountWrittenWhenTheMessageChanges) {
  LogCapture capture;
  for (int i = 0; i < 4; ++i) LogWarning("audio", "no device");
  LogInfo("save", "saved");
  LogInfo("save", "saved");
  // Nothing follows the second "saved", so only the flush writes out its pending count.
  FlushLog();
  const std::vector<std::string> expected = {"audio: no device", "audio: (the last message 3 more times)",
                                             "save: saved", "save: (the last message once more)"};
  EXPECT_EQ(capture.lines(), expected);
}

TEST(Log, MessagesBelowTheLevelAreDropped) {
  {
    LogCapture capture(LogLevel::Info);
    LogDebug("core", "hidden");
    SetLogLevel(LogLevel::Debug);
    LogDebug("core", "shown {}", 1);
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"core: shown 1"});
  }
  // The capture put the level back: debug messages are dropped again outside it.
  LogCapture info(LogLevel::Info);
  LogDebug("core", "hidden again");
  EXPECT_TRUE(info.lines().empty());
}

}  // namespace
}  // namespace ail
