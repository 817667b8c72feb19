#include "platform/input/QuitOnBack.h"

#include "platform/core/Fields.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"

namespace ail {

AIL_REGISTER_COMPONENT(QuitOnBack, Behaviour) {}

// Read in the frame hook: a key's edges are seen by every frame, but not by every step.
void QuitOnBack::OnFrame() {
  if (Input::GetKeyUp(KeyCode::Escape)) device().Quit();
}

}  // namespace ail
