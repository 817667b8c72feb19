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
  // A tiling slope map for water without its own ripple texture: x and y slopes in red and green,
  // 0.5 level.
  static std::shared_ptr<Image> Ripples();
};

}  // namespace ail
