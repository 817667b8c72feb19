#pragma once
// A CPU-side RGBA8 image: generated sprites, glyph atlases, loaded PNGs, screenshots. The renderer
// uploads it on first use and again whenever `version` changes.
#include <cstdint>
#include <vector>

namespace ail {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4 bytes, rows top to bottom
  uint32_t version = 1;       // bump after changing the pixels

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace ail
