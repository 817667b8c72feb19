#pragma once
// The game's sounds, synthesised from code on first use, by asset name:
//
//   Sounds/engine    propeller engine, loop (pitch follows the throttle)
//   Sounds/gun       machine guns firing, loop
//   Sounds/burning   a burning, misfiring engine, loop
//   Sounds/explosion a heavy explosion (also a heavy hit)
//   Sounds/hit       a light hit on metal
//   Sounds/gear      landing-gear motor and lock
//   Sounds/click     menu button click
//   Sounds/refusal   menu refusal buzz
//   Sounds/stamp     mission-completed stamp
//   Sounds/reward    reward and fuel chime
//   Sounds/dialog    message blip
//   Sounds/counter   counting ticks, loop
//   Sounds/success   mission-success jingle
//   Sounds/failure   mission-failure jingle
//   Music/menu, Music/patrol, Music/battle   music loops
//
// Content files name them like any asset ("clip": "Sounds/engine"). Every sound is the same on
// every run (seeded noise).
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"

namespace ail {

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;  // samples per second
  static std::span<const std::string_view> Names();
  // Null for a name the bank does not know.
  static std::shared_ptr<AudioClip> Synthesize(std::string_view name);
  static bool IsLoop(std::string_view name);
  // Makes the library synthesise these names when they are first asked for.
  static void Install(AssetLibrary& assets);
};

}  // namespace ail
