#pragma once
// Whole-file reads and crash-safe writes for the data directory (saves, settings, hand-over and
// replay files). A write either replaces the file completely or leaves the old one untouched.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ail {

// Writes a temporary file beside `path`, flushes and fsyncs it, renames it over `path` and fsyncs
// the directory. On failure the old file stays as it was, the temporary file is removed, false is
// returned and `error` (when given) says why.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes, std::string* error = nullptr);
bool WriteTextFileAtomic(const std::filesystem::path& path, std::string_view text, std::string* error = nullptr);

// The whole file, or nullopt (with `error`) when it is missing, unreadable or longer than
// `maxBytes`. Never reads more than maxBytes + 1 bytes, so a huge file cannot exhaust memory.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& path, size_t maxBytes,
                                                  std::string* error = nullptr);

}  // namespace ail
