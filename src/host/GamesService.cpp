/*
 * Holds the process-wide games service and puts a do-nothing one in its place when none is given,
 * so callers need no null check.
 */
#include "host/GamesService.h"

namespace ail {
namespace {

class AbsentGamesService : public GamesService {
 public:
  bool signedIn() const override { return false; }
  void SignIn(std::function<void(bool)> done) override {
    if (done) done(false);
  }
  void ReportProgress(std::string_view, double) override {}
  void ReportScore(std::string_view, int64_t) override {}
  void ShowAchievements() override {}
  void ShowLeaderboards() override {}
};

std::unique_ptr<GamesService>& Installed() {
  static std::unique_ptr<GamesService> installed = std::make_unique<AbsentGamesService>();
  return installed;
}

}  // namespace

GamesService& gamesService() { return *Installed(); }

// The previous service is destroyed here, so a reference kept from gamesService() must not be used
// afterwards.
void InstallGamesService(std::unique_ptr<GamesService> service) {
  Installed() = service ? std::move(service) : std::make_unique<AbsentGamesService>();
}

}  // namespace ail
