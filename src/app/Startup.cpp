/*
 * Turns the command-line options into an installed device, an engine with its loaders and scene
 * list, and the index of the first scene; ResolveScene checks against that list, so it must run
 * after SetUpEngine.
 */
#include "app/Startup.h"

#include <charconv>

#include "content/ContentLoader.h"
#include "platform/device/DataDir.h"
#include "platform/device/Device.h"

namespace ail::app {

bool SetUpDevice(const Options& options, std::string& error) {
  const auto dataDir = ResolveDataDir(options.dataDir, &error);
  if (dataDir.empty()) return false;
  InstallDevice(std::make_unique<Device>(dataDir));
  return true;
}

bool SetUpEngine(Engine& engine, const Options& options, std::string& error) {
  if (options.seed) engine.SetSceneSeed(*options.seed);
  const auto assetsRoot = content::FindAssetsRoot(options.assets);
  content::InstallLoaders(engine.assets(), assetsRoot);
  if (!content::RegisterScenes(engine, assetsRoot, error)) return false;
  // An index that reads without error but lists nothing is refused too, because scene 0, the
  // default, would not exist.
  if (engine.sceneCount() == 0) {
    error = (assetsRoot / "scenes" / "index.json").string() + ": no scenes listed";
    return false;
  }
  return true;
}

int ResolveScene(const Engine& engine, const Options& options, std::string& error) {
  if (!options.scene) return 0;
  const std::string& s = *options.scene;
  int index = -1;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
  // The whole text must parse as a number: "3" is index 3, while "3rd" stops at the "r" and is
  // looked up as a name.
  if (ec != std::errc() || ptr != s.data() + s.size()) index = engine.SceneIndex(s);
  if (index < 0 || index >= engine.sceneCount()) {
    error = "no scene \"" + s + "\" (there are " + std::to_string(engine.sceneCount()) + ")";
    return -1;
  }
  return index;
}

}  // namespace ail::app
