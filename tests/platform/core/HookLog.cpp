#include "HookLog.h"

namespace ail::test {

AIL_REGISTER_COMPONENT(HookLog, Behaviour) {
  f.Add("label", &HookLog::label);
  f.Add("value", &HookLog::value);
  f.Add("type", &HookLog::type);
  f.Add("other", &HookLog::other);
  f.Add("peer", &HookLog::peer);
  f.Add("list", &HookLog::list);
  f.Add("logSteps", &HookLog::logSteps);
}

}  // namespace ail::test
