/*
 * Turns a name from a scene field into a path inside the tools' own folder and writes text there,
 * logging failures.
 */
#include "devtools/texttools/ToolFiles.h"

#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

namespace ail::texttools {

std::optional<std::filesystem::path> ToolFile(std::string_view name) {
  // The colon counts as a separator too, so "D:test.txt" also gives "test.txt"; "out/" leaves
  // nothing and is refused below.
  const size_t cut = name.find_last_of("/\\:");
  const std::string_view file = cut == std::string_view::npos ? name : name.substr(cut + 1);
  if (device().dataDir.empty() || file.empty() || file == "." || file == "..") return std::nullopt;
  return device().dataDir / "texttools" / std::string(file);
}

bool WriteToolFile(std::string_view name, std::string_view text) {
  const auto file = ToolFile(name);
  if (!file) {
    LogError("texttools", "\"{}\" names no file the text tools may write", name);
    return false;
  }
  std::error_code ec;
  // A failure here is left to the write below, which then fails and is logged.
  std::filesystem::create_directories(file->parent_path(), ec);
  std::string error;
  if (WriteTextFileAtomic(*file, text, &error)) return true;
  LogError("texttools", "{}: {}", file->string(), error);
  return false;
}

}  // namespace ail::texttools
