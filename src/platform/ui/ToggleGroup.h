#pragma once
// Keeps at most one of its toggles on; with allowSwitchOff false it also keeps one on: at scene
// start the first enabled toggle is switched on when none is.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail::ui {

class Toggle;

class ToggleGroup : public Behaviour {
  AIL_COMPONENT(ToggleGroup)
 public:
  bool allowSwitchOff = false;

  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void EnsureValidState();
  void OnSceneStart() override { EnsureValidState(); }
  void OnDetached() override;

 private:
  friend class Toggle;
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* on);

  std::vector<Toggle*> toggles_;  // enabled members, in the order they were enabled
};

}  // namespace ail::ui
