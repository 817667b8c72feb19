/*
 * Maintains a mesh's derived data: bounds, smooth normals and default attributes. Whoever edits
 * positions should recalculate bounds and normals afterwards, since neither follows by itself.
 * Only assignment, RecalculateNormals and Clear raise the version here; the other methods leave
 * that to the caller.
 */
#include "platform/render/Mesh.h"

#include <glm/geometric.hpp>

#include "platform/render/Image.h"

namespace ail {

// Raises this mesh's own version instead of copying the other's, which might equal the one already
// uploaded. The uid stays the same.
Mesh& Mesh::operator=(const Mesh& o) {
  if (this != &o) {
    positions = o.positions;
    normals = o.normals;
    colors = o.colors;
    uvs = o.uvs;
    indices = o.indices;
    bounds = o.bounds;
    MarkChanged();
  }
  return *this;
}

void Mesh::RecalculateBounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  glm::vec3 lo = positions[0], hi = positions[0];
  for (const auto& p : positions) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Points from x = 1 to x = 5 give centre 3 and extent 2.
  bounds.center = (lo + hi) * 0.5f;
  bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  // Leftover indices that form no whole triangle are ignored: 7 indices make two triangles.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // A triangle with an index out of range is skipped, as it would read past the positions.
    if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
    // Left-handed world, counter-clockwise front faces seen from outside: cross(c - a, b - a)
    // points outwards; its length is twice the area, which weights the average.
    const glm::vec3 n = glm::cross(positions[c] - positions[a], positions[b] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // Vertices without a triangle, or with only flat ones, have no direction to normalise and
    // point up.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::CompleteAttributes() {
  // resize keeps the existing entries and fills only the new ones; surplus entries are cut off.
  if (normals.size() != positions.size()) normals.resize(positions.size(), glm::vec3(0, 1, 0));
  if (colors.size() != positions.size()) colors.resize(positions.size(), glm::vec4(1.0f));
  if (uvs.size() != positions.size()) uvs.resize(positions.size(), glm::vec2(0.0f));
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  colors.clear();
  uvs.clear();
  indices.clear();
  bounds = {};
  MarkChanged();
}

}  // namespace ail
