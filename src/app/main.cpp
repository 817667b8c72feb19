// The `aileron` program: the windowed game, the headless runner and the support commands.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CatalogueCommand.h"
#include "app/CheckContent.h"
#include "app/FlyCommand.h"
#include "app/HeadlessRunner.h"
#include "app/MissionCommand.h"
#include "app/Options.h"
#include "app/SaveCommand.h"
#include "devtools/renderdemo/RenderDemo.h"
#include "app/Session.h"
#include "app/StatsCommand.h"
#include "app/Startup.h"
#include "platform/core/Log.h"
#include "platform/input/InputScript.h"

// Works as a chain of early returns: option parsing first, then help, sub-commands, the demo,
// flights and missions, the headless run, and last the windowed game. Bad arguments, an unresolved
// scene or an unreadable input script return 2; a session that fails to open returns 1.
int main(int argc, char** argv) {
  using namespace ail::app;
  // A message repeated up to the end still gets its count written.
  std::atexit([] { ail::FlushLog(); });
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  // The flight options are the aircraft module's; a sub-command's own words are left alone.
  std::optional<FlyOptions> fly;
  if (args.empty() || args[0] != "save") fly = TakeFlyOptions(args, error);
  std::optional<MissionChoice> mission;
  // An error from the flight options skips this step and ParseOptions, so the first message is the
  // one reported below.
  if (error.empty() && (args.empty() || args[0] != "save")) mission = TakeMissionOption(args, error);
  auto options = error.empty() ? ParseOptions(args, error) : std::nullopt;
  // Also catches errors from the two steps above, because options stays empty once error is set.
  if (!options) {
    ail::LogError("aileron", "{}", error);
    std::fprintf(stderr, "%s%s%s", UsageText(), FlyUsageText(), MissionUsageText());
    return 2;
  }
  // Tested before the commands, so asking for help together with a sub-command prints the usage
  // and runs nothing.
  if (options->help) {
    std::printf("%s%s%s", UsageText(), FlyUsageText(), MissionUsageText());
    return 0;
  }
  // Each sub-command receives its words without its own name: "save a b" passes {a, b}.
  if (!options->command.empty() && options->command[0] == "save")
    return RunSaveCommand({options->command.begin() + 1, options->command.end()});
  if (!options->command.empty() && options->command[0] == "catalogue")
    return RunCatalogueCommand({options->command.begin() + 1, options->command.end()});
  if (!options->command.empty() && options->command[0] == "check-content")
    return RunCheckContent(*options, {options->command.begin() + 1, options->command.end()});
  if (!options->command.empty() && options->command[0] == "stats")
    return RunStatsCommand(*options, {options->command.begin() + 1, options->command.end()});
  // Reached only when none of the four names above matched.
  if (!options->command.empty()) {
    ail::LogError("aileron", "unknown command \"{}\"", options->command[0]);
    std::fprintf(stderr, "%s", UsageText());
    return 2;
  }
  if (options->demo) {
    if (*options->demo != "render") {
      ail::LogError("aileron", "unknown demo \"{}\" (there is: render)", *options->demo);
      return 2;
    }
    return RunRenderDemo({.screenshot = options->screenshot, .frames = options->frames});
  }
  // Each would choose what to run, so the pair is refused rather than letting the order below
  // decide.
  if (fly && mission) {
    ail::LogError("aileron", "give --fly or --mission, not both");
    return 2;
  }
  if (fly) return RunFly(*options, *fly);
  if (mission) return RunMission(*options, *mission);
  // Comes after flights and missions, which receive the options themselves, headless flag
  // included.
  if (options->headless) return RunHeadless(*options);

  auto session = Session::Open(*options, true, error);
  if (!session) {
    ail::LogError("aileron", "{}", error);
    return 1;
  }
  // A negative index means failure, with the reason in error.
  const int scene = ResolveScene(session->engine(), *options, error);
  if (scene < 0) {
    ail::LogError("aileron", "{}", error);
    return 2;
  }
  // Lives in main because RunWindowed gets a pointer to it, or null when no input was asked for.
  // Loading it before the scene lets a bad script stop the program early.
  ail::InputScript script;
  if (options->input && !ail::InputScript::Load(*options->input, script, error)) {
    ail::LogError("aileron", "{}", error);
    return 2;
  }
  session->engine().LoadScene(scene);
  return RunWindowed(*session, *options, options->input ? &script : nullptr);
}
