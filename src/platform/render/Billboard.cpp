/*
 * Draws one quad at the object's position, turned by the view's axes each time it is collected,
 * after checking its bounding sphere against the layer's distance and the view.
 */
#include "platform/render/Billboard.h"

#include <glm/geometric.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(Billboard, RenderComponent) {
  f.Add("size", &Billboard::size);
  f.Add("color", &Billboard::color);
  f.Add("lockY", &Billboard::lockY);
  f.Add("material", &Billboard::material);
}

void Billboard::Collect(RenderQueue& queue) const {
  const CameraView& view = queue.view();
  const Transform& t = transform();
  const glm::vec3 p = t.position();
  const glm::vec3 s = t.lossyScale();
  const glm::vec2 half = size * 0.5f * glm::vec2(s.x, s.y);
  // Half the diagonal, which covers the quad however it is turned: a 2 by 2 quad gives 1.41.
  const float radius = glm::length(half);
  const float distance = glm::length(p - view.position);
  if (!LayerVisible(queue, distance - radius) || !view.SphereVisible(p, radius)) {
    queue.NoteCulled();
    return;
  }
  glm::vec3 right = view.right, up = view.up;
  if (lockY) {
    up = glm::vec3(0, 1, 0);
    const glm::vec3 flat(view.forward.x, 0.0f, view.forward.z);
    // Level and at right angles to the view: forward (0,0,1) gives (1,0,0). Looking straight up or
    // down leaves nothing to normalize, so the camera's own right is used.
    right = glm::dot(flat, flat) > 1e-8f ? glm::normalize(glm::vec3(flat.z, 0.0f, -flat.x)) : view.right;
  }
  const glm::vec3 r = right * half.x, u = up * half.y;
  queue.BeginDynamic(material ? *material : *EffectMaterials::AlphaDot(), distance);
  queue.AddQuad(p - r - u, p + r - u, p + r + u, p - r + u, color);
  queue.EndDynamic();
}

}  // namespace ail
