/*
 * Turns the vertices of a circuit mesh into world points and leads a driver from one to the next.
 */
#include "ground/Circuit.h"

#include <glm/geometric.hpp>

#include "platform/render/Mesh.h"

namespace ail {

glm::vec3 AICenter(const Mesh& circuit, int index) {
  const glm::vec3& v = circuit.positions[static_cast<size_t>(index)];
  // Vertex (1, 2, 3) becomes (-1, 3, 2).
  return {-v.x, v.z, v.y};
}

glm::vec3 FollowCircuit(const Mesh& circuit, int count, int& index, const glm::vec3& position, float capture) {
  int current = CircleIndex(index, count);
  // CircleIndex takes off one turn only: with 10 points, index 25 gives 15, still outside, so the
  // driver starts at 0.
  if (current < 0 || current >= count) current = index = 0;  // a start index past one turn
  glm::vec3 to = AICenter(circuit, current) - position;
  float distance = glm::length(to);
  if (distance < capture) index = CircleIndex(index + 1, count);
  return distance > 0 ? to / distance : glm::vec3(0.0f);
}

}  // namespace ail
