/*
 * Turns the games record into JSON text and back, and checks it strictly on the way in. Reading a
 * file is a size-limited read followed by the same parser that takes plain text. The parser fills
 * a fresh record and returns it only when every entry has passed, so a caller gets a whole record
 * or none.
 */
#include "host/GamesRecord.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/device/Files.h"

namespace ail {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;  // a few hundred bytes in use

}  // namespace

// The ordered JSON type keeps the order of insertion, so "user" comes first, and the maps give
// their ids sorted; equal records give equal text.
std::string GamesRecord::ToJson() const {
  nlohmann::ordered_json j;
  j["user"] = user;
  j["achievements"] = nlohmann::ordered_json::object();
  for (const auto& [id, percent] : achievements) j["achievements"][id] = percent;
  j["leaderboards"] = nlohmann::ordered_json::object();
  for (const auto& [id, best] : bestScores) j["leaderboards"][id] = best;
  return j.dump(2) + "\n";
}

std::optional<GamesRecord> GamesRecord::FromJson(std::string_view text, std::string& error) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // An unknown key refuses the whole text: the record has no place for it, so the next ToJson
  // would lose it.
  for (const auto& [key, value] : j.items()) {
    if (key != "user" && key != "achievements" && key != "leaderboards") {
      error = "unknown key \"" + key + "\"";
      return std::nullopt;
    }
  }
  GamesRecord r;
  const auto user = j.find("user");
  if (user == j.end() || !user->is_string() || user->get_ref<const std::string&>().empty()) {
    error = "\"user\" must be a name";
    return std::nullopt;
  }
  r.user = *user;
  for (const char* section : {"achievements", "leaderboards"}) {
    const auto s = j.find(section);
    if (s == j.end() || !s->is_object()) {
      error = std::string("\"") + section + "\" must be an object";
      return std::nullopt;
    }
    const bool achievements = s.key() == "achievements";
    for (const auto& [id, value] : s->items()) {
      const std::string where = std::string(section) + " \"" + id + "\"";
      if (achievements) {
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
            value.get<double>() > 100) {
          error = where + ": progress must be a number from 0 to 100";
          return std::nullopt;
        }
        r.achievements[id] = value.get<double>();
      } else {
        // A number written with a fraction is refused even when it is whole: 12 passes, 12.0 does
        // not.
        if (!value.is_number_integer()) {
          error = where + ": a best score must be a whole number";
          return std::nullopt;
        }
        // The parser holds non-negative integers as unsigned, so 9223372036854775808, one above
        // the signed limit, gets this far and would turn negative in the conversion below.
        if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT64_MAX)) {
          error = where + ": the best score is too large";
          return std::nullopt;
        }
        r.bestScores[id] = value.get<int64_t>();
      }
    }
  }
  return r;
}

std::optional<GamesRecord> GamesRecord::Read(const std::filesystem::path& file, std::string& error) {
  // Callers tell a missing file from a bad one by this text alone, so an old message must not
  // survive.
  error.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file, kMaxFileBytes, &error);
  if (!bytes) return std::nullopt;
  std::optional<GamesRecord> record =
      FromJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
  if (!record) error = file.string() + ": " + error;
  return record;
}

}  // namespace ail
