#include "scenery/SceneryComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "scenery/ProceduralModel.h"
#include "scenery/Rotate.h"

namespace ail {

void RegisterSceneryComponents() {
  RegisterComponent<ProceduralModel>();
  RegisterComponent<Rotate>();
}

}  // namespace ail
