/*
 * Checks that an image holds exactly width × height × 4 bytes, so the encoder cannot read past its
 * pixels, then writes it as a four-channel PNG.
 */
#include "platform/render/Screenshot.h"

#include <stb_image_write.h>

namespace ail {

bool WritePng(const Image& image, const std::string& path, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = "no image to write";
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write \"" + path + "\"";
    return false;
  }
  return true;
}

}  // namespace ail
