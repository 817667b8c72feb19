#include "platform/ui/SpriteLoader.h"

#include <cstring>

// Private copy of the decoder: static functions, so no symbol clashes with other modules.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace ail::ui {

std::shared_ptr<Sprite> LoadSpritePng(const std::string& path, std::string& error) {
  int w = 0, h = 0, channels = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    error = "cannot read image \"" + path + "\": " + stbi_failure_reason();
    return nullptr;
  }
  auto image = std::make_shared<ail::Image>(w, h);
  std::memcpy(image->rgba.data(), data, image->rgba.size());
  stbi_image_free(data);
  return Sprite::FromImage(std::move(image));
}

}  // namespace ail::ui
