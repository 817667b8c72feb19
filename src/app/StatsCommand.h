#pragma once
// `aileron stats`: prints what the local games service keeps in the data directory (--data-dir):
// the user, each of the game's achievements with its progress, each leaderboard's best score, and
// any other entry the file holds.
#include <string>
#include <vector>

#include "app/Options.h"

namespace ail::app {

// `args` are the words after "stats". Returns the exit status: 0 printed, 1 the data directory or
// the record cannot be read, 2 usage.
int RunStatsCommand(const Options& options, const std::vector<std::string>& args);

}  // namespace ail::app
