/*
 * Registers the aircraft component types through explicit calls, so a new one needs its own line
 * here before content files can name it.
 */
#include "aircraft/AircraftComponentTypes.h"

#include "aircraft/Airplane.h"
#include "aircraft/PartAnimator.h"
#include "aircraft/PlaneShadow.h"
#include "aircraft/Propeller.h"
#include "aircraft/Xwing.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterAircraftComponents() {
  RegisterComponent<Airplane>();
  RegisterComponent<Xwing>();
  RegisterComponent<PartAnimator>();
  RegisterComponent<PlaneShadow>();
  RegisterComponent<Propeller>();
}

}  // namespace ail
