/*
 * Puts the modules' separate registration functions behind one call, so that callers need not
 * include the component headers of each module. A new module has to be added in two places here,
 * as an include and as a call; otherwise this call leaves its types out of the registry that
 * templates are resolved against.
 */
#include "app/AllComponents.h"

#include "aircraft/AircraftComponentTypes.h"
#include "camera/CameraComponentTypes.h"
#include "devtools/DevtoolsComponentTypes.h"
#include "director/DirectorComponentTypes.h"
#include "forces/ForcesComponentTypes.h"
#include "ground/GroundComponentTypes.h"
#include "host/HostComponentTypes.h"
#include "menu/MenuComponentTypes.h"
#include "mission/MissionComponentTypes.h"
#include "platform/audio/AudioComponentTypes.h"
#include "platform/input/InputComponentTypes.h"
#include "platform/physics/PhysicsComponentTypes.h"
#include "platform/render/RenderComponentTypes.h"
#include "platform/ui/UiComponentTypes.h"
#include "scenery/SceneryComponentTypes.h"
#include "survival/SurvivalComponentTypes.h"
#include "text/TextComponentTypes.h"
#include "weapons/WeaponsComponentTypes.h"

namespace ail {

// There is no guard here against a second call, so each function called below has to tolerate
// being repeated itself.
void RegisterAllComponents() {
  RegisterPhysicsComponents();
  RegisterRenderComponents();
  RegisterUiComponents();
  RegisterAudioComponents();
  RegisterInputComponents();
  RegisterHostComponents();
  RegisterTextComponents();
  RegisterMissionComponents();
  RegisterWeaponsComponents();
  RegisterGroundComponents();
  RegisterSceneryComponents();
  RegisterAircraftComponents();
  RegisterForcesComponents();
  RegisterCameraComponents();
  RegisterSurvivalComponents();
  RegisterDirectorComponents();
  RegisterMenuComponents();
  RegisterDevtoolsComponents();
}

}  // namespace ail
