#pragma once
// Numbers as the game's texts show them, with .NET format-string semantics (invariant culture):
//  - custom formats: '0' (digit or zero) and '#' (digit if significant) placeholders, '.' decimal
//    point, ',' thousands grouping between placeholders (a ',' right before '.' or the end divides
//    by 1000), literals quoted ('...' or "...") or escaped with '\', other characters as written.
//    One section only; no '%' scaling or exponents.
//  - standard formats: "D[n]" zero-padded integer, "F[n]" fixed, "N[n]" grouped (n decimals,
//    default 2), "G" or "" general.
// Rounding is half away from zero on the decimal value (a double is first taken to 15 significant
// digits, a float to 7, as .NET does), so 2.5 with "#,##0" gives "3" and -2.5 gives "-3". A value
// that rounds to zero never shows "-". 64-bit integers are formatted exactly.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace ail {

std::string FormatNumber(int64_t value, std::string_view format = "");
std::string FormatNumber(double value, std::string_view format = "");
std::string FormatNumber(float value, std::string_view format = "");
// Plain ints and other integers up to 32 bits go through the exact 64-bit path.
template <std::integral T>
  requires(!std::same_as<T, bool> && (sizeof(T) < sizeof(int64_t) || std::is_signed_v<T>))
std::string FormatNumber(T value, std::string_view format = "") {
  return FormatNumber(static_cast<int64_t>(value), format);
}

}  // namespace ail
