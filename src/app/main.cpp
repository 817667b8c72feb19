// The `aileron` program: the windowed game, the headless runner and the support commands.
#include <cstdio>
#include <string>
#include <vector>

#include "app/FlyCommand.h"
#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SaveCommand.h"
#include "devtools/renderdemo/RenderDemo.h"
#include "app/Session.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  using namespace ail::app;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  // The flight options are the aircraft module's; a sub-command's own words are left alone.
  std::optional<FlyOptions> fly;
  if (args.empty() || args[0] != "save") fly = TakeFlyOptions(args, error);
  auto options = error.empty() ? ParseOptions(args, error) : std::nullopt;
  if (!options) {
    std::fprintf(stderr, "aileron: %s\n%s%s", error.c_str(), UsageText(), FlyUsageText());
    return 2;
  }
  if (options->help) {
    std::printf("%s%s", UsageText(), FlyUsageText());
    return 0;
  }
  if (!options->command.empty() && options->command[0] == "save")
    return RunSaveCommand({options->command.begin() + 1, options->command.end()});
  if (!options->command.empty()) {
    std::fprintf(stderr, "aileron: unknown command \"%s\"\n%s", options->command[0].c_str(), UsageText());
    return 2;
  }
  if (options->demo) {
    if (*options->demo != "render") {
      std::fprintf(stderr, "aileron: unknown demo \"%s\" (there is: render)\n", options->demo->c_str());
      return 2;
    }
    return RunRenderDemo({.screenshot = options->screenshot, .frames = options->frames});
  }
  if (fly) return RunFly(*options, *fly);
  if (options->headless) return RunHeadless(*options);

  auto session = Session::Open(*options, true, error);
  if (!session) {
    std::fprintf(stderr, "aileron: %s\n", error.c_str());
    return 1;
  }
  const int scene = ResolveScene(session->engine(), *options, error);
  if (scene < 0) {
    std::fprintf(stderr, "aileron: %s\n", error.c_str());
    return 2;
  }
  session->engine().LoadScene(scene);
  return RunWindowed(*session, *options);
}
