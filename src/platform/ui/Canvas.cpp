/*
 * Registers the canvas settings as named fields and computes the canvas scale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Fields.h"

namespace ail::ui {

AIL_REGISTER_COMPONENT(Canvas, ail::Component) {
  f.Add("referenceResolution", &Canvas::referenceResolution);
  f.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  f.Add("sortingOrder", &Canvas::sortingOrder);
}

AIL_REGISTER_COMPONENT(Dialog, ail::Component) {}

float Canvas::ScaleFor(glm::vec2 window) const {
  // A zero or negative size has no usable logarithm, so the scale falls back to 1.
  if (window.x <= 0.0f || window.y <= 0.0f || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
    return 1.0f;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logW = std::log2(window.x / referenceResolution.x);
  const float logH = std::log2(window.y / referenceResolution.y);
  // A 2560 x 720 window against 1280 x 720 gives logs 1 and 0; match 0.5 yields 2^0.5, about 1.41.
  return std::exp2(logW + (logH - logW) * match);
}

}  // namespace ail::ui
