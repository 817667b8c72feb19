#pragma once
// Scalar helpers for gameplay code: clamped interpolation, wrapping and angle arithmetic in
// degrees, and a critically damped follow. Small and inline: they run per aircraft per step.
#include <algorithm>
#include <cmath>
#include <limits>

namespace ail {

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to 0..1; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

// t wrapped into [0, length].
inline float Repeat(float t, float length) {
  return std::clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced between 0 and length: 0 → length → 0 as t runs over 2 × length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}
// Shortest turn from `current` to `target`, degrees in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// Like Lerp but turns the short way round, so 350 → 10 passes through 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

// Moves towards target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

// Follows target like a critically damped spring that settles in about smoothTime seconds,
// never faster than maxSpeed (units per second) and never overshooting. `velocity` is the
// caller's state between calls (units per second); deltaTime in seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace ail
