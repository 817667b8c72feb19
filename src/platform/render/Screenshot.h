#pragma once
// Writing images as PNG files.
#include <string>

#include "platform/render/Image.h"

namespace ail {

// Writes `image` (rows top to bottom) to `path`; false with `error` set when it cannot.
bool WritePng(const Image& image, const std::string& path, std::string& error);

}  // namespace ail
