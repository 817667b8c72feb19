#pragma once
// `aileron --fly PLANE`: one aircraft on the test field, on the runway or (--air) in the air.
// Windowed: chase camera, on-screen touch stick and throttle slider, keyboard controls. Headless:
// the controls come from --controls FILE, and --telemetry FILE records every physics step.
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace ail::app {

struct FlyOptions {
  std::string plane;                     // --fly PLANE: 0..13 or the aircraft's name
  bool air = false;                      // --air: start in the air
  bool deck = false;                     // --deck: start parked on the carrier's deck
  std::optional<std::string> controls;   // --controls FILE (headless)
  std::optional<std::string> telemetry;  // --telemetry FILE
};

// Takes --fly, --air, --deck, --controls and --telemetry (with their values) out of `args`, leaving the
// rest for ParseOptions. nullopt without --fly; on a mistake nullopt with `error` set.
std::optional<FlyOptions> TakeFlyOptions(std::vector<std::string>& args, std::string& error);
const char* FlyUsageText();

int RunFly(const Options& options, const FlyOptions& fly);

}  // namespace ail::app
