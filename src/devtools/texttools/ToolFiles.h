#pragma once
// Where the text tools read and write: "texttools/" in the data directory. A name from a scene
// field is taken as a file name only (a Windows default such as "D:/test.txt" becomes "test.txt"),
// so scene data cannot make a tool write anywhere else.
#include <filesystem>
#include <optional>
#include <string_view>

namespace ail::texttools {

// The file for `name`, or null when there is no data directory or the name holds no file name.
std::optional<std::filesystem::path> ToolFile(std::string_view name);
// Writes `text` to the tool file `name`; false (logged) when it cannot.
bool WriteToolFile(std::string_view name, std::string_view text);

}  // namespace ail::texttools
