/*
 * Implements an on/off control and the group that switches its other members off when one turns
 * on. A toggle's group field holds the chosen group, while registeredIn_ is the live link, set
 * only by Register and cleared on disabling or detaching. Both sides hold plain pointers, so each
 * must unlink itself before it goes away.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/core/Fields.h"
#include "platform/ui/ToggleGroup.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Toggle, Selectable) {
  f.Add("isOn", &Toggle::isOn_);
  f.Add("graphic", &Toggle::graphic);
  f.Add("group", &Toggle::group);
}

AIL_REGISTER_COMPONENT(ToggleGroup, ail::Behaviour) {
  f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

// The early return keeps handlers from firing without a change. The other members are switched
// off, and their handlers run, before this toggle's own handler; this happens even when notify is
// false.
void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  if (on && registeredIn_) registeredIn_->NotifyToggleOn(this);
  if (notify && onValueChanged) onValueChanged(on);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

// An inactive toggle only stores the group, and OnEnable registers it later. One that joins while
// on switches the others off.
void Toggle::SetGroup(ToggleGroup* newGroup) {
  group = newGroup;
  if (registeredIn_) registeredIn_->Unregister(this);
  if (newGroup && isActiveAndEnabled()) {
    newGroup->Register(this);
    if (isOn_) newGroup->NotifyToggleOn(this);
  }
}

void Toggle::OnEnable() { SetGroup(group.get()); }

void Toggle::OnDisable() {
  if (registeredIn_) registeredIn_->Unregister(this);
}

void Toggle::OnDetached() { OnDisable(); }

void Toggle::OnPointerUp(const PointerEvent&, bool clicked) {
  if (!clicked) return;
  // Clicking the chosen toggle would leave the group with none on.
  if (isOn_ && registeredIn_ && !registeredIn_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::ApplyTint() {
  Selectable::ApplyTint();
  if (Graphic* check = graphic.get()) check->SetTint(Color(1.0f, 1.0f, 1.0f, isOn_ ? 1.0f : 0.0f));
}

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->isOn()) return t;
  return nullptr;
}

void ToggleGroup::EnsureValidState() {
  // Picks the earliest registered member, so it has an effect only once toggles have registered.
  if (!allowSwitchOff && !toggles_.empty() && !ActiveToggle()) toggles_.front()->SetIsOn(true);
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
  t->registeredIn_ = this;
}

void ToggleGroup::Unregister(Toggle* t) {
  toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
  // The check keeps a link that already points to another group.
  if (t->registeredIn_ == this) t->registeredIn_ = nullptr;
}

void ToggleGroup::OnDetached() {
  for (Toggle* t : toggles_) t->registeredIn_ = nullptr;
  toggles_.clear();
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  // Copy: handlers of the toggles switched off may change the group.
  std::vector<Toggle*> members = toggles_;
  for (Toggle* t : members)
    if (t != on && t->isOn()) t->SetIsOn(false);
}

}  // namespace ail::ui
