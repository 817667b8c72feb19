#pragma once
// Small scene helpers that tell the publisher bridge about the player's way through the screens:
// ButtonClick sends a scene state when its button is clicked; ChangeSceneState sends one when its
// object is enabled, created or disabled, as its `changeType` bits say.
#include "host/SceneState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class ButtonClick : public Behaviour {
  AIL_COMPONENT(ButtonClick)

 public:
  int Num = 0;  // the scene state sent on a click
  void OnCreate() override;
  void OnClick(int num);
};

// Bits of ChangeSceneState::changeType.
namespace change_type {
inline constexpr int kEnable = 1, kAwake = 2, kDisable = 4;
}

class ChangeSceneState : public Behaviour {
  AIL_COMPONENT(ChangeSceneState)

 public:
  int changeType = 0;  // change_type:: bits
  int sceneState = 0;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ail
