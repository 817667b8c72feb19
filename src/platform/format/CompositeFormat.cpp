/*
 * Expands a format string in one left-to-right pass, copying literal text and replacing items with
 * their arguments' text. FormatCompositeArgs finds the braces, ParseItem splits the text between
 * them into index, alignment and number format, and FormatArg::Format turns the chosen argument
 * into text, which is then padded.
 */
#include "platform/format/CompositeFormat.h"

#include <cctype>

#include "platform/format/NumberFormat.h"

namespace ail {

std::string FormatArg::Format(std::string_view format) const {
  return std::visit(
      [&](const auto& v) -> std::string {
        // The stored type picks the FormatNumber overload, so a float stays a float and is rounded
        // to its own digit count.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
        else return FormatNumber(v, format);
      },
      value_);
}

namespace {

// Parses "index[,alignment][:format]" (the text between the braces of one item).
bool ParseItem(std::string_view item, size_t& index, int& alignment, std::string_view& format) {
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < item.size() && item[i] == ' ') ++i;
  };
  auto number = [&](long limit, long& out) {
    const size_t start = i;
    out = 0;
    while (i < item.size() && std::isdigit(static_cast<unsigned char>(item[i]))) {
      out = out * 10 + (item[i++] - '0');
      // Checking after each digit keeps a long run of digits from overflowing the long.
      if (out > limit) return false;
    }
    return i > start;
  };
  long n;
  if (!number(999999, n)) return false;
  index = static_cast<size_t>(n);
  skipSpaces();
  alignment = 0;
  if (i < item.size() && item[i] == ',') {
    ++i;
    skipSpaces();
    const bool left = i < item.size() && item[i] == '-';
    if (left) ++i;
    if (!number(999, n)) return false;
    alignment = static_cast<int>(left ? -n : n);
    skipSpaces();
  }
  format = {};
  if (i < item.size() && item[i] == ':') {
    format = item.substr(i + 1);
    return true;
  }
  // Leftover characters, as in "0x", make the item malformed.
  return i == item.size();
}

}  // namespace

std::string FormatCompositeArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = format.find('}', i + 1);
    size_t index;
    int alignment;
    std::string_view itemFormat;
    if (close == std::string_view::npos || !ParseItem(format.substr(i + 1, close - i - 1), index, alignment, itemFormat) ||
        index >= args.size()) {
      // Only the brace is copied and the scan goes on behind it, so in "{x {0}" the later item is
      // still expanded.
      out += c;  // not an item: keep the text as written
      continue;
    }
    std::string text = args[index].Format(itemFormat);
    const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
      // Padding on the left aligns to the right: 7 with "{0,3}" gives two spaces and then 7.
      if (alignment > 0) text.insert(0, width - text.size(), ' ');
      else text.append(width - text.size(), ' ');
    }
    out += text;
    i = close;
  }
  return out;
}

}  // namespace ail
