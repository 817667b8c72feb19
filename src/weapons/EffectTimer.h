#pragma once
// Ends its object `life` seconds after it appears (EndEffect): impact puffs and explosions that
// clear themselves away. The count starts when the object becomes active, so a copy that the
// effect pool brings back lasts as long as a new one; on an object activated again without leaving
// the scene, the first end asked for stands.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class EffectTimer : public Behaviour {
  AIL_COMPONENT(EffectTimer)

 public:
  float life = 2;  // s

  void OnEnable() override;
};

}  // namespace ail
