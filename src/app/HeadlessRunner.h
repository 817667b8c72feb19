#pragma once
#include "app/Options.h"

namespace ail::app {

// Runs the loop without a window, sound or real input, one physics step per frame, as fast as the
// machine allows, and prints a one-line summary. Returns the process exit status.
int RunHeadless(const Options& options);

}  // namespace ail::app
