/*
 * Computes a widget's rectangle from its anchors and keeps the result of the last layout pass.
 * Layout is plain arithmetic on the parent's rect, while SetLayoutResult stores the outcome with
 * the frame number. The reading methods go through LayOutIfStale first, which asks the UiSystem
 * for a layout when that number is old.
 */
#include "platform/ui/RectTransform.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/ui/UiSystem.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(RectTransform, ail::Component) {
  f.Add("anchorMin", &RectTransform::anchorMin);
  f.Add("anchorMax", &RectTransform::anchorMax);
  f.Add("anchoredPosition", &RectTransform::anchoredPosition);
  f.Add("sizeDelta", &RectTransform::sizeDelta);
  f.Add("pivot", &RectTransform::pivot);
}

void RectTransform::SetOffsetMin(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMin();
  sizeDelta -= delta;
  // Keeps offsetMax fixed, as the smaller size and the shift cancel out there. With pivot 0.5,
  // size 100 and position 0, setting -30 gives delta 20, size 80 and position 10: the corners are
  // -30 and 50.
  anchoredPosition += delta * (glm::vec2(1.0f) - pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 v) {
  const glm::vec2 delta = v - offsetMax();
  sizeDelta += delta;
  anchoredPosition += delta * pivot;
}

// With a parent from 0 to 200, anchors 0 and 1, sizeDelta -20 and pivot 0.5, the size is 180, the
// pivot point 100 and local.min -90, so the widget spans 10 to 190.
RectLayout RectTransform::Layout(const Rect& parent) const {
  RectLayout out;
  const glm::vec2 size = (anchorMax - anchorMin) * parent.size + sizeDelta;
  const glm::vec2 anchorAtPivot = anchorMin + (anchorMax - anchorMin) * pivot;
  out.pivotPos = parent.min + anchorAtPivot * parent.size + anchoredPosition;
  out.local.min = -pivot * size;
  out.local.size = size;
  return out;
}

void RectTransform::LayOutIfStale() const {
  Engine& engine = gameObject().engine();
  // laidOut_ is needed besides the number, since layoutFrame_ starts at 0 and could match a real
  // frame.
  if (laidOut_ && layoutFrame_ == engine.time().frameCount) return;
  if (!gameObject().activeInHierarchy()) return;  // hidden widgets keep their last layout
  if (UiSystem* ui = engine.system<UiSystem>()) ui->LayOutCanvasOf(gameObject());
}

const Rect& RectTransform::rect() const {
  LayOutIfStale();
  return rect_;
}

const glm::mat3& RectTransform::localToCanvas() const {
  LayOutIfStale();
  return toCanvas_;
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 p) const {
  // The third component 1 makes the matrix's translation apply to the point.
  glm::vec3 local = glm::inverse(localToCanvas()) * glm::vec3(p, 1.0f);
  return glm::vec2(local);
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
  LayOutIfStale();
  const glm::vec2 lo = rect_.min, hi = rect_.max();
  const std::array<glm::vec2, 4> local{glm::vec2(lo.x, lo.y), glm::vec2(lo.x, hi.y), glm::vec2(hi.x, hi.y),
                                       glm::vec2(hi.x, lo.y)};
  std::array<glm::vec2, 4> out;
  for (size_t i = 0; i < 4; ++i) out[i] = glm::vec2(toCanvas_ * glm::vec3(local[i], 1.0f)) * pixelsPerUnit_;
  return out;
}

void RectTransform::SetLayoutResult(const Rect& rect, const glm::mat3& toCanvas, float pixelsPerUnit) {
  rect_ = rect;
  toCanvas_ = toCanvas;
  pixelsPerUnit_ = pixelsPerUnit;
  laidOut_ = true;
  // The stamp lets further reads in this frame use the stored values without another layout.
  layoutFrame_ = gameObject().engine().time().frameCount;
}

}  // namespace ail::ui
