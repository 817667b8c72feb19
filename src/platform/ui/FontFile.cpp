/*
 * Picks the font file by taking the environment variable if it is set, else the first candidate
 * path that exists.
 */
#include "platform/ui/FontFile.h"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace ail::ui {

std::string FindFontFile(std::string& error) {
  std::error_code ec;
  // An empty variable counts as unset. A set one is final: a bad path is an error, not a fallback
  // to the search.
  if (const char* env = std::getenv("AILERON_FONT"); env && *env) {
    if (std::filesystem::is_regular_file(env, ec)) return env;
    error = std::string("AILERON_FONT is set to \"") + env + "\", which is not a readable font file";
    return {};
  }
  static constexpr std::array<const char*, 4> kCandidates{
      "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
      "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
      "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
  };
  // List order is preference; with ec a failed lookup reads as false instead of throwing.
  for (const char* path : kCandidates)
    if (std::filesystem::is_regular_file(path, ec)) return path;
  error = "no font with Chinese glyphs found: install the Debian package fonts-wqy-microhei "
          "(scripts/install-deps) or set AILERON_FONT to a .ttf/.ttc file";
  return {};
}

}  // namespace ail::ui
