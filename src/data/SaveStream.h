#pragma once
// The save as a binary object stream: one object graph rooted at a GAMESAVE, with the classes
// GAMESAVE, PLANESAVE and CAMPAIGNSAVE of the library kSaveLibrary. The same bytes are the save
// file and the payload exchanged with the host app; .NET's BinaryFormatter reads and writes them
// for classes of the same names and fields.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/GAMESAVE.h"
#include "data/SaveLayout.h"

namespace ail {

// Twenty characters: the stream lengths below depend on it.
inline constexpr std::string_view kSaveLibrary = "AileronSaveRecords32";
inline constexpr size_t kCurrentSaveBytes = 8800;  // a save of kCurrentLayout
inline constexpr size_t kOldSaveBytes = 2986;      // a save of kOldLayout

std::vector<uint8_t> SaveToStream(const GAMESAVE& save);

// The save in `bytes`, which must have `layout` and pass CheckSave; otherwise nullopt with `error`.
// Any library name is accepted.
std::optional<GAMESAVE> SaveFromStream(std::span<const uint8_t> bytes, const SaveLayout& layout,
                                       std::string* error = nullptr);

}  // namespace ail
