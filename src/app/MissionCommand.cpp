/*
 * Turns the mission words of the command line into a choice, puts that choice where the menu would
 * put it, and runs the mission scene. TakeMissionOption takes its words out of the arguments
 * first; RunMission then opens the session, loads the catalogue and save, and either hands the
 * choice over through WriteMissionChoice or prepares a replay. LoadScene receives only the scene's
 * index, so the settings must be complete before it is called. Windowed runs go on in RunWindowed;
 * headless runs loop here and end with one summary line.
 */
#include "app/MissionCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fmt/format.h>
#include <filesystem>
#include <fstream>

#include "aircraft/Airplane.h"
#include "app/Session.h"
#include "app/autopilot/Autopilot.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "menu/MissionHandOver.h"
#include "devtools/fly/Telemetry.h"
#include "devtools/fly/TelemetryRecorder.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/input/InputScript.h"

namespace ail::app {

namespace {
constexpr int kMissionScene = 2;
constexpr int kPlaneCount = 14;
constexpr int kTheatres = 6;
constexpr double kDefaultSeconds = 600;  // a headless mission that neither ends nor is limited

// Logs the message and gives the status back, so that a caller can report and return in one
// statement.
int Fail(int status, const std::string& message) {
  LogError("aileron", "{}", message);
  return status;
}

// Accepts only text that is a number from end to end: "3x" stops the conversion before `end` and
// is refused, and so is "+3", since from_chars takes no plus sign. A minus sign passes, so callers
// check the range themselves. `out` may have been changed even when the result is false.
bool ParseWhole(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end;
}

// Missions of campaign `mode` in the catalogue; 0 before it is built.
int CampaignMissions(int mode) {
  // The range check comes before the indexing below, so a mode without a campaign entry counts as
  // having no missions.
  if (mode < 0 || static_cast<size_t>(mode) >= GameData::campaignData.size()) return 0;
  return static_cast<int>(GameData::campaignData[static_cast<size_t>(mode)].missionData.size());
}
// A replay runs the mission last written to the settings again, with "Replay" = 1; `choice`
// takes that mission's mode and index for the summary line.
bool PrepareReplay(MissionChoice& choice, std::string& error) {
  // The game mode key serves as the sign that a mission has been started with this data folder;
  // without it there would be no mode or index to report.
  SettingsStore& s = device().settings;
  if (!s.HasKey(keys::kGameMode.name)) {
    error = "--replay: no mission has been flown with this data folder yet";
    return false;
  }
  if (!std::filesystem::exists(device().dataDir / replay_file::kName)) {
    error = "--replay: no recorded flight (" + (device().dataDir / replay_file::kName).string() + ")";
    return false;
  }
  choice.mode = keys::Get(s, keys::kGameMode);
  const bool campaign = game_mode::IsCampaign(choice.mode);
  // Campaigns keep their mission index under a key of their own, one per mode, while the other
  // modes keep the theatre in the map key.
  choice.index = campaign ? keys::Get(s, keys::kMissionID[static_cast<size_t>(choice.mode)], 0) : keys::Get(s, keys::kMapID);
  keys::Set(s, keys::kReplay, 1);
  return true;
}
// The menu's choice for `choice`: the other campaigns' missions, the theatre of a campaign and the
// sky stay as the settings store has them, as in the menu.
MenuChoice StartOf(const MissionChoice& choice) {
  // Both the check and the hand-over work on the result of this function, and RefusalText builds
  // it again to quote the same aircraft and cost.
  const SettingsStore& s = device().settings;
  const bool campaign = game_mode::IsCampaign(choice.mode);
  MenuChoice start;
  start.gameMode = choice.mode;
  start.mapID = campaign ? keys::Get(s, keys::kMapID) : choice.index;
  // Every campaign's stored mission is copied first and only the chosen campaign's entry is
  // replaced, so a start in campaign 1 leaves the progress of 0 and 2 as it was.
  for (size_t k = 0; k < keys::kMissionID.size(); ++k) start.missionID[k] = keys::Get(s, keys::kMissionID[k], 0);
  if (campaign) start.missionID[static_cast<size_t>(choice.mode)] = choice.index;
  start.skyID = keys::Get(s, keys::kSkyID);
  // A stored aircraft outside the range is pulled into it, so 20 becomes 13. An aircraft given on
  // the command line is not clamped, because ParseMissionChoice has already refused one out of
  // range.
  start.planeID = choice.plane.value_or(std::clamp(keys::Get(s, keys::kPlaneID), 0, kPlaneCount - 1));
  return start;
}
}  // namespace

std::optional<MissionChoice> ParseMissionChoice(const std::string& text, std::string& error) {
  const std::string usage = "--mission needs MODE:INDEX[:PLANE] (e.g. 0:0 or 20:1:6), not \"" + text + "\"";
  std::vector<std::string_view> parts;
  std::string_view rest = text;
  // Each colon closes one part and the text after the last colon is added below: "20:1:6" gives
  // "20" and "1" here, then "6". A trailing colon, as in "0:0:", leaves an empty third part, which
  // ParseWhole refuses. The parts are views into `text` and own nothing.
  for (size_t at; (at = rest.find(':')) != std::string_view::npos; rest.remove_prefix(at + 1)) parts.push_back(rest.substr(0, at));
  parts.push_back(rest);
  MissionChoice c;
  int plane = 0;
  // The count is tested first, since the later conditions index parts[0] and parts[1].
  if (parts.size() < 2 || parts.size() > 3 || !ParseWhole(parts[0], c.mode) || !ParseWhole(parts[1], c.index) ||
      (parts.size() == 3 && !ParseWhole(parts[2], plane))) {
    error = usage;
    return std::nullopt;
  }
  if (!game_mode::IsCampaign(c.mode) && c.mode != game_mode::kSurvival && c.mode != game_mode::kFreeFlight) {
    error = "--mission: no game mode " + std::to_string(c.mode) + " (give 0, 1 or 2 for a campaign, 10 survival, 20 free flight)";
    return std::nullopt;
  }
  const bool campaign = game_mode::IsCampaign(c.mode);
  // Theatres have a fixed upper limit, but a campaign's number of missions is known only once the
  // catalogue is loaded, so RunMission checks that limit.
  if (c.index < 0 || (!campaign && c.index >= kTheatres)) {
    error = "--mission: no " + std::string(campaign ? "mission " : "theatre ") + std::to_string(c.index) +
            (campaign ? "" : " (there are 6, 0 to 5)");
    return std::nullopt;
  }
  if (parts.size() == 3) {
    if (plane < 0 || plane >= kPlaneCount) {
      error = "--mission: no aircraft " + std::to_string(plane) + " (there are 14, 0 to 13)";
      return std::nullopt;
    }
    c.plane = plane;
  }
  return c;
}

// Collects the words in any order and checks the combinations after the loop, so "--autopilot
// --mission 0:0" works like the reverse. `args` is replaced only when there is a choice; on an
// error or without a mission it keeps its contents.
std::optional<MissionChoice> TakeMissionOption(std::vector<std::string>& args, std::string& error) {
  std::optional<MissionChoice> choice;
  std::vector<std::string> rest;
  bool autopilot = false, replay = false;
  std::optional<std::string> telemetry;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--autopilot" || args[i] == "--replay") {
      (args[i] == "--replay" ? replay : autopilot) = true;
      continue;
    }
    if (args[i] == "--telemetry") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = "--telemetry needs a path";
        return std::nullopt;
      }
      telemetry = args[++i];
      continue;
    }
    if (args[i] != "--mission") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      error = "--mission needs MODE:INDEX[:PLANE]";
      return std::nullopt;
    }
    // The increment steps over the value, so it does not reach `rest`. If --mission is repeated,
    // the last one counts.
    choice = ParseMissionChoice(args[++i], error);
    if (!choice) return std::nullopt;
  }
  if (replay && choice) {
    error = "--replay plays the last mission flown: give it without --mission";
    return std::nullopt;
  }
  // Mode and index stay 0 here as placeholders; PrepareReplay fills in the real ones from the
  // settings once the device is set up.
  if (replay) choice = MissionChoice{.replay = true};
  if (autopilot && (!choice || replay)) {
    error = "--autopilot flies a mission: give --mission MODE:INDEX too";
    return std::nullopt;
  }
  if (telemetry && !choice) {
    error = "--telemetry goes with --fly, --mission or --replay";
    return std::nullopt;
  }
  if (choice) {
    choice->autopilot = autopilot;
    choice->telemetry = telemetry;
    args = std::move(rest);
  }
  return choice;
}

const char* MissionUsageText() {
  return "  --mission MODE:INDEX[:PLANE]  start a mission as the menu does: MODE 0, 1, 2 (campaign,\n"
         "                          INDEX its mission), 10 survival or 20 free flight (INDEX the\n"
         "                          theatre); PLANE 0..13, default the last chosen\n"
         "  --autopilot             with --mission: the autopilot flies it through the touch controls\n"
         "  --replay                the last mission again, played back from its recording\n"
         "  --telemetry FILE        with --mission or --replay: one CSV line per physics step\n";
}

StartRefusal WriteMissionChoice(const MissionChoice& choice) {
  MenuChoice start = StartOf(choice);
  // The check comes before anything is handed over, so a refused start leaves the settings and
  // save untouched.
  const StartRefusal refusal = CheckStart(start);
  if (refusal == StartRefusal::kNone) HandOver(start);
  return refusal;
}

std::string RefusalText(const MissionChoice& choice, StartRefusal refusal) {
  const MenuChoice start = StartOf(choice);
  if (refusal == StartRefusal::kTooWeak) {
    const MISSIONDATA* mission = ChosenMission(start);
    return fmt::format("--mission: aircraft {} has power {:.1f}, the mission asks for {:.1f} (upgrade it or choose another)",
                       start.planeID, PowerValue(start.planeID), mission ? mission->PV : 0.0f);
  }
  // Every refusal other than a weak aircraft is reported as a lack of fuel, so a new kind of
  // refusal needs its own branch above.
  return fmt::format("--mission: the start needs {} fuel and the tank holds {} (one unit comes back every 5 minutes)",
                     FuelCost(start), GameData::gameSave ? GameData::gameSave->fuel : 0);
}

int RunMission(const Options& options, const MissionChoice& choice) {
  std::string error;
  const bool windowed = !options.headless;
  auto session = Session::Open(options, windowed, error);
  if (!session) return Fail(1, error);
  Engine& engine = session->engine();
  if (engine.sceneCount() <= kMissionScene) return Fail(1, "the scene list has no mission scene (index 2)");
  InputScript script;
  if (options.input && !InputScript::Load(*options.input, script, error)) return Fail(2, error);

  // The mission count, the start check and the funds read further down all depend on the catalogue
  // and save loaded here.
  GameData::InitAndLoad();
  if (game_mode::IsCampaign(choice.mode) && choice.index >= CampaignMissions(choice.mode))
    return Fail(2, "--mission: campaign " + std::to_string(choice.mode) + " has " +
                       std::to_string(CampaignMissions(choice.mode)) + " missions, 0 to " +
                       std::to_string(CampaignMissions(choice.mode) - 1));
  // A replay overwrites mode and index in this copy for the summary line, while `choice` keeps
  // what the command line asked for.
  MissionChoice flown = choice;
  if (!choice.replay) {
    if (const StartRefusal refusal = WriteMissionChoice(choice); refusal != StartRefusal::kNone)
      return Fail(2, RefusalText(choice, refusal));
  } else if (!PrepareReplay(flown, error)) {
    return Fail(2, error);
  }
  std::ofstream telemetry;
  if (choice.telemetry) {
    // Opened before the scene loads, so a path that cannot be written ends the run before any step
    // is flown.
    telemetry.open(*choice.telemetry, std::ios::trunc);
    if (!telemetry) return Fail(1, "cannot write " + *choice.telemetry);
    telemetry << Telemetry::Header() << '\n';
  }
  // Read after the hand-over and before the scene loads, so the summary shows what changed from
  // the loaded scene onwards.
  const int64_t funds = GameData::gameSave ? GameData::gameSave->funds : 0;
  const int64_t diamonds = GameData::gameSave ? GameData::gameSave->diamonds : 0;
  Autopilot autopilot;
  // The lambda refers to the local autopilot and engine, so no frame may be run through this
  // session after RunMission returns.
  if (choice.autopilot) session->hands = [&](InputState& input) { autopilot.Feed(engine, input); };
  engine.LoadScene(kMissionScene);
  if (choice.telemetry) {
    // The recorder can be attached only after the scene has loaded, because the player's aircraft
    // is found through the scene's GameControl.
    GameControl* gc = engine.FindObjectOfType<GameControl>();
    Airplane* player = gc ? gc->player.get() : nullptr;
    if (!player) return Fail(1, "the mission did not start: no aircraft for the telemetry");
    auto* recorder = engine.CreateObject("Telemetry")->AddComponent<TelemetryRecorder>();
    recorder->plane = player;
    recorder->out = &telemetry;
  }
  // A windowed run leaves here, so the step limit, the saved recording and the summary below
  // belong to headless runs.
  if (windowed) return RunWindowed(*session, options, options.input ? &script : nullptr);

  const long long steps =
      options.steps ? *options.steps : std::llround(options.seconds.value_or(kDefaultSeconds) * Time::kStepsPerSecond);
  // Taken after loading, so the limit and the summary count only steps run by the loop below.
  const uint64_t first = engine.time().stepCount;
  GameControl* gc = nullptr;
  while (engine.time().stepCount - first < static_cast<uint64_t>(steps) && !device().quitRequested()) {
    session->RunHeadlessFrame(options.input ? &script : nullptr);
    // Looked up again after each frame, so the tests use the object that exists now rather than a
    // pointer kept from earlier. If it is gone or its state is still none, the run counts as not
    // started.
    gc = engine.FindObjectOfType<GameControl>();
    if (!gc || gc->gameState == game_state::kNone) return Fail(1, "the mission did not start");
    if (game_state::IsOver(gc->gameState)) break;
  }
  const uint64_t ran = engine.time().stepCount - first;
  const int state = gc ? gc->gameState : game_state::kNone;
  // The recording stays for --replay, as the end screen's button would leave it.
  if (gc && !gc->isReplay)
    if (Airplane* player = gc->player.get()) player->SaveReplay();
  if (choice.telemetry) {
    // Buffered lines may reach the disk only on closing, so the stream is tested afterwards;
    // testing before would miss a failed last write.
    telemetry.close();
    if (!telemetry) return Fail(1, "writing " + *choice.telemetry + " failed (the telemetry is incomplete)");
  }
  std::string outcome = state == game_state::kComplete ? "complete" : state == game_state::kFailed ? "failed" : "running";
  if (state == game_state::kFailed && !gc->failReason.empty()) outcome += " (" + gc->failReason + ")";
  // Without a save the earlier figure is used again, which makes the printed change +0.
  const int64_t fundsNow = GameData::gameSave ? GameData::gameSave->funds : funds;
  const int64_t diamondsNow = GameData::gameSave ? GameData::gameSave->diamonds : diamonds;
  std::printf("%s %d:%d: %s after %llu steps (%.1f s), gameState %d, funds %+lld, diamonds %+lld\n",
              choice.replay ? "replay of mission" : "mission", flown.mode, flown.index, outcome.c_str(), static_cast<unsigned long long>(ran),
              static_cast<double>(ran) / Time::kStepsPerSecond, state, static_cast<long long>(fundsNow - funds),
              static_cast<long long>(diamondsNow - diamonds));
  return 0;
}

}  // namespace ail::app
