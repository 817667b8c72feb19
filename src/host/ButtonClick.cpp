/*
 * Asks Constant for a scene state, either on a button click or when an object is created, enabled
 * or disabled. The state is a plain number in the content, cast to SceneState without a range
 * check.
 */
#include "host/ButtonClick.h"

#include "host/Constant.h"
#include "platform/core/Fields.h"
#include "platform/ui/Button.h"

namespace ail {

AIL_REGISTER_COMPONENT(ButtonClick, Behaviour) { f.Add("Num", &ButtonClick::Num); }

AIL_REGISTER_COMPONENT(ChangeSceneState, Behaviour) {
  f.Add("changeType", &ChangeSceneState::changeType);
  f.Add("sceneState", &ChangeSceneState::sceneState);
}

void ButtonClick::OnCreate() {
  // Num is read at the click, not here, so a later change counts. The handler holds `this` and
  // must not outlive the component.
  if (auto* button = GetComponent<ui::Button>()) button->onClick = [this] { OnClick(Num); };
}

void ButtonClick::OnClick(int num) { Constant::changeState(static_cast<SceneState>(num)); }

void ChangeSceneState::OnCreate() {
  // changeType is a set of bits, so one component can react to several of the three moments.
  if (changeType & change_type::kAwake) Constant::changeState(static_cast<SceneState>(sceneState));
}
void ChangeSceneState::OnEnable() {
  if (changeType & change_type::kEnable) Constant::changeState(static_cast<SceneState>(sceneState));
}
void ChangeSceneState::OnDisable() {
  if (changeType & change_type::kDisable) Constant::changeState(static_cast<SceneState>(sceneState));
}

}  // namespace ail
