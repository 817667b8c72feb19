/*
 * Keeps a component listed with the RenderSystem exactly while its object is active, and holds the
 * layer and distance test that subclasses can use while collecting. Without a RenderSystem in the
 * engine, both hooks do nothing.
 */
#include "platform/render/RenderComponent.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(RenderComponent, Component) { f.Add("enabled", &RenderComponent::enabled); }

void RenderComponent::OnActiveChanged(bool active) {
  if (auto* rs = engine().system<RenderSystem>()) {
    if (active) rs->Register(this);
    else rs->Unregister(this);
  }
}

// The system's list holds bare pointers, so the entry must go here too; removing one that is
// already gone does nothing.
void RenderComponent::OnDetached() {
  if (auto* rs = engine().system<RenderSystem>()) rs->Unregister(this);
}

bool RenderComponent::LayerVisible(const RenderQueue& queue, float distance) const {
  const Camera& camera = *queue.view().camera;
  const int layer = gameObject().layer();
  if ((camera.cullingMask & (1 << layer)) == 0) return false;
  return distance <= camera.CullDistance(layer);
}

}  // namespace ail
