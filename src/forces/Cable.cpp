/*
 * Bends an arrester wire by moving two vertices of its mesh. OnSceneStart gives the wire a private
 * mesh and notes the rest positions, OnTriggerEnter picks the hook to follow, and OnFrame bends
 * towards it until the aircraft is no longer hooked. Without a suitable mesh, OnFrame does
 * nothing.
 */
#include "forces/Cable.h"

#include <algorithm>

#include "aircraft/Airplane.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/SharedMaterials.h"

namespace ail {

AIL_REGISTER_COMPONENT(Cable, Behaviour) {}

void Cable::OnSceneStart() {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh || renderer->mesh->vertexCount() < 4) {
    LogWarning("ground", "{}: an arrester wire needs a mesh of at least 4 vertices", gameObject().name);
    return;
  }
  // A mesh of its own: bending this wire leaves the deck's other wires alone.
  mesh_ = std::make_shared<Mesh>(*renderer->mesh);
  renderer->mesh = mesh_;
  if (!renderer->material) renderer->material = scenery::VertexColourMaterial(engine().assets());
  v1_pos = mesh_->positions[1];
  v3_pos = mesh_->positions[3];
  MeshBounds& bounds = mesh_->bounds;
  // A centre at -60 with a half-size of at least 60 covers local x from -120 to 0.
  bmax = {-kPull, bounds.center.y, bounds.center.z};
  bounds.center = bmax;
  bounds.extents.x = std::max(bounds.extents.x, kPull);
}

void Cable::OnTriggerEnter(Collider& other) {
  Airplane* plane = other.gameObject().GetComponentInParent<Airplane>();
  if (!plane) return;
  player = plane;
  if (!plane->Hook) {
    LogInfo("ground", "没有找到playerHook!");
    return;
  }
  target = plane->Hook;
}

void Cable::OnFrame() {
  GameObject* hook = target.get();
  if (!hook || !mesh_) return;
  target_pos = transform().InverseTransformPoint(hook->transform().position());
  Bend(target_pos);
  Airplane* plane = player.get();
  // Tested after the bend, so the release frame ends with the wire at rest.
  if (!plane || !plane->isHooked) {
    target = nullptr;
    Bend(glm::vec3(0.0f));
  }
}

// Offsets start from the stored rest positions, so repeated bends do not add up.
void Cable::Bend(const glm::vec3& by) {
  mesh_->positions[1] = v1_pos + by;
  mesh_->positions[3] = v3_pos + by;
  mesh_->MarkChanged();
}

}  // namespace ail
