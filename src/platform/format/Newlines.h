#pragma once
// Text tables write line breaks as the two characters '\' and 'n'; loaded texts turn them into
// real line feeds.
#include <string>
#include <string_view>

namespace ail {

std::string ExpandNewlines(std::string_view text);

}  // namespace ail
