/*
 * Turns colour text into a Color and packs a Color into 32 bits. Hex text and table names both
 * pass through a 0xRRGGBBAA integer and FromRgba, while PackColor uses the opposite byte order,
 * with red lowest.
 */
#include "platform/ui/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace ail::ui {

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgba;  // 0xRRGGBBAA
};

// The names rich-text authors use; values follow the common web colour table.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00FFFFFF},      {"black", 0x000000FF},   {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
    {"cyan", 0x00FFFFFF},      {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF}, {"green", 0x008000FF},
    {"grey", 0x808080FF},      {"gray", 0x808080FF},    {"lightblue", 0xADD8E6FF}, {"lime", 0x00FF00FF},
    {"magenta", 0xFF00FFFF},   {"maroon", 0x800000FF},  {"navy", 0x000080FF},    {"olive", 0x808000FF},
    {"orange", 0xFFA500FF},    {"purple", 0x800080FF},  {"red", 0xFF0000FF},     {"silver", 0xC0C0C0FF},
    {"teal", 0x008080FF},      {"white", 0xFFFFFFFF},   {"yellow", 0xFFFF00FF},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Color FromRgba(uint32_t v) {
  return Color((v >> 24 & 0xFF) / 255.0f, (v >> 16 & 0xFF) / 255.0f, (v >> 8 & 0xFF) / 255.0f, (v & 0xFF) / 255.0f);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // tolower is undefined for negative values other than EOF, which a plain char can hold,
           // hence the casts.
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') {
    std::string_view hex = text.substr(1);
    // Only RRGGBB and RRGGBBAA are accepted; the three-digit short form yields nullopt.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint32_t v = 0;
    for (char c : hex) {
      int d = HexDigit(c);
      if (d < 0) return std::nullopt;
      v = v << 4 | static_cast<uint32_t>(d);
    }
    // Six digits carry no alpha, so they move up a byte and become opaque: "#FF8000" gives
    // 0x00FF8000, then 0xFF8000FF.
    if (hex.size() == 6) v = v << 8 | 0xFF;
    return FromRgba(v);
  }
  for (const NamedColor& named : kNamedColors)
    if (EqualsNoCase(named.name, text)) return FromRgba(named.rgba);
  // Unknown names end here, and so does empty text, which matches no table entry.
  return std::nullopt;
}

// Channels are clamped to 0..1 and rounded to the nearest byte: (1, 0.5, 0, 1) gives 255, 128, 0,
// 255, packed as 0xFF0080FF. On a little-endian machine the bytes lie in memory as r, g, b, a.
uint32_t PackColor(const Color& c) {
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

}  // namespace ail::ui
