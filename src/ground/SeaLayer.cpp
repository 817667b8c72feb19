/*
 * Moves an object tree's colliders to the hull layer and switches off that layer's collisions with
 * the water.
 */
#include "ground/SeaLayer.h"

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ail {

namespace {
// Objects without a collider keep their layer, but the walk still goes on to their children.
void PutCollidersOnHullLayer(GameObject& object) {
  if (object.GetComponent<Collider>()) object.SetLayer(layer::kHull);
  for (Transform* child : object.transform().children()) PutCollidersOnHullLayer(child->gameObject());
}
}  // namespace

void StandOnHullLayer(GameObject& object) {
  // The root changes layer even when it has no collider itself.
  object.SetLayer(layer::kHull);
  PutCollidersOnHullLayer(object);
  if (PhysicsWorld* world = object.engine().system<PhysicsWorld>())
    world->IgnoreLayerCollision(layer::kHull, layer::kWater);
}

}  // namespace ail
