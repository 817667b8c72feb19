/*
 * Passes SurvivalWaves to the component registry, the only type registered here.
 */
#include "survival/SurvivalComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "survival/SurvivalWaves.h"

namespace ail {

void RegisterSurvivalComponents() { RegisterComponent<SurvivalWaves>(); }

}  // namespace ail
