#include "devtools/DevtoolsComponentTypes.h"

#include "devtools/waverig/WaveCamera.h"
#include "devtools/waverig/WaveShip.h"
#include "devtools/waverig/WaveTest.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterDevtoolsComponents() {
  RegisterComponent<WaveCamera>();
  RegisterComponent<WaveShip>();
  RegisterComponent<WaveTest>();
}

}  // namespace ail
