#pragma once
// The closed circuits that vehicles and ships drive round: a mesh whose vertices, in order, are
// the points. Circuit meshes are modelled with z up and x mirrored, and their coordinates are
// world coordinates as they stand (no scene object places them).
#include <glm/vec3.hpp>

namespace ail {

class Mesh;

// `index` wrapped by one turn into 0..count-1.
inline int CircleIndex(int index, int count) {
  if (index > count - 1) return index - count;
  if (index < 0) return index + count;
  return index;
}

// Point `index` of `circuit` in world axes.
glm::vec3 AICenter(const Mesh& circuit, int index);

// The unit direction from `position` to the current point. Within `capture` metres of it the
// driver moves `index` on to the next point (still heading for the old one this step).
glm::vec3 FollowCircuit(const Mesh& circuit, int count, int& index, const glm::vec3& position, float capture);

}  // namespace ail
