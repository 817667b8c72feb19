#pragma once
// The platform's games service: the local user's sign-in, achievement progress and leaderboard
// scores, and the service's own achievements and leaderboards screens.
//
// One per process: the program installs one at start (the local service on a desktop); until
// then gamesService() is the absent service, never signed in, which drops every report.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace ail {

class GamesService {
 public:
  virtual ~GamesService() = default;
  virtual bool signedIn() const = 0;
  // Starts the sign-in; `done` (optional) hears whether the user is signed in afterwards.
  virtual void SignIn(std::function<void(bool signedIn)> done = {}) = 0;
  // Progress of an achievement in percent, 100 = unlocked.
  virtual void ReportProgress(std::string_view achievement, double percent) = 0;
  virtual void ReportScore(std::string_view leaderboard, int64_t score) = 0;
  virtual void ShowAchievements() = 0;
  virtual void ShowLeaderboards() = 0;
};

GamesService& gamesService();
// Replaces the process-wide service; nullptr restores the absent one.
void InstallGamesService(std::unique_ptr<GamesService> service);

}  // namespace ail
