#pragma once
// The game's eleven achievements and four leaderboards on the games service, and the report made
// from the save's cumulative counters when a mission ends or is left. The identifiers are the
// service's configuration; the titles are for the support tools (`aileron stats`).
#include <array>

#include "data/GAMESAVE.h"
#include "host/GamesService.h"

namespace ail {

struct GamesServiceEntry {
  const char* id;
  const char* title;
};

// In report order: the three campaigns completed, planeKills >= 1, 10, 100, 1000,
// missionCompletes >= 1, 10, 100, 500.
extern const std::array<GamesServiceEntry, 11> kAchievements;
// In report order: missionCompletes, planeKills, maxSurvivalKills, totalDistance (whole km).
extern const std::array<GamesServiceEntry, 4> kLeaderboards;

// Unless the user is signed out: progress 100 for every achievement whose condition `save` meets,
// then the four scores, in table order. The caller skips it in replays.
void ReportAchievementLeaderboard(const GAMESAVE& save, GamesService& service);

}  // namespace ail
