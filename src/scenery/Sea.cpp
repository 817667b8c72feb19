#include "scenery/Sea.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/MeshRenderer.h"

namespace ail {

AIL_REGISTER_COMPONENT(Sea, Behaviour) {
  f.Add("scrollSpeed1", &Sea::scrollSpeed1);
  f.Add("scrollSpeed2", &Sea::scrollSpeed2);
}

void Sea::OnStep() {
  const float t = static_cast<float>(engine().time().fixedTime);
  offset1 = 0.1f * std::sin(0.5f * t);
  offset2 = 0.1f * std::cos(0.5f * t);
  // The surface may be drawn in pieces sharing one material: the first one found scrolls them all.
  if (auto* renderer = GetComponentInChildren<MeshRenderer>(); renderer && renderer->material)
    renderer->material->SetTextureOffset("_BumpMap", {offset1, offset2});
}

}  // namespace ail
