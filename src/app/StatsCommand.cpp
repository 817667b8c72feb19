/*
 * Reads the saved record straight from the data directory, without installing a device or an
 * engine, and prints it as plain text. Section lays out both lists and takes the value's
 * formatting as a parameter: Progress for achievements, a lambda for best scores. The report is
 * built whole before it is written, so a run that fails prints no part of it to standard output.
 */
#include "app/StatsCommand.h"

#include <fmt/format.h>

#include <cstdio>

#include "host/Achievements.h"
#include "host/GamesRecord.h"
#include "platform/core/Log.h"
#include "platform/device/DataDir.h"

namespace ail::app {
namespace {

// Both ends are clamped into words, so 100 or more reads "unlocked" and zero or less "locked";
// 45.5 gives "45.5%".
std::string Progress(double percent) {
  return percent >= 100 ? "unlocked" : percent <= 0 ? "locked" : fmt::format("{}%", percent);
}

// The game's entries in report order (`missing` for those never reported), then any other entry
// the record holds.
template <class Entries, class Map, class Format>
std::string Section(const char* heading, const Entries& entries, const Map& values, const char* missing, Format format) {
  std::string text = fmt::format("{}:\n", heading);
  for (const GamesServiceEntry& e : entries) {
    auto it = values.find(e.id);
    text += fmt::format("  {:<32} {}\n", e.title, it == values.end() ? std::string(missing) : format(it->second));
  }
  // Second pass: an id found among the entries was printed above under its title, so only the rest
  // appear, as the bare id in parentheses.
  for (const auto& [id, value] : values) {
    bool known = false;
    for (const GamesServiceEntry& e : entries) known = known || id == e.id;
    if (!known) text += fmt::format("  {:<32} {}\n", "(" + id + ")", format(value));
  }
  return text;
}

}  // namespace

int RunStatsCommand(const Options& options, const std::vector<std::string>& args) {
  if (!args.empty()) {
    LogError("aileron stats", "takes no words (usage: aileron [--data-dir DIR] stats)");
    return 2;
  }
  std::string error;
  const std::filesystem::path dataDir = ResolveDataDir(options.dataDir, &error);
  if (dataDir.empty()) {
    LogError("aileron stats", "{}", error);
    return 1;
  }
  std::optional<GamesRecord> record = GamesRecord::Read(dataDir / GamesRecord::kFileName, error);
  // No record with an empty `error` isn't a failure: it counts as nothing reported yet, and a
  // default record is shown, with exit status 0.
  if (!record && !error.empty()) {
    LogError("aileron stats", "{}", error);
    return 1;
  }
  const GamesRecord shown = record.value_or(GamesRecord{});
  std::string text = fmt::format("games service: user \"{}\", signed in{}\n", shown.user,
                                 record ? "" : " (nothing reported yet)");
  text += Section("achievements", kAchievements, shown.achievements, "locked", Progress);
  text += Section("leaderboards (best scores)", kLeaderboards, shown.bestScores, "none",
                  [](int64_t best) { return fmt::format("{}", best); });
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  return 0;
}

}  // namespace ail::app
