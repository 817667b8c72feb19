/*
 * Advances two texture offsets by elapsed time and writes them to the material on the same object:
 * at speed 1, a 0.25 s frame takes 0.9 to 1.15, wrapped to 0.15.
 */
#include "scenery/UVscroll.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"

namespace ail {

AIL_REGISTER_COMPONENT(UVscroll, Behaviour) {
  f.Add("scrollSpeedU", &UVscroll::scrollSpeedU);
  f.Add("scrollSpeedV", &UVscroll::scrollSpeedV);
}

void UVscroll::OnFrame() {
  const float dt = time().deltaTime;
  offsetU += scrollSpeedU * dt;
  if (offsetU > 1) offsetU -= 1;
  offsetV += scrollSpeedV * dt;
  if (offsetV > 1) offsetV -= 1;
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->material)
    renderer->material->mainTexture.offset = {offsetU, offsetV};
}

}  // namespace ail
