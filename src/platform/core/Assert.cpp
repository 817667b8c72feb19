/*
 * Sends a failed check to the installed handler, or else logs it and, without NDEBUG, aborts; the
 * handler is one process-wide object.
 */
#include "platform/core/Assert.h"

#include <cstdlib>

#include "platform/core/Log.h"

namespace ail {
namespace {

AssertHandler& Handler() {
  static AssertHandler handler;
  return handler;
}

}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  AssertHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

bool ReportAssert(const AssertFailure& failure) {
  if (const AssertHandler& handler = Handler()) {
    handler(failure);
    return false;
  }
  LogError("engine", "{} ({} failed at {}:{})", failure.message, failure.condition, failure.file, failure.line);
#ifndef NDEBUG
  // abort runs no destructors or exit handlers, so the log is flushed first.
  FlushLog();
  std::abort();
#endif
  return false;
}

}  // namespace ail
