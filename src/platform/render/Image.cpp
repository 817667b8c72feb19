/*
 * Hands out resource ids and halves images for mipmap chains.
 */
#include "platform/render/Image.h"

#include <algorithm>
#include <atomic>

namespace ail {

uint64_t NextRenderResourceUid() {
  static std::atomic<uint64_t> next{1};
  // Relaxed order suffices because only uniqueness matters, and the atomic add ensures that across
  // threads.
  return next.fetch_add(1, std::memory_order_relaxed);
}

Image HalfSize(const Image& source) {
  Image half(std::max(1, source.width / 2), std::max(1, source.height / 2));
  const int maxX = source.width - 1, maxY = source.height - 1;
  for (int y = 0; y < half.height; ++y)
    for (int x = 0; x < half.width; ++x) {
      // The clamp takes effect when a side is one texel: both samples then read that texel.
      const int x0 = std::min(2 * x, maxX), x1 = std::min(2 * x + 1, maxX);
      const int y0 = std::min(2 * y, maxY), y1 = std::min(2 * y + 1, maxY);
      const uint8_t *a = source.pixel(x0, y0), *b = source.pixel(x1, y0), *c = source.pixel(x0, y1),
                    *d = source.pixel(x1, y1);
      uint8_t* out = half.pixel(x, y);
      // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1.
      for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  return half;
}

}  // namespace ail
