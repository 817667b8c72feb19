#pragma once
// A tiny built-in 5 × 7 pixel font (digits, capitals, common punctuation; small letters are drawn
// as capitals) for debug text that must work before, or without, the UI's fonts.
#include <cstdint>
#include <glm/vec2.hpp>
#include <string_view>

#include "platform/render/DrawList2D.h"

namespace ail {

class BitmapFont {
 public:
  static constexpr int kGlyphWidth = 5, kGlyphHeight = 7, kAdvance = 6;  // font pixels
  // Whether font pixel (x, y) of `c` is set; y = 0 is the top row.
  static bool PixelSet(char c, int x, int y);
  // Appends `text` at `topLeft` (window pixels, y down), each font pixel `scale` pixels wide, as
  // plain-colour quads in the list's last batch (a new batch when the list has none or it is
  // textured). Returns the pen's x after the text.
  static float Draw(DrawList2D& list, glm::vec2 topLeft, std::string_view text, float scale, uint32_t color);
  // Appends one plain-colour rectangle the same way.
  static void Rect(DrawList2D& list, glm::vec2 topLeft, glm::vec2 size, uint32_t color);
};

}  // namespace ail
