#pragma once
// Triangle geometry kept on the CPU: positions (metres, object space), normals, vertex colours,
// texture coordinates and triangle indices. The renderer uploads it on first use and again after
// MarkChanged(); game code may edit the arrays (vertex colours fading, a stretched wire) and then
// call MarkChanged().
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Image.h"

namespace ail {

// An axis-aligned box given by centre and half size.
struct MeshBounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.0f; }
};

class Mesh {
 public:
  Mesh() = default;
  Mesh(const Mesh& other) = default;  // a mesh of its own: a new uid (RenderUid)
  Mesh& operator=(const Mesh& other);

  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position, or empty (the renderer then uses +y)
  std::vector<glm::vec4> colors;   // one per position, or empty (white)
  std::vector<glm::vec2> uvs;      // one per position, or empty (0, 0)
  std::vector<uint32_t> indices;   // three per triangle, counter-clockwise seen from the front
  MeshBounds bounds;

  size_t vertexCount() const { return positions.size(); }
  size_t triangleCount() const { return indices.size() / 3; }
  // Fits `bounds` around the positions.
  void RecalculateBounds();
  // Area-weighted smooth normals from the triangles.
  void RecalculateNormals();
  // Fills missing normals, colours and uvs so every array has one entry per position.
  void CompleteAttributes();
  void Clear();
  // Tell the renderer the arrays changed.
  void MarkChanged() { ++version_; }

  uint32_t version() const { return version_; }
  uint64_t uid() const { return uid_; }

 private:
  uint32_t version_ = 1;
  RenderUid uid_;
};

}  // namespace ail
