#pragma once
// What the local games service keeps, and its file "games.json" in the data directory:
//   {"user": "local", "achievements": {"<id>": percent, ...}, "leaderboards": {"<id>": best, ...}}
// percent is 0..100, best a whole number (the highest score reported).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ail {

struct GamesRecord {
  std::string user = "local";
  std::map<std::string, double, std::less<>> achievements;  // id -> percent
  std::map<std::string, int64_t, std::less<>> bestScores;    // leaderboard id -> best score

  static constexpr const char* kFileName = "games.json";

  std::string ToJson() const;
  // Null with `error` set when `text` is not such a record.
  static std::optional<GamesRecord> FromJson(std::string_view text, std::string& error);
  // The record in `file`: nullopt with `error` empty when there is none, with `error` set when it
  // cannot be read or is not a record.
  static std::optional<GamesRecord> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace ail
