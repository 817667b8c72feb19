#pragma once
// An on/off switch. A click flips it; in a ToggleGroup a click on the toggle that is on does nothing
// (unless the group allows switching off) and turning one on turns the others off. `graphic` (the
// check mark) is shown while on. onValueChanged follows every change, also changes made by code
// through SetIsOn.
#include <functional>

#include "platform/ui/Selectable.h"

namespace ail::ui {

class ToggleGroup;

class Toggle : public Selectable {
  AIL_COMPONENT(Toggle)
 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;  // set before the toggle is enabled, or use SetGroup
  std::function<void(bool)> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void SetGroup(ToggleGroup* newGroup);

  void ApplyTint() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDetached() override;

 protected:
  void OnPointerUp(const PointerEvent& e, bool clicked) override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  bool isOn_ = false;  // scene data sets it as "isOn"
  ToggleGroup* registeredIn_ = nullptr;
};

}  // namespace ail::ui
