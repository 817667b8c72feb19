/*
 * Registers the input components, which here means the QuitOnBack type alone.
 */
#include "platform/input/InputComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "platform/input/QuitOnBack.h"

namespace ail {

void RegisterInputComponents() { RegisterComponent<QuitOnBack>(); }

}  // namespace ail
