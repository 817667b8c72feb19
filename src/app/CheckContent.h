#pragma once
// `aileron check-content`: loads every template and scene under the assets folder, resolving every
// reference, and checks the authoring rules the game relies on but cannot repair at run time:
// every mission named by the mission scene exists and has a Mission record; a mission's text file
// in every language has a line for each headline and message of its objectives plus the failure
// line; no cinematic (type 3) comes first; enemy and friendly lists have no empty entries; a wave
// table has consistent rows, aircraft and spawn points that exist, and a `waveRepeat` between 1
// and its length (survival missions need a table); an AI aircraft has a route that does not end
// with a target. Each problem is one line "FILE: OBJECT/PATH: Type.field: what is wrong".
#include <filesystem>
#include <string>
#include <vector>

#include "app/Options.h"

namespace ail::app {

// Every problem found in the assets folder `root`, in file order; empty when it is clean.
std::vector<std::string> CheckContent(const std::filesystem::path& root);

// Prints the problems; 0 when clean, 1 with problems, 2 on a mistake in the command line.
int RunCheckContent(const Options& options, const std::vector<std::string>& args);

}  // namespace ail::app
