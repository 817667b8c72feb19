#pragma once
// The per-user data directory: saves, settings, the mission hand-over and replay files.
#include <filesystem>
#include <optional>
#include <string>

namespace ail {

// Picks, in order: the --data-dir value, $AILERON_DATA_DIR, $XDG_DATA_HOME/aileron,
// $HOME/.local/share/aileron (empty variables count as unset), makes it absolute and creates it.
// On failure returns an empty path and says why in `error`.
std::filesystem::path ResolveDataDir(std::optional<std::string> commandLineOverride, std::string* error = nullptr);

}  // namespace ail
