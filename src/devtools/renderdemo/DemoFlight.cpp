/*
 * Works out each frame's pose afresh from the start pose and the loop time, so rounding errors do
 * not add up.
 */
#include "devtools/renderdemo/DemoFlight.h"

#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Rotation.h"
#include "platform/render/TrailRenderer.h"

namespace ail::app {

void DemoFlight::OnSceneStart() {
  start_ = transform().position();
  startRotation_ = transform().rotation();
  startTime_ = time().time;
}

void DemoFlight::OnFrame() {
  const float t = static_cast<float>(std::fmod(time().time - startTime_, static_cast<double>(loopSeconds)));
  // With a 24 s loop, 25 s gives t = 1, less than the frame before: the object jumps back, and
  // uncleared trails would streak across the scene.
  if (t < lastT_) {
    std::vector<TrailRenderer*> trails;
    gameObject().GetComponentsInChildren(trails);
    for (TrailRenderer* trail : trails) trail->Clear();
  }
  lastT_ = t;
  const float roll = rollDegrees * std::sin(t * 6.2831853f / rollPeriod);
  transform().SetPositionAndRotation(start_ + velocity * t, startRotation_ * Euler({0.0f, 0.0f, roll}));
}

}  // namespace ail::app
