/*
 * Draws a dark quad lying in the object's own ground plane, sized by its scale and culled by its
 * bounding sphere.
 */
#include "platform/render/BlobShadow.h"

#include <glm/geometric.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(BlobShadow, RenderComponent) {
  f.Add("size", &BlobShadow::size);
  f.Add("opacity", &BlobShadow::opacity);
  f.Add("lift", &BlobShadow::lift);
}

void BlobShadow::Collect(RenderQueue& queue) const {
  // An invisible shadow leaves here and isn't counted as culled.
  if (opacity <= 0.0f) return;
  const Transform& t = transform();
  const glm::vec3 s = t.lossyScale();
  const glm::vec3 up = t.up();
  // Raised along the object's up axis, since a quad in the same plane as the ground would flicker
  // against it.
  const glm::vec3 p = t.position() + up * lift;
  const glm::vec3 r = t.right() * (size.x * 0.5f * s.x), f = t.forward() * (size.y * 0.5f * s.z);
  // size.y runs along forward and so takes the z scale. The two half edges are at right angles, so
  // their sum is half the diagonal: 1 and 2 give 2.24.
  const float radius = glm::length(r + f);
  const CameraView& view = queue.view();
  const float distance = glm::length(p - view.position);
  if (!LayerVisible(queue, distance - radius) || !view.SphereVisible(p, radius)) {
    queue.NoteCulled();
    return;
  }
  const glm::vec4 colour(0.0f, 0.0f, 0.0f, opacity);
  queue.BeginDynamic(*EffectMaterials::Shadow(), distance);
  // Counter-clockwise seen from above (local +y), the side the camera normally sees.
  queue.AddQuad(p - r - f, p - r + f, p + r + f, p + r - f, colour);
  queue.EndDynamic();
}

}  // namespace ail
