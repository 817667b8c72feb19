#pragma once
// A silent device for headless runs, tests and machines without sound output. It hands out voices
// and remembers what they were asked to do, so playback logic runs exactly as with sound.
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace ail {

class NullAudioDevice : public AudioDevice {
 public:
  const char* name() const override { return "null"; }
  int StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float offsetSeconds,
                 const VoiceMix& mix) override;
  void UpdateVoice(int voice, const VoiceMix& mix, bool loop) override;
  void PauseVoice(int voice, bool paused) override;
  void SeekVoice(int voice, float seconds) override {}
  void StopVoice(int voice) override;

  int activeVoices() const;
  bool IsVoicePaused(int voice) const { return Valid(voice) && slots_[static_cast<size_t>(voice)].paused; }
  const VoiceMix* Mix(int voice) const { return Valid(voice) ? &slots_[static_cast<size_t>(voice)].mix : nullptr; }

 private:
  struct Slot {
    bool used = false;
    bool paused = false;
    VoiceMix mix;
  };
  bool Valid(int voice) const {
    return voice >= 0 && static_cast<size_t>(voice) < slots_.size() && slots_[static_cast<size_t>(voice)].used;
  }
  std::vector<Slot> slots_;  // reused; grows only when more voices sound at once than ever before
};

}  // namespace ail
