#include "scenery/SceneryComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "scenery/Cloud.h"
#include "scenery/ProceduralModel.h"
#include "scenery/Rotate.h"
#include "scenery/Scatter.h"
#include "scenery/Sea.h"
#include "scenery/Sky.h"
#include "scenery/Terrain.h"
#include "scenery/Theatre.h"

namespace ail {

void RegisterSceneryComponents() {
  RegisterComponent<Cloud>();
  RegisterComponent<ProceduralModel>();
  RegisterComponent<Rotate>();
  RegisterComponent<Scatter>();
  RegisterComponent<Sea>();
  RegisterComponent<Sky>();
  RegisterComponent<Terrain>();
  RegisterComponent<Theatre>();
}

}  // namespace ail
