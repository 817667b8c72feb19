#pragma once
// Optional PNG sprites read with stb_image.
#include <memory>
#include <string>

#include "platform/ui/Sprite.h"

namespace ail::ui {

// The whole file as one sprite; null with `error` set when it cannot be read as an image.
std::shared_ptr<Sprite> LoadSpritePng(const std::string& path, std::string& error);

}  // namespace ail::ui
