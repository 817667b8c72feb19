/*
 * Scans once, left to right, and swaps each backslash-n pair for one line feed; other backslashes
 * stay as they are.
 */
#include "platform/format/Newlines.h"

namespace ail {

std::string ExpandNewlines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace ail
