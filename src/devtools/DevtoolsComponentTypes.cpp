#include "devtools/DevtoolsComponentTypes.h"

#include "platform/core/ComponentDecl.h"

namespace ail {

// The developer tools have no scene components of their own at present (the test field flies
// with the mission camera); their types join here when they do.
void RegisterDevtoolsComponents() {}

}  // namespace ail
