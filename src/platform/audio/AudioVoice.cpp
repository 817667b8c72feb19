/*
 * Keeps the playback clock of a single voice, without touching the device.
 */
#include "platform/audio/AudioVoice.h"

#include <cmath>

#include "platform/audio/AudioClip.h"

namespace ail {

void AudioVoice::Start(std::shared_ptr<const AudioClip> c, bool looping, float volume) {
  clip = std::move(c);
  time = 0.0f;
  volumeScale = volume;
  loop = looping;
  // A null or empty clip never sounds, so Advance can rely on a positive length.
  sounding = clip && clip->length() > 0.0f;
}

bool AudioVoice::Advance(float clipSeconds) {
  if (!sounding || clipSeconds <= 0.0f) return false;
  const float length = clip->length();
  time += clipSeconds;
  if (time < length) return false;
  if (loop) {
    // The overshoot is kept: a 2 s clip at 1.9 s moved on by 0.3 s continues at 0.2 s.
    time = std::fmod(time, length);
    return false;
  }
  time = 0.0f;
  sounding = false;
  return true;
}

}  // namespace ail
