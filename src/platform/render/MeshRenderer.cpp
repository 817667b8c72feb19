/*
 * Turns a mesh and its object's pose into at most one draw per camera. Collect builds the model
 * matrix, derives a bounding sphere and world box from it, and tests these against the layer's
 * cull distance and the view before queueing. InstanceMaterial swaps the shared material for a
 * private copy, which later Collect calls then draw with.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(MeshRenderer, RenderComponent) {
  f.Add("mesh", &MeshRenderer::mesh);
  f.Add("material", &MeshRenderer::material);
  f.Add("castShadows", &MeshRenderer::castShadows);
  f.Add("decalLayer", &MeshRenderer::decalLayer);
  f.Add("farMesh", &MeshRenderer::farMesh);
  f.Add("farDistance", &MeshRenderer::farDistance, FieldRange{0, 1e6});
}

Material& MeshRenderer::InstanceMaterial() {
  if (!ownMaterial_) {
    material = material ? std::make_shared<Material>(*material) : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material;
}

void MeshRenderer::Collect(RenderQueue& queue) const {
  if (!mesh || !material || mesh->indices.empty()) return;
  const Transform& t = transform();
  const glm::vec3 scale = t.lossyScale();
  const glm::mat4 model =
      glm::scale(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()), scale);
  const glm::vec3 centre = glm::vec3(model * glm::vec4(mesh->bounds.center, 1.0f));
  // Half the scaled box's diagonal, so it holds at any rotation; abs keeps mirrored scales
  // positive. Extents (3, 4, 0) at scale 2 give 10.
  const float radius = glm::length(mesh->bounds.extents * glm::abs(scale));
  const CameraView& view = queue.view();
  const glm::vec3 toCentre = centre - view.position;
  const float distance = view.camera->layerCullSpherical ? glm::length(toCentre) : glm::dot(toCentre, view.forward);
  // The world box round the turned bounds: each world axis gathers the extents along it.
  const glm::mat3 turn(model);
  // Extents (5, 1, 1) turned 90° about y become (1, 1, 5).
  const glm::vec3 halfSize =
      glm::mat3(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2])) * mesh->bounds.extents;
  // Clamped because the camera may be inside the sphere, or the centre behind it.
  if (!LayerVisible(queue, std::max(distance - radius, 0.0f)) || !view.SphereVisible(centre, radius) ||
      !view.BoxVisible(centre, halfSize)) {
    queue.NoteCulled();
    return;
  }
  const float centreDistance = glm::length(toCentre);
  const Mesh& drawn = farMesh && !farMesh->indices.empty() && centreDistance > farDistance ? *farMesh : *mesh;
  // The reach uses the sphere for distances: centre at 100, radius 10 gives 90 to 110.
  if (backdrop) queue.AddBackdrop(drawn, *material, model);
  else queue.AddMesh(drawn, *material, model, centreDistance, std::max(decalLayer, 0),
                     {std::max(centreDistance - radius, 0.0f), centreDistance + radius, centre.y - halfSize.y,
                      centre.y + halfSize.y});
}

}  // namespace ail
