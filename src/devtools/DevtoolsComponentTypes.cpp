#include "devtools/DevtoolsComponentTypes.h"

#include "devtools/fly/ChaseCamera.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDevtoolsComponents() {
  RegisterComponent<ChaseCamera>();
}

}  // namespace ail
