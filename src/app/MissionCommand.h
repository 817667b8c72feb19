#pragma once
// `aileron --mission MODE:INDEX[:PLANE]`: starts a mission directly, as the menu's start button
// does (the same settings keys, then scene 2). MODE is a campaign (0, 1, 2) with INDEX its
// mission, survival (10) or free flight (20) with INDEX the theatre; PLANE (0..13) defaults to
// the aircraft last chosen. Headless, the run ends with the mission (or after --seconds/--steps)
// and prints one line with the outcome. --autopilot hands the controls to the autopilot.
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"
#include "menu/MissionHandOver.h"

namespace ail::app {

struct MissionChoice {
  int mode = 0;
  int index = 0;
  std::optional<int> plane;
  bool autopilot = false;  // --autopilot: the autopilot flies it (app/autopilot/Autopilot.h)
  // --replay: the last mission again, played back from its recording ("/Replay.dat"), as the end
  // screen's "Replay" does; mode, index and aircraft are the settings' of that mission.
  bool replay = false;
  std::optional<std::string> telemetry;  // --telemetry FILE: one CSV line per step of the player's aircraft
};

// Takes --mission with its value, --replay, --autopilot and --telemetry with its value out of
// `args`, leaving the rest for ParseOptions. nullopt without --mission or --replay; on a mistake
// nullopt with `error` set.
std::optional<MissionChoice> TakeMissionOption(std::vector<std::string>& args, std::string& error);
// "MODE:INDEX[:PLANE]"; nullopt with `error` set when it is not one.
std::optional<MissionChoice> ParseMissionChoice(const std::string& text, std::string& error);
const char* MissionUsageText();

// Starts the choice as the menu's start button does, through the same hand-over
// (menu/MissionHandOver.h): the settings keys, the effective specification of the aircraft from the
// save's upgrades, "Replay" = 0, for campaigns the secondary weapon and one more mission start, the
// hand-over file and the save. A start the menu refuses (too weak an aircraft in a full campaign,
// too little fuel) writes nothing and says why. The catalogue and save must be loaded.
StartRefusal WriteMissionChoice(const MissionChoice& choice);
// The message for a refused start.
std::string RefusalText(const MissionChoice& choice, StartRefusal refusal);

int RunMission(const Options& options, const MissionChoice& choice);

}  // namespace ail::app
