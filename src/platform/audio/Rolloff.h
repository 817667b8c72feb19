#pragma once
// How loud a source is heard at a distance: full volume within minDistance, falling linearly to
// silence at maxDistance and silent beyond. spatialBlend mixes between a plain 2D sound (0, no
// distance loss) and a fully positional one (1).
#include <algorithm>

namespace ail {

inline float LinearRolloff(float distance, float minDistance, float maxDistance) {
  if (distance <= minDistance) return 1.0f;
  if (distance >= maxDistance) return 0.0f;
  return (maxDistance - distance) / (maxDistance - minDistance);
}

inline float SpatialGain(float distance, float minDistance, float maxDistance, float spatialBlend) {
  float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
  return 1.0f - blend + blend * LinearRolloff(distance, minDistance, maxDistance);
}

}  // namespace ail
