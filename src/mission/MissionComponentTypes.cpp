/*
 * Passes this layer's component types to the registry one by one; a new mission component needs
 * its include and its own line here to join them.
 */
#include "mission/MissionComponentTypes.h"

#include "mission/FingerMove.h"
#include "mission/GameControl.h"
#include "mission/Mission.h"
#include "mission/NumberDisplay.h"
#include "mission/TouchStick.h"
#include "mission/VRCam.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterMissionComponents() {
  RegisterComponent<FingerMove>();
  RegisterComponent<GameControl>();
  RegisterComponent<Mission>();
  RegisterComponent<NumberDisplay>();
  RegisterComponent<TouchStick>();
  RegisterComponent<VRCam>();
}

}  // namespace ail
