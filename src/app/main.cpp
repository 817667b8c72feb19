// The `aileron` program: the windowed game, the headless runner and the support commands.
#include <cstdio>
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"
#include "app/Options.h"
#include "app/SaveCommand.h"
#include "app/demo/RenderDemo.h"
#include "app/Session.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
  using namespace ail::app;
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = ParseOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "aileron: %s\n%s", error.c_str(), UsageText());
    return 2;
  }
  if (options->help) {
    std::fputs(UsageText(), stdout);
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
