// Mipmap levels built on the CPU: sizes halve down to one texel, and each texel is its block's mean.
#include <gtest/gtest.h>

#include "platform/render/Image.h"

namespace ail {
namespace {

Image Filled(int w, int h, uint8_t (*value)(int x, int y)) {
  Image image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = image.pixel(x, y);
      p[0] = p[1] = p[2] = value(x, y);
      p[3] = 255;
    }
  return image;
}

TEST(HalfSize, SidesHalveToOneTexel) {
  struct Case {
    int w, h, halfW, halfH;
  } cases[] = {{128, 128, 64, 64}, {64, 16, 32, 8}, {5, 3, 2, 1}, {1, 8, 1, 4}, {2, 1, 1, 1}, {1, 1, 1, 1}};
  for (const Case& c : cases) {
    const Image half = HalfSize(Image(c.w, c.h));
    EXPECT_EQ(half.width, c.halfW) << c.w << "x" << c.h;
    EXPECT_EQ(half.height, c.halfH) << c.w << "x" << c.h;
    EXPECT_EQ(half.rgba.size(), static_cast<size_t>(c.halfW) * c.halfH * 4);
  }
}

TEST(HalfSize, EachTexelIsTheMeanOfItsBlock) {
  // Odd columns add 245 and odd rows 10: every 2 x 2 block holds 0, 245, 10, 255 (mean 127.5).
  const Image stripes = Filled(4, 4, [](int x, int y) { return static_cast<uint8_t>((x % 2) * 245 + (y % 2) * 10); });
  const Image half = HalfSize(stripes);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) {
      EXPECT_EQ(half.pixel(x, y)[0], 128) << x << "," << y;
      EXPECT_EQ(half.pixel(x, y)[3], 255);
    }
  // A one-texel-wide image averages pairs of rows instead of reading past its edge.
  const Image column = Filled(1, 4, [](int, int y) { return static_cast<uint8_t>(y * 80); });
  const Image halfColumn = HalfSize(column);
  EXPECT_EQ(halfColumn.pixel(0, 0)[0], 40);
  EXPECT_EQ(halfColumn.pixel(0, 1)[0], 200);
}

}  // namespace
}  // namespace ail
