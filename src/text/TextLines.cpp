/*
 * Cuts a text at its line feeds in one forward pass, copying out each piece. Empty input gives one
 * empty line.
 */
#include "text/TextLines.h"

#include "platform/format/Newlines.h"

namespace ail {

std::vector<std::string> SplitTextLines(std::string_view text, bool expandNewlines) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Expanding after the cut keeps the line numbers unchanged.
    lines.push_back(expandNewlines ? ExpandNewlines(line) : std::string(line));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

}  // namespace ail
