#pragma once
// What every run of the game sets up before its first scene: the engine's systems, the asset
// loaders and the scene list.
#include <string>

#include "app/Options.h"
#include "platform/core/Engine.h"

namespace ail::app {

// Installs the process-wide device over the data directory the options name. Returns false with
// `error` set when the directory cannot be made.
bool SetUpDevice(const Options& options, std::string& error);
// Returns false with `error` set when the assets cannot be read.
bool SetUpEngine(Engine& engine, const Options& options, std::string& error);
// The scene --scene names (a number or a name), or -1 with `error` set.
int ResolveScene(const Engine& engine, const Options& options, std::string& error);

}  // namespace ail::app
