#include "platform/math/MathUtil.h"

namespace ail {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  if (deltaTime <= 0.0f) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;  // spring frequency, 1/s
  // Padé-style approximation of exp(-omega × dt), exact enough for frame-sized steps.
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float maxChange = maxSpeed * smoothTime;
  const float change = std::clamp(current - target, -maxChange, maxChange);
  const float goal = current - change;  // target moved closer when maxSpeed limits the change
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = goal + (change + temp) * decay;

  // Arrived at or overshot the real target: stop there.
  const float toTarget = target - current;
  if (toTarget != 0.0f && (toTarget > 0.0f) == (result >= target)) {
    result = target;
    velocity = 0.0f;
  }
  return result;
}

}  // namespace ail
