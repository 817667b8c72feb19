#include "host/HostComponentTypes.h"

#include "host/JSInterface.h"
#include "host/LayerController.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterHostComponents() {
  RegisterComponent<JSInterface>();
  RegisterComponent<LayerController>();
}

}  // namespace ail
