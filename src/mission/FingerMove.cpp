/*
 * Swings a widget around its rest pose on a sine wave. OnSceneStart records the rest position, and
 * OnFrame computes the pose afresh from the absolute time, so errors do not add up between frames.
 */
#include "mission/FingerMove.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace ail {

AIL_REGISTER_COMPONENT(FingerMove, Behaviour) {
  f.Add("isRotate", &FingerMove::isRotate);
  f.Add("isBlink", &FingerMove::isBlink);
  f.Add("moveDir", &FingerMove::moveDir);
  f.Add("freq", &FingerMove::freq);
  f.Add("mag", &FingerMove::mag);
  f.Add("phase", &FingerMove::phase);
}

float FingerMove::Wave(double seconds) const {
  // The angle is computed in double and narrowed afterwards, which keeps the wave smooth at large
  // times. A phase of 0.25 starts it near 1.
  return static_cast<float>(std::sin(6.28 * (freq * seconds + phase)));
}

void FingerMove::Animate(double seconds) {
  float s = Wave(seconds);
  // Rotation wins when both flags are set.
  if (isRotate) {
    glm::vec3 e = transform().localEulerAngles();
    transform().SetLocalEulerAngles({e.x, e.y, mag * s});
  } else if (isBlink) {
    // Runs from 0.1 to 1.1, so the widget never fades out completely.
    alpha = 0.5f * s + 0.6f;
    if (auto* graphic = GetComponent<ui::Graphic>()) graphic->color.a = alpha;
  } else if (auto* rect = GetComponent<ui::RectTransform>()) {
    // Widgets are placed by their anchored position, not by the transform.
    rect->anchoredPosition = glm::vec2(orgPos + moveDir * mag * s);
  } else {
    transform().SetLocalPosition(orgPos + moveDir * mag * s);
  }
}

void FingerMove::OnSceneStart() {
  // Must read the same kind of position that Animate writes.
  if (auto* rect = GetComponent<ui::RectTransform>()) orgPos = glm::vec3(rect->anchoredPosition, 0.0f);
  else orgPos = transform().localPosition();
}

void FingerMove::OnFrame() { Animate(engine().time().realtimeSinceStartup); }

}  // namespace ail
