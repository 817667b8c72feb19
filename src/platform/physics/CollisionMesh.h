#pragma once
// A triangle list for mesh colliders: positions in the collider object's local space (metres) and
// three vertex indices per triangle. A shared asset; colliders keep it alive while they use it.
#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace ail {

struct CollisionMesh {
  std::vector<glm::vec3> vertices;
  std::vector<uint32_t> indices;  // a multiple of 3

  // False, with the reason, when the mesh cannot make a collider.
  bool Valid(std::string* error = nullptr) const {
    auto fail = [&](const char* why) {
      if (error) *error = why;
      return false;
    };
    if (vertices.size() < 3) return fail("a collision mesh needs at least 3 vertices");
    if (indices.empty() || indices.size() % 3 != 0) return fail("a collision mesh needs 3 indices per triangle");
    for (uint32_t i : indices)
      if (i >= vertices.size()) return fail("a collision mesh index is past the last vertex");
    return true;
  }
};

}  // namespace ail
