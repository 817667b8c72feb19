#pragma once
// The sound output behind the audio system: plays voices (one clip each) at a gain, pitch and
// direction that the system works out every frame. Back ends: OpenAL Soft and a silent one.
// Voices are small handles; -1 means "not sounding" and every call accepts it.
#include <glm/vec3.hpp>
#include <memory>

namespace ail {

class AudioClip;

struct VoiceMix {
  float gain = 1.0f;         // linear, everything included (volume, master, distance)
  float pitch = 1.0f;        // playback rate, > 0
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // listener space (x right, y up, z ahead), unit length
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual const char* name() const = 0;
  // Starts `clip` at `offsetSeconds`; -1 when the device has no free voice (the sound is skipped).
  virtual int StartVoice(const std::shared_ptr<const AudioClip>& clip, bool loop, float offsetSeconds,
                         const VoiceMix& mix) = 0;
  virtual void UpdateVoice(int voice, const VoiceMix& mix, bool loop) = 0;
  virtual void PauseVoice(int voice, bool paused) = 0;
  virtual void SeekVoice(int voice, float seconds) = 0;
  virtual void StopVoice(int voice) = 0;
};

}  // namespace ail
