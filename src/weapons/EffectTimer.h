#pragma once
// Removes its object `life` seconds after it was created: impact puffs and explosions that clear
// themselves away (effects whose spawner sets no removal of its own).
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

namespace ail {

class EffectTimer : public Behaviour {
  AIL_COMPONENT(EffectTimer)

 public:
  float life = 2;  // s

  void OnSceneStart() override;
};

}  // namespace ail
