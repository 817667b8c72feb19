#pragma once
// The host's publisher bridge: one shared instance, reached through these calls, each forwarded
// to the installed host (skipped without one).
#include <functional>
#include <string>
#include <string_view>

#include "host/SceneState.h"

namespace ail {

struct Constant {
  static void changeState(SceneState state);
  // `callback` runs once after the player has watched a rewarded video, never otherwise. It may
  // run frames later, so it must capture handles (Ref), not raw pointers to scene objects.
  static void openVideo(std::function<void()> callback);
  static void showTip(std::string_view text);
  // The distribution channel; "overseas" selects English.
  static std::string getChannel();
};

}  // namespace ail
