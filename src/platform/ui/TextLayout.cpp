/*
 * Breaks styled runs into lines and places their glyphs in a rectangle. Build flattens the runs
 * into one character array, cuts it greedily into lines that AddLine trims and measures, then
 * walks the lines from the top down to place quads. Font metrics come in window pixels and are
 * divided by pixelsPerUnit to give canvas units. The characters point at the styles inside the
 * caller's runs, so the runs must stay unchanged during Build.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Utf8.h"

namespace ail::ui {

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Ideographs, kana, CJK punctuation and full-width forms: a line may break on either side.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Punctuation that must not start a line.
bool IsClosingPunctuation(char32_t c) {
  switch (c) {
    case 0x3001: case 0x3002: case 0xFF0C: case 0xFF01: case 0xFF1F: case 0xFF1A: case 0xFF1B:  // 、。，！？：；
    case 0xFF09: case 0x300B: case 0x300D: case 0x300F: case 0x3011:                              // ）》」』】
    case '.': case ',': case '!': case '?': case ':': case ';': case ')':
      return true;
    default:
      return false;
  }
}

// Rounds to whole pixels and never goes below 1: size 14 at scale 1 and 1.5 pixels per unit gives
// 21.
int PixelSize(float size, const TextLayoutSettings& s) {
  return std::max(1, static_cast<int>(std::lround(size * s.sizeScale * s.pixelsPerUnit)));
}

}  // namespace

// Trailing spaces are cut before measuring, so centred and right-aligned lines are placed by their
// visible text. The tallest character sets the line's ascender and height.
void TextLayout::AddLine(size_t begin, size_t end, const TextStyle& emptyStyle, Font& font,
                         const TextLayoutSettings& s) {
  while (end > begin && IsSpace(chars_[end - 1].cp)) --end;
  Line line{begin, end, 0.0f, 0.0f, 0.0f};
  const float unit = 1.0f / s.pixelsPerUnit;
  auto measure = [&](int pixelSize) {
    FontMetrics m = font.Metrics(pixelSize);
    line.ascender = std::max(line.ascender, m.ascender * unit);
    line.height = std::max(line.height, m.lineHeight * unit);
  };
  for (size_t i = begin; i < end; ++i) {
    line.width += chars_[i].advance;
    measure(chars_[i].pixelSize);
  }
  // A blank line still needs a height. It comes from the character at begin, such as the newline
  // itself, and from emptyStyle only when the text has ended.
  if (begin == end) measure(begin < chars_.size() ? chars_[begin].pixelSize : PixelSize(emptyStyle.size, s));
  lines_.push_back(line);
}

void TextLayout::Build(std::span<const TextRun> runs, Font& font, const TextLayoutSettings& s) {
  chars_.clear();
  lines_.clear();
  glyphs_.clear();
  extent_ = glm::vec2(0.0f);
  const float unit = 1.0f / s.pixelsPerUnit;
  for (const TextRun& run : runs) {
    const int px = PixelSize(run.style.size, s);
    for (size_t pos = 0; pos < run.text.size();) {
      char32_t cp = NextCodePoint(run.text, pos);
      // Dropped so that "\r\n" counts as one line break.
      if (cp == '\r') continue;
      float advance = cp == '\n' ? 0.0f : font.GetGlyph(cp, px, run.style.bold).advance * unit;
      chars_.push_back({cp, &run.style, px, advance});
    }
  }
  static const TextStyle kDefault;
  const TextStyle& lastStyle = runs.empty() ? kDefault : runs.back().style;

  // Greedy line breaking; a line that cannot break at a word boundary breaks between characters.
  const size_t n = chars_.size();
  constexpr size_t kNone = static_cast<size_t>(-1);
  size_t lineStart = 0, breakAt = kNone, i = 0;
  float width = 0.0f;
  while (i < n) {
    const char32_t cp = chars_[i].cp;
    if (cp == '\n') {
      AddLine(lineStart, i, *chars_[i].style, font, s);
      lineStart = ++i;
      width = 0.0f;
      breakAt = kNone;
      continue;
    }
    // breakAt is the latest index at which a new line may start. Closing punctuation is passed
    // over so that it stays with the character before it.
    if (i > lineStart && !IsSpace(cp) && !IsClosingPunctuation(cp)) {
      const char32_t prev = chars_[i - 1].cp;
      if (IsSpace(prev) || IsCjk(prev) || IsCjk(cp)) breakAt = i;
    }
    // Spaces never force a break, as AddLine trims them. Requiring i > lineStart puts at least one
    // character on each line, so the loop ends even in a very narrow rectangle. With a width of 50
    // and advances of 10, "ab cdef" overflows at "e", is cut before "c" and gives "ab" and "cdef".
    if (s.wrap && i > lineStart && !IsSpace(cp) && width + chars_[i].advance > s.size.x) {
      size_t cut = breakAt != kNone ? breakAt : i;
      AddLine(lineStart, cut, *chars_[i].style, font, s);
      while (cut < n && IsSpace(chars_[cut].cp)) ++cut;
      // Goes back to the cut so that the characters moved to the new line are measured again.
      lineStart = i = cut;
      width = 0.0f;
      breakAt = kNone;
      continue;
    }
    width += chars_[i].advance;
    ++i;
  }
  // Also runs for empty text or after a final newline, so there is always at least one line.
  AddLine(lineStart, n, lastStyle, font, s);

  float total = 0.0f;
  for (const Line& l : lines_) {
    total += l.height * s.lineSpacing;
    extent_.x = std::max(extent_.x, l.width);
  }
  // The last line needs only its own height, not the spacing after it.
  if (!lines_.empty()) total += lines_.back().height * (1.0f - s.lineSpacing);
  extent_.y = total;

  const int a = static_cast<int>(s.alignment);
  // Relies on the order of TextAnchor: MiddleRight is 5, so 5 % 3 = 2 gives 1 and 5 / 3 = 1 gives
  // 0.5.
  const float hAlign = (a % 3) * 0.5f;           // 0 left, 0.5 centre, 1 right
  const float vAlign = (a / 3) * 0.5f;           // 0 top, 0.5 middle, 1 bottom
  // y points up: a height of 100 with 40 of text in the middle starts at 100 - 60 * 0.5 = 70. Text
  // taller than the rectangle makes the difference negative and, when centred, sticks out equally
  // at both ends.
  float top = s.size.y - (s.size.y - total) * vAlign;
  for (const Line& l : lines_) {
    const float baseline = top - l.ascender;
    float pen = (s.size.x - l.width) * hAlign;
    for (size_t k = l.begin; k < l.end; ++k) {
      const Char& c = chars_[k];
      const Glyph& g = font.GetGlyph(c.cp, c.pixelSize, c.style->bold);
      if (g.page) {
        PlacedGlyph& p = glyphs_.emplace_back();
        p.page = g.page;
        p.min = glm::vec2(pen + g.bearing.x * unit, baseline + (g.bearing.y - g.size.y) * unit);
        p.max = p.min + g.size * unit;
        p.uvTopLeft = g.uvMin;
        p.uvBottomRight = g.uvMax;
        p.color = c.style->color;
      }
      pen += c.advance;
    }
    top -= l.height * s.lineSpacing;
  }
}

}  // namespace ail::ui
