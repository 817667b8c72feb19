#pragma once
// The one log of the game and its tools. Every message has a level and a tag naming the module
// ("save", "audio", "content", ...); the default sink writes "tag: message" to stderr. Tests
// replace the sink (LogCapture) instead of reading the terminal.
//
// A message repeated back to back (same level, tag and text) is written once; the count of the
// repeats follows when a different message arrives or at FlushLog(), so a fault hit every step
// cannot flood the terminal.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ail {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view tag, std::string_view message)>;

// Replaces the sink (an empty one restores stderr) and returns the previous one.
LogSink SetLogSink(LogSink sink);
// Messages below this level are dropped (default Info). Returns the previous level.
LogLevel SetLogLevel(LogLevel level);
void LogMessage(LogLevel level, std::string_view tag, std::string_view message);
// Writes the pending repeat count, if any.
void FlushLog();

template <class... Args>
void LogDebug(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  LogMessage(LogLevel::Debug, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogInfo(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  LogMessage(LogLevel::Info, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  LogMessage(LogLevel::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
  LogMessage(LogLevel::Error, tag, fmt::format(format, std::forward<Args>(args)...));
}

// Collects every message of at least `minimum` written while it lives (as "tag: message"), then
// restores the old sink and level.
class LogCapture {
 public:
  explicit LogCapture(LogLevel minimum = LogLevel::Debug);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;

 private:
  std::vector<std::string> lines_;
  LogSink previous_;
  LogLevel previousLevel_;
};

}  // namespace ail
