#pragma once
// A regular grid of terrain heights for terrain colliders. The collider object's position is the
// corner at sample (0, 0); columns run along +x, rows along +z. A shared asset.
#include <algorithm>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace ail {

struct HeightField {
  int columns = 0;             // samples along x, at least 2
  int rows = 0;                // samples along z, at least 2
  glm::vec2 size{0.0f};        // metres covered along x and z
  std::vector<float> heights;  // metres above the object, heights[row * columns + column]

  float Height(int column, int row) const { return heights[static_cast<size_t>(row * columns + column)]; }
  float minHeight() const { return heights.empty() ? 0.0f : *std::min_element(heights.begin(), heights.end()); }
  float maxHeight() const { return heights.empty() ? 0.0f : *std::max_element(heights.begin(), heights.end()); }

  // False, with the reason, when the grid cannot make a collider.
  bool Valid(std::string* error = nullptr) const {
    auto fail = [&](const char* why) {
      if (error) *error = why;
      return false;
    };
    if (columns < 2 || rows < 2) return fail("a height field needs at least 2 x 2 samples");
    if (heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows))
      return fail("a height field needs columns x rows heights");
    if (!(size.x > 0.0f) || !(size.y > 0.0f)) return fail("a height field needs a positive size");
    return true;
  }
};

}  // namespace ail
