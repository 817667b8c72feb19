#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

TEST(Log, RepeatsAreFoldedIntoOneCountWrittenWhenTheMessageChanges) {
  LogCapture capture;
  for (int i = 0; i < 4; ++i) LogWarning("audio", "no device");
  LogInfo("save", "saved");
  LogInfo("save", "saved");
  FlushLog();
  const std::vector<std::string> expected = {"audio: no device", "audio: (the last message 3 more times)",
                                             "save: saved", "save: (the last message once more)"};
  EXPECT_EQ(capture.lines(), expected);
}

TEST(Log, MessagesBelowTheLevelAreDropped) {
  LogCapture capture;
  LogDebug("core", "hidden");
  SetLogLevel(LogLevel::Debug);
  LogDebug("core", "shown {}", 1);
  SetLogLevel(LogLevel::Info);
  EXPECT_EQ(capture.lines(), std::vector<std::string>{"core: shown 1"});
}

}  // namespace
}  // namespace ail
