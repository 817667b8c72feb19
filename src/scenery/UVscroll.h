#pragma once
// Slides its material's main texture: each frame each offset moves by its speed × frame time and
// wraps back by 1 past 1 (wakes, flowing water, moving surfaces).
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class UVscroll : public Behaviour {
  AIL_COMPONENT(UVscroll)

 public:
  float scrollSpeedU = 1, scrollSpeedV = 1;  // per second
  float offsetU = 0, offsetV = 0;

  void OnFrame() override;
};

}  // namespace ail
