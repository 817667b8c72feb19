/*
 * Registers the developer tools' component types one by one; a new tool needs both its include and
 * its own line here, as nothing is found automatically.
 */
#include "devtools/DevtoolsComponentTypes.h"

#include "devtools/texttools/MissionToText.h"
#include "devtools/texttools/TranslateToMenu.h"
#include "devtools/waverig/WaveCamera.h"
#include "devtools/waverig/WaveShip.h"
#include "devtools/waverig/WaveTest.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDevtoolsComponents() {
  RegisterComponent<MissionToText>();
  RegisterComponent<TranslateToMenu>();
  RegisterComponent<WaveCamera>();
  RegisterComponent<WaveShip>();
  RegisterComponent<WaveTest>();
}

}  // namespace ail
