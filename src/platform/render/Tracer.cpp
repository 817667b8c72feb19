/*
 * Draws a moving object's streak as one camera-facing quad. Activation records the starting point,
 * and Collect then works from the transform: it limits the tail to the distance flown, cuts the
 * streak at the near limit, culls it by a bounding sphere and queues two pairs of corners. Collect
 * changes no member, so the streak depends on the current pose and the recorded origin alone.
 */
#include "platform/render/Tracer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/RenderQueue.h"

namespace ail {

AIL_REGISTER_COMPONENT(Tracer, RenderComponent) {
  f.Add("length", &Tracer::length);
  f.Add("width", &Tracer::width);
  f.Add("color", &Tracer::color);
  f.Add("nearLimit", &Tracer::nearLimit);
  f.Add("minPixels", &Tracer::minPixels);
  f.Add("maxPixels", &Tracer::maxPixels, FieldRange{0, 1000});
  f.Add("material", &Tracer::material);
}

void Tracer::OnActiveChanged(bool active) {
  // Taken before the base class is told, and again at each activation, so a reused object does not
  // stretch its tail back to an earlier flight.
  if (active) origin_ = transform().position();
  RenderComponent::OnActiveChanged(active);
}

void Tracer::Collect(RenderQueue& queue) const {
  const CameraView& view = queue.view();
  const Camera& camera = *view.camera;
  const glm::vec3 axis = transform().forward();
  glm::vec3 head = transform().position();
  const float flown = std::max(glm::dot(head - origin_, axis), 0.0f);
  glm::vec3 tail = head - axis * std::min(length, flown);
  if (flown <= 0.0f || width <= 0.0f) return;

  // Cut away what lies nearer than nearLimit (depth along the view axis).
  float headDepth = glm::dot(head - view.position, view.forward);
  float tailDepth = glm::dot(tail - view.position, view.forward);
  if (headDepth < nearLimit && tailDepth < nearLimit) return;
  if (headDepth < nearLimit || tailDepth < nearLimit) {
    // One end lies on each side of the limit, so the divisor cannot be zero. With head depth 10,
    // tail depth -10 and limit 4 the fraction is 6/20 = 0.3, and the cut has depth 4.
    const glm::vec3 cut = head + (tail - head) * ((headDepth - nearLimit) / (headDepth - tailDepth));
    (headDepth < nearLimit ? head : tail) = cut;
    (headDepth < nearLimit ? headDepth : tailDepth) = nearLimit;
  }

  const glm::vec3 centre = (head + tail) * 0.5f;
  const float radius = glm::length(head - tail) * 0.5f + width;
  const float distance = glm::length(centre - view.position);
  if (!LayerVisible(queue, distance - radius) || !view.SphereVisible(centre, radius)) {
    queue.NoteCulled();
    return;
  }

  // Metres per pixel at one metre of depth.
  const float pixel = 2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f) / static_cast<float>(std::max(camera.pixelHeight, 1));
  auto corners = [&](const glm::vec3& at, float depth, DynamicVertex& left, DynamicVertex& right, float v) {
    // The upper bound is raised to at least minPixels because std::clamp needs ordered bounds.
    // With 0.001 m per pixel at 1 m, a 0.35 m streak 1000 m away is drawn 1.5 m wide and its alpha
    // is scaled by 0.23.
    const float drawn = std::clamp(width, minPixels * pixel * depth, std::max(maxPixels, minPixels) * pixel * depth);
    glm::vec3 side = glm::cross(axis, at - view.position);  // across the streak, facing the camera
    const float sideLength = glm::length(side);
    side = sideLength > 1e-6f ? side / sideLength : view.right;  // seen end-on: any way across
    glm::vec4 c = color;
    c.a *= std::min(1.0f, width / drawn);
    left = {at - side * (0.5f * drawn), c, {0.0f, v}};
    right = {at + side * (0.5f * drawn), c, {1.0f, v}};
  };
  DynamicVertex tailLeft, tailRight, headLeft, headRight;
  corners(tail, tailDepth, tailLeft, tailRight, 1.0f);
  corners(head, headDepth, headLeft, headRight, 0.0f);
  queue.BeginDynamic(material ? *material : *EffectMaterials::AdditiveDot(), distance);
  queue.AddQuad(tailLeft, tailRight, headRight, headLeft);
  queue.EndDynamic();
}

}  // namespace ail
