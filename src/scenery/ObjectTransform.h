#pragma once
// A moving prop: each physics step it moves to the player's aircraft (`linkPlayer`), or by `mov`
// metres.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class GameControl;

class ObjectTransform : public Behaviour {
  AIL_COMPONENT(ObjectTransform)

 public:
  Ref<GameControl> GCtrl;  // found at start
  bool linkPlayer = false;
  glm::vec3 mov{0.0f};  // m per step
  glm::vec3 rot{0.0f};  // kept with the scene data

  void OnSceneStart() override;
  void OnStep() override;
};

}  // namespace ail
