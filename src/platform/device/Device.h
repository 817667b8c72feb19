#pragma once
// The device the game runs on: its data directory, settings store, language, screen and links,
// and the request to leave the program.
// One per process: the app installs one at start; until then (and in tests that install none)
// device() is a memory-only stand-in with no data directory, so code that writes files checks
// dataDir first.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/SettingsStore.h"

namespace ail {

struct Device {
  Device() = default;
  // Settings persisted in dataDir/"settings.json" (memory only for an empty dataDir); language
  // from the environment.
  explicit Device(std::filesystem::path dataDirectory);

  std::filesystem::path dataDir;  // empty: no files may be written
  SettingsStore settings;
  std::string systemLanguage = "English";
  int screenWidth = 1280;   // pixels
  int screenHeight = 720;   // pixels
  bool desktop = true;      // keyboard and mouse present (desktop keys and debug views apply)
  // Opens a web page (store page, social page) outside the game; the default hands it to the
  // desktop's browser.
  std::function<void(const std::string& url)> openUrl = OpenUrlInBrowser;

  static void OpenUrlInBrowser(const std::string& url);

  // Asks the program to end after the current frame: the windowed loop and the headless runner
  // stop there, as they do when the window is closed.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

Device& device();
// Replaces the process-wide device; nullptr restores the memory-only stand-in.
void InstallDevice(std::unique_ptr<Device> device);

}  // namespace ail
