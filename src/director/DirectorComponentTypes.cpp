/*
 * Registers the mission director, its HUD and its outcome, so scene content can create these
 * components by type name.
 */
#include "director/DirectorComponentTypes.h"

#include "director/MissionDirector.h"
#include "director/MissionHud.h"
#include "director/MissionOutcome.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDirectorComponents() {
  RegisterComponent<MissionDirector>();
  RegisterComponent<MissionHud>();
  RegisterComponent<MissionOutcome>();
}

}  // namespace ail
