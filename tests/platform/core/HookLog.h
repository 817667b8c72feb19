#pragma once
// A behaviour that writes every hook it receives to a shared log, for tests of the loop.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace ail {
struct ObjectTemplate;
}

namespace ail::test {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

class HookLog : public Behaviour {
  AIL_COMPONENT(HookLog)
 public:
  std::string label = "?";
  int value = 0;
  int type = 0;  // a field named like the content files' class key
  Ref<GameObject> other;
  Ref<HookLog> peer;
  std::vector<Ref<GameObject>> list;
  std::shared_ptr<const ObjectTemplate> spawn;  // an asset by name
  bool logSteps = true;

  void OnCreate() override { Log().push_back(label + ".create"); }
  void OnSceneStart() override { Log().push_back(label + ".start"); }
  void OnEnable() override { Log().push_back(label + ".enable"); }
  void OnDisable() override { Log().push_back(label + ".disable"); }
  void OnStep() override {
    if (logSteps) Log().push_back(label + ".step");
  }
  void OnFrame() override {
    if (logSteps) Log().push_back(label + ".frame");
  }
  void OnRemoved() override { Log().push_back(label + ".removed"); }
};

}  // namespace ail::test
