/*
 * Keeps a ring of aged positions and turns it into a camera-facing ribbon. Advance ages the
 * points, drops expired ones from the old end and may add one new point; Collect reads the ring
 * without changing it and queues a quad per stored point, starting from the object's present
 * position.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(TrailRenderer, RenderComponent) {
  f.Add("time", &TrailRenderer::time);
  f.Add("startWidth", &TrailRenderer::startWidth);
  f.Add("endWidth", &TrailRenderer::endWidth);
  f.Add("startColor", &TrailRenderer::startColor);
  f.Add("endColor", &TrailRenderer::endColor);
  f.Add("minVertexDistance", &TrailRenderer::minVertexDistance);
  f.Add("emitting", &TrailRenderer::emitting);
  f.Add("material", &TrailRenderer::material);
}

void TrailRenderer::Advance(float dt) {
  // Ageing comes before adding, so a new point starts at age 0. The points age together, so the
  // oldest is the last in the ring, and trimming from that end is enough.
  for (int i = 0; i < count_; ++i) points_[static_cast<size_t>((head_ - i + kMaxPoints) % kMaxPoints)].age += dt;
  while (count_ > 0 && At(count_ - 1).age > time) --count_;
  if (!emitting) return;
  const glm::vec3 p = transform().position();
  if (count_ > 0 && glm::length(p - At(0).position) < minVertexDistance) return;
  // When the ring is full this slot holds the oldest point, which is overwritten while the count
  // stays at kMaxPoints.
  head_ = (head_ + 1) % kMaxPoints;
  points_[static_cast<size_t>(head_)] = {p, 0.0f};
  count_ = std::min(count_ + 1, kMaxPoints);
}

void TrailRenderer::Collect(RenderQueue& queue) const {
  if (count_ < 1 || time <= 0.0f) return;
  const CameraView& view = queue.view();
  // The live end follows the object between added points.
  const glm::vec3 now = transform().position();
  // Index -1 stands for the object itself, at age 0.
  auto pointAt = [&](int i) { return i < 0 ? now : At(i).position; };
  auto ageAt = [&](int i) { return i < 0 ? 0.0f : At(i).age; };
  glm::vec3 lo = now, hi = now;
  for (int i = 0; i < count_; ++i) {
    lo = glm::min(lo, At(i).position);
    hi = glm::max(hi, At(i).position);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  const float radius = glm::length(hi - lo) * 0.5f + startWidth;
  const float distance = glm::length(centre - view.position);
  if (!LayerVisible(queue, distance - radius) || !view.SphereVisible(centre, radius)) {
    queue.NoteCulled();
    return;
  }
  auto edge = [&](int i, int towards, glm::vec3& left, glm::vec3& right, glm::vec4& colour) {
    const glm::vec3 p = pointAt(i);
    glm::vec3 along = pointAt(towards) - p;
    // Both ends of a segment must measure their direction from newer to older; otherwise left and
    // right would swap at one end and the quad would cross itself.
    if (i > towards) along = -along;
    glm::vec3 side = glm::cross(along, p - view.position);
    // A segment of no length, or one seen end-on, gives no usable cross product.
    side = glm::dot(side, side) > 1e-10f ? glm::normalize(side) : view.up;
    // With the default widths and time 2, a point aged 0.5 has t = 0.25 and half width 0.225.
    const float t = std::clamp(ageAt(i) / time, 0.0f, 1.0f);
    const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
    left = p - side * half;
    right = p + side * half;
    colour = startColor + (endColor - startColor) * t;
  };
  queue.BeginDynamic(material ? *material : *EffectMaterials::AlphaDot(), distance);
  // Three stored points give the pairs (-1,0), (0,1) and (1,2).
  for (int i = -1; i + 1 < count_; ++i) {
    glm::vec3 l0, r0, l1, r1;
    glm::vec4 c0, c1;
    edge(i, i + 1, l0, r0, c0);
    edge(i + 1, i, l1, r1, c1);
    // v across the ribbon, so the soft dot texture gives soft edges along its length.
    queue.AddQuad(DynamicVertex{l0, c0, {0.5f, 0}}, DynamicVertex{r0, c0, {0.5f, 1}},
                  DynamicVertex{r1, c1, {0.5f, 1}}, DynamicVertex{l1, c1, {0.5f, 0}});
  }
  queue.EndDynamic();
}

}  // namespace ail
