/*
 * Keeps the local user's record in memory and writes it back whole after a change. The constructor
 * decides whether there is a file to write: file_ is set only as its last step, and Store does
 * nothing while it is empty, so the report methods need not know which case they are in.
 */
#include "host/LocalGamesService.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace ail {

LocalGamesService::LocalGamesService(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return;
  const std::filesystem::path file = dataDir / GamesRecord::kFileName;
  std::string error;
  // A missing file gives neither a record nor an error, so both branches are skipped and the first
  // change creates it.
  if (std::optional<GamesRecord> stored = GamesRecord::Read(file, error)) {
    record_ = std::move(*stored);
  } else if (!error.empty()) {
    std::filesystem::path aside = file;
    aside += ".bad";
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      LogError("games", "{}; it cannot be kept aside ({}), so nothing is written over it", error, ec.message());
      // Leaving before file_ is set is what keeps Store away from the unreadable file.
      return;
    }
    LogWarning("games", "{}; kept aside as {}, starting with no achievements", error, aside.string());
  }
  file_ = file;
}

void LocalGamesService::SignIn(std::function<void(bool)> done) {
  if (done) done(true);
}

void LocalGamesService::ReportProgress(std::string_view achievement, double percent) {
  if (!std::isfinite(percent) || percent < 0 || percent > 100) {
    LogWarning("games", "achievement \"{}\": progress {} is not 0 to 100; dropped", achievement, percent);
    return;
  }
  auto [it, added] = record_.achievements.try_emplace(std::string(achievement), percent);
  // `added` matters: a new entry already equals `percent`, so without it a first report would
  // never reach the file. With 40 stored, 30 stops here and 60 goes on.
  if (!added && it->second >= percent) return;
  it->second = percent;
  Store();
}

void LocalGamesService::ReportScore(std::string_view leaderboard, int64_t score) {
  // A first score is stored whatever its value, zero and negative ones included.
  auto [it, added] = record_.bestScores.try_emplace(std::string(leaderboard), score);
  if (!added && it->second >= score) return;
  it->second = score;
  Store();
}

void LocalGamesService::Store() {
  if (file_.empty()) return;
  std::string error;
  // A failed write loses nothing in memory, and the next change tries again with the whole record.
  if (!WriteTextFileAtomic(file_, record_.ToJson(), &error))
    LogWarning("games", "achievements not stored (kept for this run): {}", error);
}

void LocalGamesService::ShowAchievements() {
  LogInfo("games", "achievements of {}: {} reported", record_.user, record_.achievements.size());
  for (const auto& [id, percent] : record_.achievements) LogInfo("games", "  {} {}%", id, percent);
}

void LocalGamesService::ShowLeaderboards() {
  LogInfo("games", "best scores of {}:", record_.user);
  for (const auto& [id, best] : record_.bestScores) LogInfo("games", "  {} {}", id, best);
}

}  // namespace ail
