/*
 * Wraps a whole image as a sprite; the image must not be null, and its size is read before the
 * pointer is moved away.
 */
#include "platform/ui/Sprite.h"

namespace ail::ui {

std::shared_ptr<Sprite> Sprite::FromImage(std::shared_ptr<ail::Image> image, glm::vec4 border) {
  auto sprite = std::make_shared<Sprite>();
  sprite->rect = glm::vec4(0.0f, 0.0f, static_cast<float>(image->width), static_cast<float>(image->height));
  sprite->border = border;
  sprite->image = std::move(image);
  return sprite;
}

}  // namespace ail::ui
