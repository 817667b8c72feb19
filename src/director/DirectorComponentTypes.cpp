#include "director/DirectorComponentTypes.h"

#include "director/MissionDirector.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDirectorComponents() { RegisterComponent<MissionDirector>(); }

}  // namespace ail
