#pragma once
// Promises of the engine checked while it runs (as Box2D's world lock): a call that would break one
// is refused, after the assert handler has said which promise it was. The default handler writes
// an error to the log and, in builds with assertions on (no NDEBUG), stops the program there; tests
// install their own to see the refusal.
//
//   if (!AIL_CHECK(!insideLoop(), "Step cannot run from inside the loop")) return;
#include <functional>

namespace ail {

struct AssertFailure {
  const char* condition;  // the source text of the broken promise
  const char* message;
  const char* file;
  int line;
};

using AssertHandler = std::function<void(const AssertFailure&)>;

// Replaces the handler (an empty one restores the default) and returns the previous one.
AssertHandler SetAssertHandler(AssertHandler handler);
// Calls the handler; returns false, so AIL_CHECK reads as the condition's value.
bool ReportAssert(const AssertFailure& failure);

}  // namespace ail

#define AIL_CHECK(condition, message) \
  (static_cast<bool>(condition) || ::ail::ReportAssert({#condition, message, __FILE__, __LINE__}))
