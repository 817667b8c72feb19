#pragma once
// Places the glyphs of styled runs in a rectangle: line breaks at "\n", word wrap (between words,
// and between any two Chinese characters), line spacing and the nine alignments. Coordinates are
// canvas units relative to the rectangle's bottom-left corner, y up; glyphs are rasterised at
// style size × pixelsPerUnit window pixels.
#include <glm/vec2.hpp>
#include <span>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/RichText.h"

namespace ail::ui {

enum class TextAnchor {
  UpperLeft,     // 0
  UpperCenter,   // 1
  UpperRight,    // 2
  MiddleLeft,    // 3
  MiddleCenter,  // 4
  MiddleRight,   // 5
  LowerLeft,     // 6
  LowerCenter,   // 7
  LowerRight,    // 8
};

struct TextLayoutSettings {
  glm::vec2 size{0.0f};        // the rectangle, canvas units
  float pixelsPerUnit = 1.0f;  // window pixels per canvas unit
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.0f;    // multiple of the font's line height
  bool wrap = true;            // false lets lines run past the right edge
  float sizeScale = 1.0f;      // multiplies every run's size (best fit)
};

struct PlacedGlyph {
  const ail::Image* page = nullptr;
  glm::vec2 min{0.0f}, max{0.0f};      // canvas units, y up
  glm::vec2 uvTopLeft{0.0f}, uvBottomRight{0.0f};
  Color color{1.0f};
};

class TextLayout {
 public:
  void Build(std::span<const TextRun> runs, Font& font, const TextLayoutSettings& settings);

  const std::vector<PlacedGlyph>& glyphs() const { return glyphs_; }
  glm::vec2 extent() const { return extent_; }  // widest line and total height, canvas units
  int lineCount() const { return static_cast<int>(lines_.size()); }

 private:
  struct Char {
    char32_t cp;
    const TextStyle* style;
    int pixelSize;
    float advance;  // canvas units
  };
  struct Line {
    size_t begin, end;  // chars, trailing spaces excluded
    float width, ascender, height;
  };
  void AddLine(size_t begin, size_t end, const TextStyle& emptyStyle, Font& font, const TextLayoutSettings& s);

  std::vector<Char> chars_;
  std::vector<Line> lines_;
  std::vector<PlacedGlyph> glyphs_;
  glm::vec2 extent_{0.0f};
};

}  // namespace ail::ui
