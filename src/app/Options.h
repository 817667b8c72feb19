#pragma once
// The command line of the `aileron` program.
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace ail::app {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<std::string> assets;   // --assets DIR
  std::optional<std::string> dataDir;  // --data-dir DIR
  std::optional<std::string> scene;    // --scene N or NAME
  std::optional<double> seconds;       // --seconds S: game time to run headless
  std::optional<long long> steps;      // --steps N: physics steps to run headless
  std::optional<unsigned long long> seed;  // --seed N: the scenes' random seed
  std::optional<std::string> demo;     // --demo NAME
  std::optional<std::string> screenshot;  // --screenshot FILE (windowed runs)
  std::optional<int> frames;           // --frames N (windowed runs)
  std::optional<glm::ivec2> window;    // --window WxH: the window's size (windowed runs)
  std::optional<int> msaa;             // --msaa N: anti-aliasing samples per pixel (windowed runs)
  std::optional<std::string> input;    // --input FILE: timed input for headless runs
  std::optional<std::string> host;     // --host NAME: the host application (none, sim, sim-nofill)
  std::vector<std::string> command;    // a sub-command and its words, e.g. {"save", "show", "FILE"}
};

// Parses argv; on a mistake returns nullopt and sets `error` to a one-line reason.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();

}  // namespace ail::app
