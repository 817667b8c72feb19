/*
 * Enters the two text components in the registry, one RegisterComponent call for each type.
 */
#include "text/TextComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "text/GameText.h"
#include "text/MenuText.h"

namespace ail {

void RegisterTextComponents() {
  RegisterComponent<GameText>();
  RegisterComponent<MenuText>();
}

}  // namespace ail
