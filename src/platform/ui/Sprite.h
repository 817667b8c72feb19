#pragma once
// A sprite: an area of an image, with optional borders for nine-slice stretching (corners keep
// their size, edges and centre stretch).
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/render/Image.h"

namespace ail::ui {

struct Sprite {
  std::shared_ptr<ail::Image> image;
  glm::vec4 rect{0.0f};    // x, y, width, height in image pixels, from the top left
  glm::vec4 border{0.0f};  // left, bottom, right, top in image pixels; 0 for none
  // Rectangles of the area that hold every texel with any opacity (and the texels next to them,
  // which filtering reaches), as fractions of the area from its bottom left: min x, min y, max x,
  // max y. Empty: the whole area. A ring or a grid of lines drawn as these alone spares the
  // rasteriser the clear texels between its strokes; found once for an image that never changes.
  std::vector<glm::vec4> cover;

  float aspect() const { return rect.w > 0.0f ? rect.z / rect.w : 1.0f; }
  // Whole image as one sprite.
  static std::shared_ptr<Sprite> FromImage(std::shared_ptr<ail::Image> image, glm::vec4 border = glm::vec4(0.0f));
};

// Fills `sprite.cover` from its image's opacity, in cells of about 8 texels (at most 16 a side),
// rows of cells merged into rectangles; left empty when that would spare little. Nine-slice sprites
// keep none: their parts stretch.
void FindCover(Sprite& sprite);

}  // namespace ail::ui
