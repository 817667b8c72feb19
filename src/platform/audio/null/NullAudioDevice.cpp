/*
 * Keeps voice slots in memory and plays nothing; a voice number is an index into that table and
 * stays taken until StopVoice clears its slot.
 */
#include "platform/audio/null/NullAudioDevice.h"

#include <algorithm>

namespace ail {

int NullAudioDevice::StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float offsetSeconds,
                                const VoiceMix& mix) {
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.used; });
  // With slots 0 and 2 in use and 1 stopped, the next voice is 1; the table grows only when no
  // slot is free.
  if (free == slots_.end()) free = slots_.insert(slots_.end(), Slot{});
  *free = Slot{true, false, mix};
  return static_cast<int>(free - slots_.begin());
}

void NullAudioDevice::UpdateVoice(int voice, const VoiceMix& mix, bool loop) {
  if (Valid(voice)) slots_[static_cast<size_t>(voice)].mix = mix;
}

void NullAudioDevice::PauseVoice(int voice, bool paused) {
  if (Valid(voice)) slots_[static_cast<size_t>(voice)].paused = paused;
}

void NullAudioDevice::StopVoice(int voice) {
  if (Valid(voice)) slots_[static_cast<size_t>(voice)] = Slot{};
}

int NullAudioDevice::activeVoices() const {
  return static_cast<int>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.used; }));
}

}  // namespace ail
