#include "HookLog.h"

#include "platform/core/Fields.h"
#include "platform/core/Template.h"

namespace ail::test {

AIL_REGISTER_COMPONENT(HookLog, Behaviour) {
  f.Add("label", &HookLog::label);
  f.Add("value", &HookLog::value);
  f.Add("type", &HookLog::type);
  f.Add("other", &HookLog::other);
  f.Add("peer", &HookLog::peer);
  f.Add("list", &HookLog::list);
  f.Add("spawn", &HookLog::spawn);
  f.Add("logSteps", &HookLog::logSteps);
}
// Test files name it; it is part of the test program, so its initialiser always runs.
[[maybe_unused]] const bool kHookLogRegistered = (RegisterComponent<HookLog>(), true);

}  // namespace ail::test
