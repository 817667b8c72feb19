/*
 * Converts a pointer position into a value, and the value into anchors for the fill and handle.
 * Presses and drags go through SetFromPointer, which finds a fraction along the track and passes
 * it by way of SetNormalizedValue to Set, where limits, rounding and notification are applied.
 * UpdateVisuals reads the stored value afresh, so a change made by any route shows at its next
 * call.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Slider, Selectable) {
  f.Add("minValue", &Slider::minValue);
  f.Add("maxValue", &Slider::maxValue);
  f.Add("wholeNumbers", &Slider::wholeNumbers);
  f.Add("direction", &Slider::direction);
  f.Add("fillRect", &Slider::fillRect);
  f.Add("handleRect", &Slider::handleRect);
  f.Add("value", &Slider::value_);
}

void Slider::Set(float v, bool notify) {
  // The limits may be given in reverse, while std::clamp needs them in order.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // An unchanged value is not reported, so dragging within one whole-number step stays silent.
  if (v == value_) return;
  // Stored before the callback, which can therefore read the new value.
  value_ = v;
  if (notify && onValueChanged) onValueChanged(v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  // The limits are public and may have moved since the value was stored, hence the clamp.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

void Slider::SetFromPointer(const PointerEvent& e) {
  if (!interactable) return;
  // The track: where the handle or fill moves, else the slider itself.
  const RectTransform* track = GetComponent<RectTransform>();
  // The handle is tried first; the first part whose parent has a rect decides the track.
  for (const Ref<RectTransform>* part : {&handleRect, &fillRect})
    if (RectTransform* r = part->get())
      if (Transform* parent = r->transform().parent())
        if (auto* pr = parent->gameObject().GetComponent<RectTransform>()) {
          track = pr;
          break;
        }
  if (!track) return;
  const glm::vec2 local = track->CanvasToLocal(e.position);
  const Rect& r = track->rect();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  // A track without length gives no fraction to compute.
  if (r.size[axis] <= 0.0f) return;
  float t = std::clamp((local[axis] - r.min[axis]) / r.size[axis], 0.0f, 1.0f);
  // Reversed directions count from the far end: a finger a quarter of the way from the left gives
  // 0.75 in RightToLeft.
  if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  const float t = normalizedValue();
  const bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
  const bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  const int axis = vertical ? 1 : 0;
  if (RectTransform* fill = fillRect.get()) {
    // Both axes are reset first, so nothing remains from another direction. At t = 0.3 the fill
    // then spans 0 to 0.3, or 0.7 to 1 when reversed.
    fill->anchorMin = glm::vec2(0.0f);
    fill->anchorMax = glm::vec2(1.0f);
    if (reversed) fill->anchorMin[axis] = 1.0f - t;
    else fill->anchorMax[axis] = t;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin = glm::vec2(0.0f);
    handle->anchorMax = glm::vec2(1.0f);
    // Equal anchors pin the handle to one point along the track, while it still stretches across
    // it.
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed ? 1.0f - t : t;
  }
}

}  // namespace ail::ui
