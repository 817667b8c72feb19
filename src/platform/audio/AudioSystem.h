#pragma once
// The engine's sound service. Once per frame it moves every source's playback on by the frame's
// real time, works out each voice's gain and direction from the listener, and hands them to the
// device. It also holds the global pause and the master volume.
#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"

namespace ail {

class AudioListener;
class AudioSource;
struct AudioVoice;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(std::unique_ptr<AudioDevice> device);
  ~AudioSystem() override;
  // OpenAL Soft unless `silent`; without a sound device, the null device and one log line.
  static std::unique_ptr<AudioSystem> Create(bool silent);

  void OnFrame(Engine& engine) override { Update(engine.time().unscaledDeltaTime); }
  void Update(float realSeconds);

  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  void SetMasterVolume(float volume);  // 0..1
  float masterVolume() const { return masterVolume_; }
  AudioDevice& device() { return *device_; }
  AudioListener* listener() const;  // the listening one, or null

 private:
  friend class AudioSource;
  friend class AudioListener;
  struct Ears {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  Ears CurrentEars() const;
  VoiceMix MixFor(const AudioSource& source, const AudioVoice& voice, const Ears& ears) const;
  void StartVoice(AudioSource& source, AudioVoice& voice);
  void StopVoice(AudioVoice& voice);
  void UpdateSource(AudioSource& source, float realSeconds, const Ears& ears);
  void ApplyPause(AudioSource& source);  // device voices follow the global and local pause

  std::unique_ptr<AudioDevice> device_;
  std::vector<AudioSource*> sources_;
  std::vector<AudioListener*> listeners_;
  bool paused_ = false;
  float masterVolume_ = 1.0f;
};

}  // namespace ail
