#pragma once
// The sea's moving normal map: its "_BumpMap" circles slowly with the physics clock.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class Sea : public Behaviour {
  AIL_COMPONENT(Sea)

 public:
  float scrollSpeed1 = 1;
  float scrollSpeed2 = 1;  // kept with the scene data; the circle's speed is fixed
  float offset1 = 0, offset2 = 0;

  void OnStep() override;
};

}  // namespace ail
