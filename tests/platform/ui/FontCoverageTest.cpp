/*
 * Checks that the installed UI font can draw the game's text, then how the font file is found and
 * how glyphs are packed into atlas pages. The coverage tests strip markup from UTF-8 text, decode
 * it and collect the code points the font lacks, so a failure lists them. The font tests open the
 * file that FindFontFile picks, so they need one installed; the last test drives a bare atlas
 * without a font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace ail::ui {
namespace {

// Menu and mission words checked while the shipped text tables do not exist yet.
constexpr const char* kSampleWords =
    "设置语言！开始游戏 战役 生存模式 自由飞行 机库 升级 燃料不足 钻石 资金 确定 取消 返回 "
    "任务完成 任务失败 飞机被击毁 高度 速度 节 英尺 击落敌机 保护友军 着陆 重试 回放 暂停 校准 "
    "音乐音量 倒转俯仰 触摸 倾斜 统计 制作人员 提示：按住开火按钮射击。“加油”（１２３）";

// Null means either that no file was found or that it would not open; the error text is dropped,
// so callers assert on the pointer.
std::unique_ptr<Font> OpenUiFont() {
  std::string error;
  const std::string path = FindFontFile(error);
  if (path.empty()) return nullptr;
  return Font::Open(path, error);
}

// The code points of `text` the font cannot draw, without duplicates, as "U+XXXX" strings.
std::vector<std::string> MissingGlyphs(const Font& font, const std::string& text) {
  std::vector<std::string> missing;
  const std::string plain = StripRichText(text);
  for (size_t pos = 0; pos < plain.size();) {
    // NextCodePoint moves pos past the character it reads, which is why the loop has no step of
    // its own.
    const char32_t cp = NextCodePoint(plain, pos);
    if (cp < 0x20 || cp == 0xFEFF || font.HasGlyph(cp)) continue;  // controls and the byte-order mark
    char name[16];
    // Pads to four digits but never cuts longer values: U+0041, U+10FFFD.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
    if (std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
  }
  return missing;
}

TEST(FontCoverage, EveryCharacterOfTheTextTablesIsInTheFont) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font) << "the UI font is missing: run scripts/install-deps";
  const std::filesystem::path dir = std::filesystem::path(AILERON_SOURCE_DIR) / "assets" / "text";
  int files = 0;
  std::error_code ec;
  // With an error code, a missing directory gives false instead of throwing, and the sample words
  // are checked instead.
  if (std::filesystem::is_directory(dir, ec)) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      ++files;
      EXPECT_EQ(MissingGlyphs(*font, text.str()), std::vector<std::string>{}) << entry.path();
    }
  }
  if (files == 0) {
    EXPECT_EQ(MissingGlyphs(*font, kSampleWords), std::vector<std::string>{});
  }
}

// Proves that the coverage check can fail: the missing character occurs twice but is listed once.
TEST(FontCoverage, CheckReportsCharactersTheFontLacks) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font);
  // A private-use character of plane 16 is in no font; markup and line breaks are not characters.
  EXPECT_EQ(MissingGlyphs(*font, "<b>A\xF4\x8F\xBF\xBD</b>\n\xF4\x8F\xBF\xBD"), std::vector<std::string>{"U+10FFFD"});
  EXPECT_TRUE(MissingGlyphs(*font, "<color=red>Aa中</color>").empty());
}

TEST(FontFile, EnvironmentOverrideIsUsedOrRefusedClearly) {
  std::string error;
  const std::string found = FindFontFile(error);
  ASSERT_FALSE(found.empty()) << error;
  const char* old = std::getenv("AILERON_FONT");
  // Copied because setenv may invalidate the pointer from getenv; afterwards old only tells
  // whether the variable was set.
  const std::string saved = old ? old : "";

  // A bad override must give an error naming the variable, not fall back to another font.
  setenv("AILERON_FONT", "/nonexistent/font.ttc", 1);
  error.clear();
  EXPECT_EQ(FindFontFile(error), "");
  EXPECT_NE(error.find("AILERON_FONT"), std::string::npos) << error;

  setenv("AILERON_FONT", found.c_str(), 1);
  EXPECT_EQ(FindFontFile(error), found);

  // Later tests in this process look up the font through the same variable.
  if (old) setenv("AILERON_FONT", saved.c_str(), 1);
  else unsetenv("AILERON_FONT");

  error.clear();
  EXPECT_EQ(Font::Open("/nonexistent/font.ttc", error), nullptr);
  EXPECT_FALSE(error.empty());
}

TEST(Font, RasterisesGlyphsOnDemandIntoTheAtlasAndEmboldens) {
  auto font = OpenUiFont();
  ASSERT_TRUE(font);
  EXPECT_EQ(font->atlas().pageCount(), 0);
  // This reference is read again after more glyphs are added, so GetGlyph must keep earlier glyphs
  // in place.
  const Glyph& regular = font->GetGlyph(U'机', 32, false);
  ASSERT_NE(regular.page, nullptr);
  EXPECT_GT(regular.size.x, 10.0f);
  EXPECT_NEAR(regular.advance, 32.0f, 2.0f);  // a full-width ideograph is one em wide
  EXPECT_EQ(&font->GetGlyph(U'机', 32, false), &regular);  // cached
  EXPECT_EQ(font->atlas().pageCount(), 1);

  // The glyph's pixels are in the atlas where its texture coordinates say.
  const ail::Image& page = *regular.page;
  // Texture coordinates are fractions of the page; times its size they give the pixel box, where
  // alpha above 128 counts as ink.
  int covered = 0;
  for (int y = int(regular.uvMin.y * page.height); y < int(regular.uvMax.y * page.height); ++y)
    for (int x = int(regular.uvMin.x * page.width); x < int(regular.uvMax.x * page.width); ++x)
      covered += page.pixel(x, y)[3] > 128 ? 1 : 0;
  EXPECT_GT(covered, 50);

  const Glyph& bold = font->GetGlyph(U'机', 32, true);
  EXPECT_GE(bold.size.x, regular.size.x + 1.0f);
  EXPECT_EQ(font->GetGlyph(U' ', 32, false).page, nullptr);
  EXPECT_GT(font->GetGlyph(U' ', 32, false).advance, 0.0f);
}

TEST(Font, AtlasAddsPagesWhenFull) {
  GlyphAtlas atlas(64);
  GlyphAtlas::Slot slot;
  // With its 1-pixel gap a 15 × 15 glyph takes 16 × 16: sixteen fill a 64 × 64 page.
  for (int i = 0; i < 16; ++i) ASSERT_TRUE(atlas.Allocate(15, 15, slot));
  EXPECT_EQ(atlas.pageCount(), 1);
  // Four cells of 16 fit across, so the last starts at 48 and its glyph at 49, after the gap.
  EXPECT_EQ(slot.x, 49);
  EXPECT_EQ(slot.y, 49);
  ASSERT_TRUE(atlas.Allocate(15, 15, slot));
  EXPECT_EQ(atlas.pageCount(), 2);
  EXPECT_EQ(slot.page, &atlas.page(1));
  // With its gap the width needs 65 pixels, which even a new page lacks.
  EXPECT_FALSE(atlas.Allocate(64, 10, slot));
}

}  // namespace
}  // namespace ail::ui
