#pragma once
// Finding the UI font: a TrueType collection with Latin and Chinese glyphs. AILERON_FONT names a
// font file to use instead of the search (Debian's fonts-wqy-microhei is the default).
#include <string>

namespace ail::ui {

// The font path, or empty with `error` saying what to install or set.
std::string FindFontFile(std::string& error);

}  // namespace ail::ui
