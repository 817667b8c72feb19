#include "ground/GroundComponentTypes.h"

#include "ground/AntiAir.h"
#include "ground/AntiAirFlak.h"
#include "ground/TurretTest.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterGroundComponents() {
  RegisterComponent<AntiAir>();
  RegisterComponent<AntiAirFlak>();
  RegisterComponent<TurretTest>();
}

}  // namespace ail
