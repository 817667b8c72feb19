/*
 * Registers the host bridge's component types in one call; a new type needs its line here for
 * content files to find it.
 */
#include "host/HostComponentTypes.h"

#include "host/ButtonClick.h"
#include "host/JSInterface.h"
#include "host/LayerController.h"
#include "host/Splash.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterHostComponents() {
  RegisterComponent<JSInterface>();
  RegisterComponent<LayerController>();
  RegisterComponent<Splash>();
  RegisterComponent<ButtonClick>();
  RegisterComponent<ChangeSceneState>();
}

}  // namespace ail
