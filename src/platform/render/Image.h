#pragma once
// A CPU-side RGBA8 image: generated sprites, glyph atlases, loaded PNGs, screenshots. The renderer
// uploads it on first use and again whenever `version` changes. Every image has its own `uid`
// (RenderUid), so the renderer's texture cache never mistakes a new image for a freed one that had
// the same address.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace ail {

uint64_t NextRenderResourceUid();

// The renderer's cache key for a resource. Every object has its own: a copy or a moved-to object
// gets a fresh one, and assignment keeps the target's, so resources can use default copies.
class RenderUid {
 public:
  RenderUid() : value_(NextRenderResourceUid()) {}
  RenderUid(const RenderUid&) : RenderUid() {}
  RenderUid& operator=(const RenderUid&) { return *this; }
  operator uint64_t() const { return value_; }

 private:
  uint64_t value_;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width × height × 4 bytes, rows top to bottom
  uint32_t version = 1;       // bump after changing the pixels
  RenderUid uid;

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  Image(const Image&) = default;
  Image(Image&&) noexcept = default;
  // Assigning keeps this image's uid and bumps its version, so its texture is uploaded again.
  Image& operator=(const Image& o) {
    if (this != &o) {
      width = o.width;
      height = o.height;
      rgba = o.rgba;
      ++version;
    }
    return *this;
  }
  Image& operator=(Image&& o) noexcept {
    if (this != &o) {
      width = o.width;
      height = o.height;
      rgba = std::move(o.rgba);
      ++version;
    }
    return *this;
  }
  uint8_t* pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// The next level of a mipmap chain: each side halved (never below one texel), each texel the average
// of the 2 x 2 it covers (an odd last row or column is left out, as in a GL chain).
Image HalfSize(const Image& source);

}  // namespace ail
