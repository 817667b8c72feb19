/*
 * Registers the Cable and CopyPlane component types, with one call for each.
 */
#include "forces/ForcesComponentTypes.h"

#include "forces/Cable.h"
#include "forces/CopyPlane.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterForcesComponents() {
  RegisterComponent<Cable>();
  RegisterComponent<CopyPlane>();
}

}  // namespace ail
