/*
 * Lets all physics layers collide with each other, once, from the first instance created; later
 * instances find that one and remove themselves.
 */
#include "host/LayerController.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace ail {

AIL_REGISTER_COMPONENT(LayerController, Behaviour) {}

void LayerController::OnCreate() {
  std::vector<LayerController*> controllers;
  engine().FindObjectsOfType(controllers);
  for (LayerController* other : controllers) {
    // The list may include this object, but its own live_ is still false, so it cannot match
    // itself.
    if (other->live_) {
      engine().Destroy(&gameObject());
      return;
    }
  }
  live_ = true;
  gameObject().SetKeepOnLoad(true);
  auto* physics = engine().system<PhysicsWorld>();
  if (!physics) {
    LogWarning("host", "no physics world: the layer set-up is skipped");
    return;
  }
  // Starting b at a visits each unordered pair once, a layer with itself included: (0,1) but not
  // (1,0).
  for (int a = 0; a < GameObject::kLayerCount; ++a)
    for (int b = a; b < GameObject::kLayerCount; ++b) physics->IgnoreLayerCollision(a, b, false);
}

}  // namespace ail
