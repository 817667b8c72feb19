#include "text/TextComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "text/GameText.h"

namespace ail {

void RegisterTextComponents() {
  RegisterComponent<GameText>();
}

}  // namespace ail
