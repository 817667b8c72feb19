/*
 * Asks EndEffect to end its own object whenever it is enabled, passing life as the delay.
 */
#include "weapons/EffectTimer.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "weapons/DamageEffects.h"

namespace ail {

AIL_REGISTER_COMPONENT(EffectTimer, Behaviour) { f.Add("life", &EffectTimer::life); }

void EffectTimer::OnEnable() { EndEffect(engine(), &gameObject(), life); }

}  // namespace ail
