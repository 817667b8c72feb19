#pragma once
// The hangar shortcut that lives through scene loads: from any scene it returns to the menu and
// opens the hangar there (BackMenu), or first plays a rewarded video and then opens the menu's
// free-aircraft offer (getplane). The menu's controller is found by its tag "MenuControl" once the
// menu scene has started.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class addbutton : public Behaviour {
  AIL_COMPONENT(addbutton)

 public:
  static Ref<addbutton> Instance;

  void OnCreate() override;
  void OnFrame() override;
  void BackMenu();
  void getplane();

 private:
  enum class Pending { kNone, kHangar, kFreePlane };
  void Return(Pending then);
  Pending pending_ = Pending::kNone;
};

}  // namespace ail
