#pragma once
// A sprite: an area of an image, with optional borders for nine-slice stretching (corners keep
// their size, edges and centre stretch).
#include <glm/vec4.hpp>
#include <memory>

#include "platform/render/Image.h"

namespace ail::ui {

struct Sprite {
  std::shared_ptr<ail::Image> image;
  glm::vec4 rect{0.0f};    // x, y, width, height in image pixels, from the top left
  glm::vec4 border{0.0f};  // left, bottom, right, top in image pixels; 0 for none

  float aspect() const { return rect.w > 0.0f ? rect.z / rect.w : 1.0f; }
  // Whole image as one sprite.
  static std::shared_ptr<Sprite> FromImage(std::shared_ptr<ail::Image> image, glm::vec4 border = glm::vec4(0.0f));
};

}  // namespace ail::ui
