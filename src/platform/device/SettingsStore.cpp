/*
 * Keeps settings in an in-memory map that is filled once from a JSON file and written back as a
 * whole after each change. Getters read only the map, so they work the same when there is no file
 * or a write has failed. Loading notes whether anything in the file was unreadable, and Save acts
 * on that note by moving the file aside before its first write. Setters funnel through Set, which
 * skips the write when nothing changed.
 */
#include "platform/device/SettingsStore.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace ail {

// File layout: {"int": {key: n}, "float": {key: x}, "string": {key: "text"}}. One section per type
// keeps 1 and 1.0 apart. JSON has no NaN or infinities, so those floats are written as strings.
namespace {

using nlohmann::json;

json FloatToJson(float v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  // The float widens to a double exactly, so narrowing it again on load restores the same value:
  // 0.1f is written as 0.10000000149011612.
  return v;
}

// Any JSON number is accepted, so a hand-written 1 in the float section loads as 1.0. On false,
// `out` is left untouched.
bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    out = j.get<float>();
    return true;
  }
  if (!j.is_string()) return false;
  const auto& s = j.get_ref<const std::string&>();
  if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
  else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
  else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
  else return false;
  return true;
}

bool IntFromJson(const json& j, int32_t& out) {
  if (j.is_number_unsigned()) {
    const auto v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
    out = static_cast<int32_t>(v);
    return true;
  }
  if (!j.is_number_integer()) return false;
  const auto v = j.get<int64_t>();
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(v);
  return true;
}

template <typename... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
  LogWarning("settings", format, std::forward<Args>(args)...);
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

void SettingsStore::Load() {
  std::error_code ec;
  // When the existence check itself fails, loading goes on, so that the read below reports the
  // reason and marks the file as bad.
  if (!std::filesystem::exists(path_, ec) && !ec) return;  // first run: nothing stored yet
  std::string error;
  const auto bytes = ReadFileBytes(path_, kMaxFileBytes, &error);
  if (!bytes) {
    Report("{}; starting with empty settings", error);
    fileIsBad_ = true;
    return;
  }
  // With exceptions off, a syntax error yields a discarded value, which the object check below
  // turns away.
  const json root = json::parse(bytes->begin(), bytes->end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    Report("\"{}\" is not a settings file; starting with empty settings", path_.string());
    fileIsBad_ = true;
    return;
  }
  int skipped = 0;
  for (const auto& [section, entries] : root.items()) {
    if (!entries.is_object() || (section != "int" && section != "float" && section != "string")) {
      // An unknown section counts once per entry and a section that is not an object counts as
      // one, so an unknown section with three keys adds 3.
      skipped += entries.is_object() ? static_cast<int>(entries.size()) : 1;
      continue;
    }
    for (const auto& [key, j] : entries.items()) {
      int32_t i;
      float f;
      // Sections are visited in alphabetical order (float, int, string), so a key that appears in
      // several keeps the value from the last of them.
      if (section == "int" && IntFromJson(j, i)) values_[key] = i;
      else if (section == "float" && FloatFromJson(j, f)) values_[key] = f;
      else if (section == "string" && j.is_string()) values_[key] = j.get<std::string>();
      else ++skipped;
    }
  }
  if (skipped > 0) {
    Report("ignored {} unreadable entries in \"{}\"", skipped, path_.string());
    fileIsBad_ = true;
  }
}

int32_t SettingsStore::GetInt(std::string_view key, int32_t def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  // get_if gives null when the key holds another type, which leads to the default.
  const auto* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float SettingsStore::GetFloat(std::string_view key, float def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return def;
  const auto* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view def) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const auto* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void SettingsStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::Set(std::string_view key, Value value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Same type and bits: nothing to write (compares NaN as unchanged too).
    const bool same = it->second.index() == value.index() &&
                      (std::holds_alternative<float>(value)
                           ? std::memcmp(&std::get<float>(value), &std::get<float>(it->second), sizeof(float)) == 0
                           : it->second == value);
    // The bitwise float comparison tells 0.0 from -0.0, so a change of sign alone is still saved.
    // After a failed write, setting the same value again returns here without a new attempt.
    if (same) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  Save();
}

void SettingsStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Save();
}

// Writes even if the store was already empty, unlike DeleteKey, which returns early for an unknown
// key.
void SettingsStore::DeleteAll() {
  values_.clear();
  Save();
}

bool SettingsStore::Save() {
  if (path_.empty()) return true;
  if (fileIsBad_) {
    // Keep what could not be read, for a person to recover, before the first write replaces it.
    std::filesystem::path aside = path_;
    aside += ".bad";
    std::error_code ec;
    // The rename replaces an earlier ".bad" file of the same name.
    std::filesystem::rename(path_, aside, ec);
    // A failed rename matters only while the unreadable file is still there. Returning before the
    // write keeps its contents, and since fileIsBad_ stays set, the next Save tries the move
    // again.
    if (ec && std::filesystem::exists(path_)) {
      if (!reportedWriteError_)
        Report("cannot move the unreadable \"{}\" aside ({}); settings are kept in memory only", path_.string(),
               ec.message());
      reportedWriteError_ = true;
      return false;
    }
    if (!ec) Report("kept the unreadable settings file as \"{}\"", aside.string());
    // Cleared before the write, because the bad file is already out of the way even if that write
    // fails.
    fileIsBad_ = false;
  }
  // The three sections are created up front, so even an empty store writes a complete object that
  // Load accepts.
  json root = {{"int", json::object()}, {"float", json::object()}, {"string", json::object()}};
  for (const auto& [key, value] : values_) {
    if (const auto* i = std::get_if<int32_t>(&value)) root["int"][key] = *i;
    else if (const auto* f = std::get_if<float>(&value)) root["float"][key] = FloatToJson(*f);
    else root["string"][key] = std::get<std::string>(value);
  }
  // Replace invalid UTF-8 in keys or strings rather than throw: the text is the player's own.
  const std::string text = root.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
  std::string error;
  if (!WriteTextFileAtomic(path_, text, &error)) {
    if (!reportedWriteError_) Report("{}; settings are kept in memory only", error);
    reportedWriteError_ = true;
    return false;
  }
  reportedWriteError_ = false;
  return true;
}

}  // namespace ail
