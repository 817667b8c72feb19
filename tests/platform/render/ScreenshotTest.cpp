// PNG files: what is written reads back the same, and an unwritable path is a message.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "platform/render/Screenshot.h"

namespace ail {
namespace {

TEST(Screenshot, PngRoundTripKeepsRowsTopToBottom) {
  // Width and height differ, so a writer or reader that swaps them fails the size checks.
  Image image(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      uint8_t* p = image.pixel(x, y);
      // Red takes 0, 100 or 200 by column and green 0 or 200 by row. All six pixels therefore
      // differ, and a flipped or mirrored picture fails the byte comparison.
      p[0] = static_cast<uint8_t>(x * 100);
      p[1] = static_cast<uint8_t>(y * 200);
      p[2] = 7;
      p[3] = 255;
    }
  const auto path = std::filesystem::temp_directory_path() / "aileron_shot_test.png";
  std::string error;
  ASSERT_TRUE(WritePng(image, path.string(), error)) << error;
  int w = 0, h = 0, n = 0;
  // Asking for four channels gives the same RGBA layout as the source image, so the buffers
  // compare directly.
  unsigned char* read = stbi_load(path.string().c_str(), &w, &h, &n, 4);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(0, std::memcmp(read, image.rgba.data(), image.rgba.size()));
  stbi_image_free(read);
  std::filesystem::remove(path);
}

TEST(Screenshot, BadTargetsGiveAMessage) {
  std::string error;
  EXPECT_FALSE(WritePng(Image(2, 2), "/nonexistent-dir/x/shot.png", error));
  EXPECT_NE(error.find("/nonexistent-dir/x/shot.png"), std::string::npos);
  // Cleared so that the last check sees only the second call's message.
  error.clear();
  EXPECT_FALSE(WritePng(Image(), "/tmp/empty.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace ail
