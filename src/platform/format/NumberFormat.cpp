/*
 * Formats numbers by turning them into decimal digits with a point position and laying those
 * digits out along a pattern. FormatNumber builds a Decimal through FromInt or FromFloating, and
 * Apply either returns the ready general text or ends in ApplyCustom, since D, F and N are
 * rewritten as custom patterns. ApplyCustom goes over the pattern twice with the same Walk, first
 * to count placeholders and then to write digits, so both passes agree on what is literal.
 */
#include "platform/format/NumberFormat.h"

#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace ail {

namespace {

// value = 0.d1d2d3... × 10^exponent, so `exponent` is the count of integer digits. `digits` has no
// leading or trailing zeros; empty means zero.
struct Decimal {
  std::string digits;
  int exponent = 0;
  bool negative = false;

  // Restores the rule on outer zeros. Each leading zero dropped lowers the exponent, so "05" with
  // exponent 1 becomes "5" with exponent 0, still 0.5.
  void Trim() {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
      digits.clear();
      exponent = 0;
      return;
    }
    digits.erase(0, first);
    exponent -= static_cast<int>(first);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  // Keeps `decimals` digits after the point, rounding half away from zero.
  void Round(int decimals) {
    // Index of the first digit to drop: 2.5 is "25" with exponent 1, so with no decimals keep is 1
    // and the '5' there rounds the 2 up to 3.
    const long keep = static_cast<long>(exponent) + decimals;
    if (keep >= static_cast<long>(digits.size())) return;
    // The first digit lies beyond the place that decides the rounding, as in 0.04 to no decimals
    // (keep is -1), so the result is zero.
    if (keep < 0) {
      digits.clear();
      return Trim();
    }
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
      size_t i = digits.size();
      while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
      // The carry ran through every kept digit, or none was kept: 9.96 to one decimal goes from
      // "99" to "00" to "100" with exponent 2, which is 10.
      if (i == 0) {
        digits.insert(digits.begin(), '1');
        ++exponent;
      } else {
        ++digits[i - 1];
      }
    }
    Trim();
  }

  // Digit at position k counted from the first significant one; zero outside.
  char At(long k) const { return k >= 0 && k < static_cast<long>(digits.size()) ? digits[static_cast<size_t>(k)] : '0'; }
};

Decimal FromInt(int64_t v) {
  Decimal d;
  d.negative = v < 0;
  // Negating as unsigned also works for int64 min, whose magnitude does not fit in int64_t.
  const uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  d.digits = fmt::format("{}", magnitude);
  d.exponent = static_cast<int>(d.digits.size());
  d.Trim();
  return d;
}

// The value rounded to `significant` digits, as .NET does before applying a format.
Decimal FromFloating(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v);
  const std::string s = fmt::format("{:.{}e}", std::abs(v), significant - 1);  // "d.ddde+XX"
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i) {
    if (s[i] != '.') d.digits += s[i];
  }
  // Scientific text has one digit before the point and Decimal has none, hence the + 1: 1234 is
  // written with e+03 and gets exponent 4.
  d.exponent = std::stoi(s.substr(e + 1)) + 1;
  d.Trim();
  return d;
}

// One pass over a custom format's placeholders.
struct Pattern {
  int intPlaceholders = 0;
  int minInt = 0;   // integer digits always shown (from the first '0' to the point)
  int maxFrac = 0;  // fraction placeholders
  int minFrac = 0;  // up to the last '0' after the point
  bool grouping = false;
  int thousandsScale = 0;  // commas that divide by 1000
};

// Calls literal(c) for literal text and placeholder(c, afterPoint) for '0', '#', '.' and ','.
template <typename Literal, typename Placeholder>
void Walk(std::string_view format, Literal literal, Placeholder placeholder) {
  bool afterPoint = false;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '\'' || c == '"') {
      const size_t end = format.find(c, i + 1);
      const size_t stop = end == std::string_view::npos ? format.size() : end;
      for (size_t j = i + 1; j < stop; ++j) literal(format[j]);
      i = stop;
    } else if (c == '\\') {
      if (i + 1 < format.size()) literal(format[++i]);
    } else if (c == '0' || c == '#' || c == ',') {
      placeholder(c, afterPoint);
    } else if (c == '.' && !afterPoint) {
      placeholder(c, afterPoint);
      afterPoint = true;
    } else if (c != '.') {  // a second '.' is ignored
      literal(c);
    }
  }
}

// A comma's meaning depends on what follows, so commas stay pending: a further integer placeholder
// makes them grouping, the point or the end makes them scaling. "#,##0,," gives grouping,
// thousandsScale 2 and minInt 1.
Pattern Parse(std::string_view format) {
  Pattern p;
  int firstZero = -1;
  int pendingCommas = 0;
  Walk(
      format, [](char) {},
      [&](char c, bool afterPoint) {
        if (c == '.') {
          p.thousandsScale += pendingCommas;
          pendingCommas = 0;
        } else if (c == ',') {
          if (!afterPoint && p.intPlaceholders > 0) ++pendingCommas;
        } else if (afterPoint) {
          ++p.maxFrac;
          if (c == '0') p.minFrac = p.maxFrac;
        } else {
          if (pendingCommas > 0) p.grouping = true;
          pendingCommas = 0;
          if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
          ++p.intPlaceholders;
        }
      });
  p.thousandsScale += pendingCommas;
  p.minInt = firstZero < 0 ? 0 : p.intPlaceholders - firstZero;
  return p;
}

std::string ApplyCustom(Decimal d, std::string_view format) {
  const Pattern p = Parse(format);
  // Scaling only moves the point and comes before rounding, so 1234567 with "0,," has exponent 1
  // and rounds to 1.
  d.exponent -= 3 * p.thousandsScale;
  if (d.digits.empty()) d.exponent = 0;
  d.Round(p.maxFrac);

  std::string intDigits;
  for (long k = 0; k < d.exponent; ++k) intDigits += d.At(k);
  if (static_cast<int>(intDigits.size()) < p.minInt) intDigits.insert(0, p.minInt - intDigits.size(), '0');
  std::string fracDigits;
  for (int k = 0; k < p.maxFrac; ++k) fracDigits += d.At(d.exponent + k);
  while (static_cast<int>(fracDigits.size()) > p.minFrac && fracDigits.back() == '0') fracDigits.pop_back();

  // Tested after rounding, so -0.4 with "0" has no digits left and shows no minus.
  std::string out = d.negative && !d.digits.empty() ? "-" : "";
  const long n = static_cast<long>(intDigits.size());
  int intIndex = 0, fracIndex = 0;
  auto emitInt = [&](long j) {
    out += intDigits[static_cast<size_t>(j)];
    // A comma follows a digit that has a multiple of three digits to its right: in 1234 only the 1
    // has.
    const long fromRight = n - 1 - j;
    if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  Walk(
      format, [&](char c) { out += c; },
      [&](char c, bool afterPoint) {
        if (c == ',') return;
        if (c == '.') {
          if (!fracDigits.empty()) out += '.';
        } else if (afterPoint) {
          if (fracIndex < static_cast<int>(fracDigits.size())) out += fracDigits[static_cast<size_t>(fracIndex)];
          ++fracIndex;
        } else {
          // Placeholders align digits from the right; the first one takes any extra digits.
          const long fromRight = p.intPlaceholders - 1 - intIndex;
          // j is the digit this placeholder shows, negative when the number is too short to reach
          // it. With "0-0" and 123 the first placeholder has j = 1 and writes "12", the second
          // writes "3", giving "12-3".
          const long j = n - 1 - fromRight;
          if (intIndex == 0) {
            for (long k = 0; k <= j; ++k) emitInt(k);
          } else if (j >= 0) {
            emitInt(j);
          }
          ++intIndex;
        }
      });
  return out;
}

// "D5", "N0", "F": a letter and an optional precision of up to two digits.
bool IsStandard(std::string_view format, char& letter, int& precision) {
  if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
  // -1 means that no precision was written, which differs from an explicit 0: "F" shows two
  // decimals, "F0" none.
  precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (char c : format.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      precision = precision * 10 + (c - '0');
    }
  }
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  return letter == 'D' || letter == 'F' || letter == 'N' || (letter == 'G' && precision < 0);
}

std::string Apply(Decimal d, std::string_view format, const std::string& general) {
  char letter = 0;
  int precision = -1;
  if (format.empty()) return general;
  if (!IsStandard(format, letter, precision)) return ApplyCustom(std::move(d), format);
  switch (letter) {
    case 'D': {
      d.Round(0);
      std::string digits = ApplyCustom(d, "0");
      const bool minus = !digits.empty() && digits[0] == '-';
      // The sign comes off during the padding, because the precision counts digits alone: -5 with
      // "D3" gives "-005".
      if (minus) digits.erase(0, 1);
      if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
      if (minus) digits.insert(digits.begin(), '-');
      return digits;
    }
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? 2 : precision;
      std::string custom = letter == 'N' ? "#,##0" : "0";
      if (decimals > 0) custom.append(1, '.').append(static_cast<size_t>(decimals), '0');
      return ApplyCustom(std::move(d), custom);
    }
    default:
      return general;
  }
}

// Shortest round-trip text, with .NET's exponent style ("1E+16").
std::string General(std::string s) {
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return s;
}

// NaN and the infinities have no decimal digits, so they return early whatever the format. The
// general text is made from the value in its own type, so a float 0.1 reads "0.1".
template <typename F>
std::string FormatFloating(F value, std::string_view format, int significant) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  char letter = 0;
  int precision = -1;
  const bool general = format.empty() || (IsStandard(format, letter, precision) && letter == 'G');
  if (general && value == 0) return "0";  // also for -0
  return Apply(FromFloating(value, significant), format, general ? General(fmt::format("{}", value)) : "");
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format) {
  return Apply(FromInt(value), format, fmt::format("{}", value));
}

// Fifteen digits drop binary noise: 0.1 + 0.2 reaches a pattern as 0.3.
std::string FormatNumber(double value, std::string_view format) { return FormatFloating(value, format, 15); }

std::string FormatNumber(float value, std::string_view format) { return FormatFloating(value, format, 7); }

}  // namespace ail
