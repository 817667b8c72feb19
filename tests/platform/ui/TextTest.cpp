/*
 * Lays out and draws text with the real UI font through two fixtures. The first passes parsed runs
 * straight to TextLayout and reads back glyph boxes, line counts and the extent; the second puts
 * Text widgets into a UI scene and checks the vertices and the fitted font size after a frame.
 * Wrapping widths are multiples of measured glyph advances, so the expected breaks do not hang on
 * one font's metrics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiScene.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/Text.h"

namespace ail::ui {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  // One font serves the whole suite as a raw pointer that TearDownTestSuite deletes. If opening
  // fails it stays null, and the assertion in SetUp keeps each test body from running.
  static void SetUpTestSuite() {
    std::string error;
    font_ = Font::Open(FindFontFile(error), error).release();
  }
  static void TearDownTestSuite() { delete font_; }
  void SetUp() override { ASSERT_TRUE(font_) << "the UI font is missing: run scripts/install-deps"; }

  // Lays out `markup` (white, size 20) in a rect and returns the glyphs' bounding box.
  Rect Lay(const std::string& markup, glm::vec2 size, TextAnchor align = TextAnchor::UpperLeft, bool wrap = true) {
    std::vector<TextRun> runs;
    ParseRichText(markup, TextStyle{Color(1.0f), 20.0f, false}, runs);
    TextLayoutSettings s;
    s.size = size;
    s.alignment = align;
    s.wrap = wrap;
    layout.Build(runs, *font_, s);
    // Starts inverted so that the first glyph sets both corners; the box is meaningful only if at
    // least one glyph was placed.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const PlacedGlyph& g : layout.glyphs()) {
      lo = glm::min(lo, g.min);
      hi = glm::max(hi, g.max);
    }
    return Rect{lo, hi - lo};
  }
  // Uses the size and weight that Lay gives its text, which makes multiples of it valid line
  // widths.
  float Advance(char32_t c) { return font_->GetGlyph(c, 20, false).advance; }

  static Font* font_;
  TextLayout layout;
};
Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, WrapsAtSpacesAndBetweenChineseCharactersAndKeepsLineBreaks) {
  const float a = Advance('a');
  Lay("aaa bbb", {a * 5.2f, 200});
  EXPECT_EQ(layout.lineCount(), 2);
  // The space yields no glyph, so index 3 is the first "b".
  ASSERT_EQ(layout.glyphs().size(), 6u);
  EXPECT_LT(layout.glyphs()[3].min.x, a * 0.5f);  // "bbb" moved whole to the second line
  // y grows upwards: a lower line has its top near or below the bottom of the line above.
  EXPECT_LT(layout.glyphs()[3].max.y, layout.glyphs()[0].min.y + 1.0f);
  Lay("aaaaaaaa", {a * 5.2f, 200});  // a word longer than the line breaks between letters
  // Five letters fit into 5.2 advances, leaving three for the second line.
  EXPECT_EQ(layout.lineCount(), 2);

  const float em = Advance(U'战');
  Rect box = Lay("设置语言开始游戏", {em * 3.5f, 200});
  EXPECT_EQ(layout.lineCount(), 3);  // 3 + 3 + 2
  EXPECT_LE(box.max().x, em * 3.5f);
  Lay("设置语言开始游戏", {em * 3.5f, 200}, TextAnchor::UpperLeft, false);
  EXPECT_EQ(layout.lineCount(), 1);

  Lay("a\nb\n\nc", {500, 200});
  // The empty line between the two breaks counts as a line, though it has no glyph.
  EXPECT_EQ(layout.lineCount(), 4);
  EXPECT_EQ(layout.glyphs().size(), 3u);
}

TEST_F(TextLayoutTest, AlignsTheBlockInTheRect) {
  struct Row {
    TextAnchor align;
    float hFraction, vFraction;  // where the text's centre sits: 0 left / bottom … 1 right / top
  } rows[] = {
      {TextAnchor::UpperLeft, 0, 1},    {TextAnchor::MiddleCenter, 0.5f, 0.5f}, {TextAnchor::LowerRight, 1, 0},
      {TextAnchor::UpperRight, 1, 1},   {TextAnchor::LowerLeft, 0, 0},
  };
  const glm::vec2 size(300, 200);
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.align));
    Rect box = Lay("Speed 120", size, r.align);
    // Alignment shares out the space left over. A block 90 wide in 300 leaves 210, so centring
    // puts its middle at 45 + 210 * 0.5 = 150.
    const glm::vec2 slack = size - layout.extent();
    const glm::vec2 centre = box.min + box.size * 0.5f;
    EXPECT_NEAR(centre.x, layout.extent().x * 0.5f + slack.x * r.hFraction, 3.0f);
    EXPECT_NEAR(centre.y, layout.extent().y * 0.5f + slack.y * r.vFraction, 6.0f);
    EXPECT_GE(box.min.x, -1.0f);
    EXPECT_LE(box.max().x, size.x + 1.0f);
  }
}

TEST_F(TextLayoutTest, RunSizesAndLineSpacingSetTheLineHeights) {
  Lay("a\nb", {500, 500});
  const float single = layout.extent().y;
  Lay("<size=40>a</size>\nb", {500, 500});
  // One of two lines at twice the size makes about (2 + 1) / 2 = 1.5 times the height.
  EXPECT_GT(layout.extent().y, single * 1.4f);
  std::vector<TextRun> runs;
  ParseRichText("a\nb", TextStyle{Color(1.0f), 20.0f, false}, runs);
  TextLayoutSettings s;
  s.size = {500, 500};
  s.lineSpacing = 2.0f;
  layout.Build(runs, *font_, s);
  EXPECT_GT(layout.extent().y, single * 1.4f);
}

class TextWidget : public test::UiScene {
 protected:
  std::unique_ptr<Font> MakeFont() override {
    std::string error;
    return Font::Open(FindFontFile(error), error);
  }
  void SetUp() override {
    // The base creates the UI system with the font from MakeFont; until then `ui` is null.
    UiScene::SetUp();
    ASSERT_TRUE(ui->font()) << ui->fontError();
  }
};

TEST_F(TextWidget, DrawsRichTextColoursFromTheAtlas) {
  GameObject* o = Box("ui_speed", {100, 100}, {300, 60});
  auto* text = o->AddComponent<Text>();
  text->text = "<color=#FF0000C0>12</color>0";
  text->fontSize = 30;
  Frame();
  const DrawList2D& dl = ui->drawList();
  ASSERT_EQ(dl.batches.size(), 1u);
  EXPECT_NE(dl.batches[0].image, nullptr);
  ASSERT_EQ(dl.vertices.size(), 12u);  // three glyph quads
  EXPECT_EQ(dl.vertices[0].color, PackColor(Color(1, 0, 0, 0xC0 / 255.0f)));
  // Four vertices a glyph: index 8 opens the third, the "0" after the closing tag, which is back
  // to white.
  EXPECT_EQ(dl.vertices[8].color, PackColor(Color(1.0f)));
  for (const Vertex2D& v : dl.vertices) {  // inside the rect, in pixels from the top left
    EXPECT_GE(v.position.x, 99.0f);
    EXPECT_LE(v.position.x, 400.0f);
    // The box spans 100 to 160 from the bottom, which is 560 to 620 from the top of a 720 window;
    // the bounds add a pixel.
    EXPECT_GE(v.position.y, 720.0f - 161.0f);
    EXPECT_LE(v.position.y, 720.0f - 99.0f);
  }
}

TEST_F(TextWidget, BestFitShrinksToTheRect) {
  GameObject* o = Box("dialogDesc", {100, 100}, {200, 60});
  auto* text = o->AddComponent<Text>();
  text->text = "Not enough fuel for this mission: wait for the tank to refill or buy a full tank.";
  text->bestFit = true;
  text->bestFitMinSize = 6;
  text->bestFitMaxSize = 40;
  text->fontSize = 40;
  Frame();
  EXPECT_LT(text->shownFontSize(), 20.0f);
  EXPECT_GE(text->shownFontSize(), 6.0f);
  EXPECT_LE(text->layout().extent().y, 60.0f);
  text->text = "OK";
  Frame();
  // The size is fitted afresh for the new text and returns to the maximum instead of staying
  // shrunk.
  EXPECT_EQ(text->shownFontSize(), 40.0f);
}

}  // namespace
}  // namespace ail::ui
