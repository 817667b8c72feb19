/*
 * Registers the scenery's component types one by one through the RegisterComponent template, which
 * takes the class itself, hence the header of each type among the includes.
 */
#include "scenery/SceneryComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "scenery/Cloud.h"
#include "scenery/CloudPlane.h"
#include "scenery/Glow.h"
#include "scenery/Harbour.h"
#include "scenery/MissionPics.h"
#include "scenery/ObjectTransform.h"
#include "scenery/ParticleSound.h"
#include "scenery/ProceduralModel.h"
#include "scenery/RadioImage.h"
#include "scenery/RandomImage.h"
#include "scenery/Ripple.h"
#include "scenery/Road.h"
#include "scenery/Rotate.h"
#include "scenery/Scatter.h"
#include "scenery/Sea.h"
#include "scenery/Sky.h"
#include "scenery/Terrain.h"
#include "scenery/Theatre.h"
#include "scenery/Trees.h"
#include "scenery/UVscroll.h"

namespace ail {

// A new scenery component needs its header above and its own line here; without that line, content
// files cannot find it by name. Helpers that are not components, such as SeaCover, do not belong
// in the list.
void RegisterSceneryComponents() {
  RegisterComponent<Cloud>();
  RegisterComponent<CloudPlane>();
  RegisterComponent<Glow>();
  RegisterComponent<Harbour>();
  RegisterComponent<MissionPics>();
  RegisterComponent<ObjectTransform>();
  RegisterComponent<ParticleSound>();
  RegisterComponent<ProceduralModel>();
  RegisterComponent<RadioImage>();
  RegisterComponent<RandomImage>();
  RegisterComponent<Ripple>();
  RegisterComponent<Road>();
  RegisterComponent<Rotate>();
  RegisterComponent<Scatter>();
  RegisterComponent<Sea>();
  RegisterComponent<Sky>();
  RegisterComponent<Terrain>();
  RegisterComponent<Theatre>();
  RegisterComponent<Trees>();
  RegisterComponent<UVscroll>();
}

}  // namespace ail
