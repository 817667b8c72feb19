#pragma once
// The persistent key-value settings store: small int, float and string values by key. A key holds
// one type at a time; setting another type replaces it, and reading it as another type gives the
// default. Every change is written through to a small JSON file at once (the game changes few keys,
// and a lost setting after a crash is worse than a write). An unreadable or corrupt file is
// reported once in the log and only its readable entries are kept (none if it is not JSON); before
// the first change replaces it, the file is kept aside as "<name>.bad".
// An empty path gives a memory-only store.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ail {

class SettingsStore {
 public:
  static constexpr size_t kMaxFileBytes = 1 << 20;

  explicit SettingsStore(std::filesystem::path path = {});

  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the file now; true when it is on disk (always true for a memory-only store).
  bool Save();

  const std::filesystem::path& path() const { return path_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;

  void Load();
  void Set(std::string_view key, Value value);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  bool fileIsBad_ = false;      // the file on disk could not be read: move it aside before writing
  bool reportedWriteError_ = false;  // one message per run of failed writes
};

}  // namespace ail
