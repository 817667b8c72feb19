#pragma once
// Small generated textures the renderer's own effects use, made once on first use.
#include <memory>

#include "platform/render/Image.h"

namespace ail {

struct BuiltinImages {
  // White with a round, soft-edged alpha: particles, glows, blob shadows.
  static std::shared_ptr<Image> SoftDot();
  // White with a lumpy alpha: smoke and cloud puffs.
  static std::shared_ptr<Image> Puff();
};

}  // namespace ail
