#pragma once
// Text tables are plain files read line by line; code names a text by its line number.
#include <string>
#include <string_view>
#include <vector>

namespace ail {

// Lines split at line feeds only: a carriage return before one stays part of its line, and a final
// line feed leaves an empty last line. `expandNewlines` turns the two characters '\' 'n' into a
// line break, as every table but the aircraft model names wants.
std::vector<std::string> SplitTextLines(std::string_view text, bool expandNewlines);

}  // namespace ail
