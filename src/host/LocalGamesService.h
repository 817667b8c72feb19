#pragma once
// The games service of a desktop build: a local user, always signed in, whose achievements and
// best scores live in "games.json" of the data directory (GamesRecord), rewritten atomically on
// every change. A file that cannot be read is logged and kept aside as "games.json.bad"; the
// service starts empty. If it cannot be kept aside either, the service keeps its reports in memory
// only, so the unreadable file is never overwritten. The screens are log lines.
#include <filesystem>

#include "host/GamesRecord.h"
#include "host/GamesService.h"

namespace ail {

class LocalGamesService : public GamesService {
 public:
  // An empty `dataDir` keeps everything in memory.
  explicit LocalGamesService(const std::filesystem::path& dataDir);

  bool signedIn() const override { return true; }
  void SignIn(std::function<void(bool)> done) override;
  // Keeps the highest progress reported; a value outside 0..100 is logged and dropped.
  void ReportProgress(std::string_view achievement, double percent) override;
  // Keeps the best (highest) score.
  void ReportScore(std::string_view leaderboard, int64_t score) override;
  void ShowAchievements() override;
  void ShowLeaderboards() override;

  const GamesRecord& record() const { return record_; }

 private:
  void Store();

  std::filesystem::path file_;  // empty: memory only
  GamesRecord record_;
};

}  // namespace ail
