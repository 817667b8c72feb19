#pragma once
// The game's stock effects as particle settings: explosion, smoke column, water splash, flak puff,
// tyre smoke, muzzle flash and tracer. Sizes in metres, times in seconds, speeds in m/s.
#include <span>
#include <string>
#include <string_view>

namespace ail {

class ParticleEmitter;

struct ParticlePresets {
  // Sets the emitter's fields for the named effect; false (emitter untouched) for unknown names.
  static bool Apply(std::string_view name, ParticleEmitter& emitter);
  static std::span<const std::string_view> Names();
};

}  // namespace ail
