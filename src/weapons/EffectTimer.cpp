#include "weapons/EffectTimer.h"

#include "platform/core/Engine.h"

namespace ail {

AIL_REGISTER_COMPONENT(EffectTimer, Behaviour) { f.Add("life", &EffectTimer::life); }

void EffectTimer::OnSceneStart() { engine().Destroy(&gameObject(), life); }

}  // namespace ail
