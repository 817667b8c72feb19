/*
 * Registers the weapons components, one explicit call for each type. A new component needs its
 * header and its own call here, because the function does not discover types itself.
 */
#include "weapons/WeaponsComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "weapons/Bomb.h"
#include "weapons/Bullet.h"
#include "weapons/Damage.h"
#include "weapons/EffectTimer.h"
#include "weapons/Rocket.h"
#include "weapons/Target.h"
#include "weapons/Torpedo.h"

namespace ail {

void RegisterWeaponsComponents() {
  RegisterComponent<Bomb>();
  RegisterComponent<Bullet>();
  RegisterComponent<Damage>();
  RegisterComponent<EffectTimer>();
  RegisterComponent<Rocket>();
  RegisterComponent<Target>();
  RegisterComponent<Torpedo>();
}

}  // namespace ail
