#include "director/DirectorComponentTypes.h"

#include "director/MissionDirector.h"
#include "director/MissionHud.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDirectorComponents() {
  RegisterComponent<MissionDirector>();
  RegisterComponent<MissionHud>();
}

}  // namespace ail
