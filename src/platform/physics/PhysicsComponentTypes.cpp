/*
 * Registers the physics component types with the engine, one call per type and with no other
 * state. Collider, the base of MeshCollider, has its own entry too. A new physics component is
 * registered here only once its line is added.
 */
#include "platform/physics/PhysicsComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TerrainCollider.h"
#include "platform/physics/WheelCollider.h"

namespace ail {

void RegisterPhysicsComponents() {
  RegisterComponent<BoxCollider>();
  RegisterComponent<CapsuleCollider>();
  RegisterComponent<Collider>();
  RegisterComponent<MeshCollider>();
  RegisterComponent<Rigidbody>();
  RegisterComponent<SphereCollider>();
  RegisterComponent<TerrainCollider>();
  RegisterComponent<WheelCollider>();
}

}  // namespace ail
