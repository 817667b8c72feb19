/*
 * Passes log messages through a level filter and a repeat check to a replaceable sink, or to
 * stderr when none is set. All of it works on one process-wide state, which also remembers the
 * last message written and how often it has come again. LogCapture borrows that state, swapping in
 * its own sink and level and putting the old ones back when it ends.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace ail {
namespace {

struct LogState {
  LogSink sink;
  LogLevel minimum = LogLevel::Info;
  // The last message written, for repeat suppression.
  LogLevel lastLevel = LogLevel::Info;
  std::string lastTag;
  std::string lastMessage;
  int repeats = 0;
};

LogState& State() {
  static LogState state;
  return state;
}

void Emit(LogLevel level, std::string_view tag, std::string_view message) {
  LogState& s = State();
  if (s.sink) {
    s.sink(level, tag, message);
    return;
  }
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(message.size()),
               message.data());
}

void EmitRepeats() {
  LogState& s = State();
  if (s.repeats == 0) return;
  const std::string note = s.repeats == 1 ? std::string("(the last message once more)")
                                          : fmt::format("(the last message {} more times)", s.repeats);
  s.repeats = 0;
  Emit(s.lastLevel, s.lastTag, note);
}

}  // namespace

LogSink SetLogSink(LogSink sink) {
  // Flushed before the swap, so a pending repeat count goes to the sink that received the message
  // itself.
  FlushLog();
  LogState& s = State();
  LogSink previous = std::move(s.sink);
  s.sink = std::move(sink);
  s.lastTag.clear();
  s.lastMessage.clear();
  return previous;
}

LogLevel SetLogLevel(LogLevel level) {
  LogLevel previous = State().minimum;
  State().minimum = level;
  return previous;
}

void LogMessage(LogLevel level, std::string_view tag, std::string_view message) {
  LogState& s = State();
  // Dropped messages leave before the comparison, so they don't interrupt a run of repeats: A, A,
  // A, B gives A, "(the last message 2 more times)", B.
  if (level < s.minimum) return;
  if (level == s.lastLevel && tag == s.lastTag && message == s.lastMessage) {
    ++s.repeats;
    return;
  }
  EmitRepeats();
  s.lastLevel = level;
  s.lastTag.assign(tag);
  s.lastMessage.assign(message);
  Emit(level, tag, message);
}

void FlushLog() { EmitRepeats(); }

LogCapture::LogCapture(LogLevel minimum) : previousLevel_(SetLogLevel(minimum)) {
  previous_ = SetLogSink([this](LogLevel, std::string_view tag, std::string_view message) {
    lines_.push_back(fmt::format("{}: {}", tag, message));
  });
}

LogCapture::~LogCapture() {
  // Captures must end in reverse order of creation, since each one restores what it found.
  SetLogSink(std::move(previous_));
  SetLogLevel(previousLevel_);
}

bool LogCapture::Contains(std::string_view text) const {
  for (const std::string& line : lines_)
    if (line.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace ail
