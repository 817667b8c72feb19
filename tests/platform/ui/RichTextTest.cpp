/*
 * Feeds markup to ParseRichText and compares the runs it returns, with their text, colour, size
 * and weight, against a table. Well-formed pairs of tags style what they enclose and vanish from
 * the text, while unknown, malformed or unpaired ones stay in it as written. Separate tests cover
 * stripping the tags and the parsing and packing of colours.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ail::ui {
namespace {

const Color kWhite{1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBrown{0xA5 / 255.0f, 0x2A / 255.0f, 0x2A / 255.0f, 1.0f};

struct Run {
  std::string text;
  Color color;
  float size;
  bool bold;
};

// An empty `runs` means that the markup yields no run at all, not one run with empty text.
struct Case {
  const char* markup;
  std::vector<Run> runs;
};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ProducesRuns) {
  const Case& c = GetParam();
  std::vector<TextRun> runs;
  // White, 14 and not bold is the style outside any tag, so expected runs fall back to these
  // values wherever no tag overrides them.
  ParseRichText(c.markup, TextStyle{kWhite, 14.0f, false}, runs);
  // Has to stop the test on a mismatch, because the loop below indexes both lists by the parsed
  // count.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(std::string(c.markup) + " run " + std::to_string(i));
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(runs[i].style.color[k], c.runs[i].color[k], 1e-3f);
    EXPECT_EQ(runs[i].style.size, c.runs[i].size);
    EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
  }
}

// Tags nest and closing one restores the style around it: in the a, b, c case the size goes 20, 30
// and back to 20, not to 14.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(
        Case{"plain", {{"plain", kWhite, 14, false}}},
        Case{"", {}},
        Case{"<color=#FF0000C0>12:00</color>", {{"12:00", {1, 0, 0, 0xC0 / 255.0f}, 14, false}}},
        Case{"<color=#00FF00>3/4</color> left", {{"3/4", {0, 1, 0, 1}, 14, false}, {" left", kWhite, 14, false}}},
        Case{"<color=brown><size=80>7</size></color>/20", {{"7", kBrown, 80, false}, {"/20", kWhite, 14, false}}},
        Case{"3<size=30>/ 5</size>", {{"3", kWhite, 14, false}, {"/ 5", kWhite, 30, false}}},
        Case{"Cost <b>2</b>", {{"Cost ", kWhite, 14, false}, {"2", kWhite, 14, true}}},
        Case{"<color=red><b>12.5</b></color>", {{"12.5", kRed, 14, true}}},
        Case{"<size=20>a<size=30>b</size>c</size>", {{"a", kWhite, 20, false}, {"b", kWhite, 30, false},
                                                     {"c", kWhite, 20, false}}},
        Case{"<b></b>", {}},
        Case{"<color=\"red\">q</color>", {{"q", kRed, 14, false}}},
        // Not markup: shown as written.
        Case{"<i>x</i>", {{"<i>x</i>", kWhite, 14, false}}},
        Case{"<b>bold", {{"<b>bold", kWhite, 14, false}}},
        Case{"x</color>", {{"x</color>", kWhite, 14, false}}},
        Case{"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kWhite, 14, false}}},
        Case{"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", kWhite, 14, false}}},
        Case{"<size=abc>x</size>", {{"<size=abc>x</size>", kWhite, 14, false}}},
        Case{"<size=0>x</size>", {{"<size=0>x</size>", kWhite, 14, false}}},
        Case{"a < b > c", {{"a < b > c", kWhite, 14, false}}},
        // Closed out of order: the outer tag stays text, the inner pair applies.
        Case{"<b><color=red>x</b></color>", {{"<b>", kWhite, 14, false}, {"x</b>", kRed, 14, false}}}));

TEST(RichText, StripKeepsOnlyTheShownCharacters) {
  // The lone <i> is no markup and therefore survives the stripping.
  EXPECT_EQ(StripRichText("<color=#FFFFFFC0>击落 <b>3</b></color>/5 <i>"), "击落 3/5 <i>");
}

TEST(Color, ParsesHexAndNamesCaseInsensitively) {
  // Six digits carry no alpha, which then becomes 1; 0x80 is 128.
  EXPECT_EQ(ParseColor("#ff8000"), Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
  EXPECT_EQ(ParseColor("YELLOW"), Color(1.0f, 1.0f, 0.0f, 1.0f));
  // A known name at the start is not enough, and five hex digits are no valid length.
  EXPECT_FALSE(ParseColor("reddish"));
  EXPECT_FALSE(ParseColor("#12345"));
  // Alpha 0.5 is 127.5 of 255 and rounds up to 0x80 in the top byte.
  EXPECT_EQ(PackColor(Color(1.0f, 0.0f, 0.0f, 0.5f)), 0x800000FFu);  // r in the lowest byte
}

}  // namespace
}  // namespace ail::ui
