#pragma once
// Binds the button, toggle or slider on its object to an operation of the menu controller, named
// in the scene: {"type": "MenuAction", "action": "ButtonSurvival", "arg": 10}. Buttons call
// operations without an argument or with `arg` when clicked, or with `on` "down" / "up" when the
// finger lands or lifts; scroll views call theirs when a drag begins ("down") or ends ("up");
// toggles pass their state (or, for an operation without one, run it when switched on), sliders
// their value. `release` names a second operation, run when the finger lifts (a button) or the
// drag ends (a scroll view): an object holds one MenuAction, since a second component of a type in
// a content file only overrides the first one's fields.
// The table of operations is MenuActions.cpp.
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class MenuControl;

class MenuAction : public Behaviour {
  AIL_COMPONENT(MenuAction)

 public:
  std::string action;
  int arg = 0;
  std::string on = "click";  // buttons and scroll views: "click", "down" or "up"
  std::string release;       // optional: the operation run when the finger lifts or the drag ends

  void OnCreate() override;
  bool bound() const { return bound_; }
  // True when `name` is an operation the scene can bind.
  static bool Exists(std::string_view name);

 private:
  bool bound_ = false;
};

}  // namespace ail
