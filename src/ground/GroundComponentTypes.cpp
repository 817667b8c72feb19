#include "ground/GroundComponentTypes.h"

#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterGroundComponents() {}

}  // namespace ail
