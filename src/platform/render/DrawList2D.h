#pragma once
// Screen-space triangles for the user interface and debug overlays, filled by the UI each frame and
// drawn by the renderer over the 3D scene in order. Positions are window pixels, origin at the top
// left, y down.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Image.h"

namespace ail {

struct Vertex2D {
  glm::vec2 position;  // pixels
  glm::vec2 uv;        // 0..1 in the batch's image; any value when image is null
  uint32_t color;      // RGBA8, r in the lowest byte
};

struct DrawBatch2D {
  const Image* image = nullptr;  // null draws plain colour
  glm::vec4 clip{0, 0, 0, 0};    // x, y, width, height in pixels; width 0 means no clipping
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  bool additive = false;
};

struct DrawList2D {
  std::vector<Vertex2D> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawBatch2D> batches;
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
};

}  // namespace ail
