/*
 * Moves a content rect inside its viewport from drags, inertia and a spring. OnDrag and
 * UpdateMotion each propose a content position, use CalculateOffset to learn how far it lies out
 * of bounds, and pass the corrected result to SetContentPosition, which writes it and shifts the
 * cached layout. During a drag UpdateMotion also measures the content's speed from its movement
 * since the previous call, so it has to run every frame, and that speed is what carries the
 * content on after release.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(ScrollRect, ail::Behaviour) {
  f.Add("content", &ScrollRect::content);
  f.Add("horizontal", &ScrollRect::horizontal);
  f.Add("vertical", &ScrollRect::vertical);
  f.Add("movementType", &ScrollRect::movementType);
  f.Add("elasticity", &ScrollRect::elasticity);
  f.Add("inertia", &ScrollRect::inertia);
  f.Add("decelerationRate", &ScrollRect::decelerationRate);
  f.Add("clip", &ScrollRect::clip);
}

namespace {

// How far an over-pulled content follows the finger: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result approaches viewSize but does not reach it. With a view of 100, a pull of 100 gives
  // (1 - 1 / 1.55) * 100, about 35.5, and a pull of 200 about 52.4.
  return (1.0f - 1.0f / (std::abs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` reaching it in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // Keeps omega finite when elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x); at x = 1 it gives 0.368. It stays between 0 and 1 for any positive step,
  // so a long frame cannot make the spring blow up.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // True when the step lands on or beyond the target, seen from the side it started on; it then
  // rests there with no speed left.
  if ((target - current > 0.0f) == (out > target)) {  // overshoot
    out = target;
    velocity = 0.0f;
  }
  return out;
}

}  // namespace

bool ScrollRect::GetBounds(Bounds& view, Bounds& bounds) const {
  const RectTransform* viewport = GetComponent<RectTransform>();
  const RectTransform* c = content.get();
  // On failure neither output is written.
  if (!viewport || !c) return false;
  view.min = viewport->rect().min;
  view.max = viewport->rect().max();
  // Starts inside out, so the first corner replaces both limits.
  bounds.min = glm::vec2(std::numeric_limits<float>::max());
  bounds.max = glm::vec2(std::numeric_limits<float>::lowest());
  // Uses all four corners because under a rotation any of them can be the outermost.
  for (glm::vec2 corner : {c->rect().min, c->rect().max(), glm::vec2(c->rect().min.x, c->rect().max().y),
                           glm::vec2(c->rect().max().x, c->rect().min.y)}) {
    const glm::vec2 p = viewport->CanvasToLocal(glm::vec2(c->localToCanvas() * glm::vec3(corner, 1.0f)));
    bounds.min = glm::min(bounds.min, p);
    bounds.max = glm::max(bounds.max, p);
  }
  return true;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  Bounds view, b;
  // A zero offset means in bounds, so Unrestricted content is neither corrected nor sprung back.
  if (movementType == MovementType::Unrestricted || !GetBounds(view, b)) return glm::vec2(0.0f);
  glm::vec2 offset(0.0f);
  const bool axes[2] = {horizontal, vertical};
  const glm::vec2 pivot = content.get()->pivot;
  for (int i = 0; i < 2; ++i) {
    if (!axes[i]) continue;
    float lo = b.min[i] + delta[i], hi = b.max[i] + delta[i];
    // Content smaller than the view: it may rest anywhere its pivot allows, as if it filled the view.
    const float slack = view.size()[i] - (hi - lo);
    // Padding makes the span exactly as long as the view, which leaves one resting place. For a
    // view of 0..100 and content at 10..50, pivot 0.5 widens it to -20..80 and the offset of 20
    // centres it at 30..70; pivot 0 widens it to 10..110 and the offset of -10 puts it at the low
    // edge.
    if (slack > 0.0f) {
      lo -= slack * pivot[i];
      hi += slack * (1.0f - pivot[i]);
    }
    // The span is now at least as long as the view, so there cannot be a gap at both ends.
    if (lo > view.min[i]) offset[i] = view.min[i] - lo;
    else if (hi < view.max[i]) offset[i] = view.max[i] - hi;
  }
  return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  // A disabled axis keeps its coordinate whatever the caller asks for.
  if (!horizontal) p.x = c->anchoredPosition.x;
  if (!vertical) p.y = c->anchoredPosition.y;
  // Keep the cached layout in step so later bounds this frame see the move.
  const glm::vec2 delta = p - c->anchoredPosition;
  c->anchoredPosition = p;
  // The zero third component converts delta as a direction, leaving out the viewport's
  // translation.
  if (const RectTransform* viewport = GetComponent<RectTransform>())
    c->MoveLayout(glm::vec2(viewport->localToCanvas() * glm::vec3(delta, 0.0f)));
}

glm::vec2 ScrollRect::normalizedPosition() const {
  Bounds view, b;
  glm::vec2 out(0.0f);
  if (!GetBounds(view, b)) return out;
  for (int i = 0; i < 2; ++i) {
    const float range = b.size()[i] - view.size()[i];
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (range <= 0.0f) out[i] = view.min[i] > b.min[i] ? 1.0f : 0.0f;
    else out[i] = (view.min[i] - b.min[i]) / range;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 n) {
  Bounds view, b;
  RectTransform* c = content.get();
  if (!c || !GetBounds(view, b)) return;
  glm::vec2 p = c->anchoredPosition;
  for (int i = 0; i < 2; ++i) {
    const float range = b.size()[i] - view.size()[i];
    // With a view starting at 0, a range of 200 and n = 0.25, the content's low edge belongs at
    // -50; if it is at -75 now, the position grows by 25. n is not clamped, and velocity is left
    // as it was.
    const float wantedMin = view.min[i] - n[i] * range;
    p[i] += wantedMin - b.min[i];
  }
  SetContentPosition(p);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition(glm::vec2(x, normalizedPosition().y));
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  const RectTransform* viewport = GetComponent<RectTransform>();
  if (!viewport || !content.get()) return;
  dragging_ = true;
  // Catching gliding content stops it.
  velocity = glm::vec2(0.0f);
  // From where the finger came down, so the content follows it exactly despite the drag threshold.
  pointerStart_ = viewport->CanvasToLocal(e.pressPosition);
  contentStart_ = content.get()->anchoredPosition;
  if (onBeginDrag) onBeginDrag();
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  const RectTransform* viewport = GetComponent<RectTransform>();
  RectTransform* c = content.get();
  if (!dragging_ || !viewport || !c) return;
  // Measured from the start of the drag, not from the last event, so rounding and the rubber
  // effect do not build up from one event to the next.
  glm::vec2 p = contentStart_ + viewport->CanvasToLocal(e.position) - pointerStart_;
  const glm::vec2 offset = CalculateOffset(p - c->anchoredPosition);
  // This puts the content right at the edge, where Clamped leaves it. Elastic then gives back part
  // of the pull: 100 past the edge of a view of 100 ends about 35.5 past it.
  p += offset;
  if (movementType == MovementType::Elastic) {
    Bounds view, b;
    GetBounds(view, b);
    for (int i = 0; i < 2; ++i)
      if (offset[i] != 0.0f) p[i] -= RubberDelta(offset[i], view.size()[i]);
  }
  SetContentPosition(p);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
  if (!dragging_) return;
  dragging_ = false;
  // dragging() is already false when the callback runs.
  if (onEndDrag) onEndDrag();
}

void ScrollRect::UpdateMotion(float dt) {
  RectTransform* c = content.get();
  // The drag speed below divides by dt.
  if (!c || dt <= 0.0f) return;
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
    glm::vec2 p = c->anchoredPosition;
    for (int i = 0; i < 2; ++i) {
      // Out of bounds the spring takes over from inertia, and works even with inertia switched
      // off.
      if (movementType == MovementType::Elastic && offset[i] != 0.0f) {
        float speed = velocity[i];
        p[i] = SmoothDamp(p[i], p[i] + offset[i], speed, elasticity, dt);
        velocity[i] = std::abs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power makes the slowing independent of frame rate: two steps of half a second keep
        // 0.367 each, together the same 0.135 as one full second.
        velocity[i] *= std::pow(decelerationRate, dt);
        if (std::abs(velocity[i]) < 1.0f) velocity[i] = 0.0f;
        p[i] += velocity[i] * dt;
      } else {
        velocity[i] = 0.0f;
      }
    }
    // Corrects the step before it is applied, so the content does not show past the edge for a
    // frame.
    if (movementType == MovementType::Clamped) p += CalculateOffset(p - c->anchoredPosition);
    SetContentPosition(p);
  }
  if (dragging_ && inertia) {
    const glm::vec2 dragVelocity = (c->anchoredPosition - prevContentPosition_) / dt;
    // Smooths the measured speed: a frame of 0.02 s takes over 20% of the difference. The cap
    // stops frames longer than 0.1 s from overshooting it.
    velocity += (dragVelocity - velocity) * std::min(1.0f, dt * 10.0f);
  }
  // Recorded outside drags too, so the first frame of the next drag does not count earlier
  // movement as speed.
  prevContentPosition_ = c->anchoredPosition;
}

}  // namespace ail::ui
