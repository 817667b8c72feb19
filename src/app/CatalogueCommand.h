#pragma once
// `aileron catalogue`: prints the catalogue the game builds at start (fuel rules, aircraft with
// their upgrade stages, campaigns with their missions, theatre unlock rules, diamond rewards) as
// one JSON object. Durations are ticks of 100 ns, as the save holds them.
#include <string>
#include <vector>

namespace ail::app {

// `args` are the words after "catalogue". Returns the exit status: 0 printed, 2 usage.
int RunCatalogueCommand(const std::vector<std::string>& args);

}  // namespace ail::app
