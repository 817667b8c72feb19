#pragma once
// UTF-8 decoding for text layout and glyph coverage checks.
#include <cstddef>
#include <string_view>

namespace ail::ui {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it. Malformed bytes decode as
// kReplacementChar one byte at a time, so a bad file never stops the scan.
char32_t NextCodePoint(std::string_view text, size_t& pos);

}  // namespace ail::ui
