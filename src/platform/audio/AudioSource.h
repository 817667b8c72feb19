#pragma once
// A sound emitter on a scene object. It plays its `clip` (Play, Stop, Pause) and any number of
// short one-shots on top (PlayOneShot), heard from the active AudioListener with linear roll-off
// between minDistance and maxDistance, mixed with a plain 2D sound by spatialBlend.
//
// Playback time runs in real seconds × pitch; global pause (AudioSystem::SetPaused) freezes it but
// leaves isPlaying() true, a local Pause() makes isPlaying() false until UnPause(). Assigning a
// different clip stops the old one. Deactivating the object stops the source; activating it plays
// the clip again when playOnAwake is set.
#include <array>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class AudioSystem;

class AudioSource : public Component {
  AIL_COMPONENT(AudioSource)

 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // playback rate; clamped to 0.01..10
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;
  float minDistance = 1.0f;    // metres of full volume
  float maxDistance = 500.0f;  // metres where it falls silent
  float spatialBlend = 0.0f;   // 0 plain 2D, 1 fully positional

  void Play();
  void Stop();  // the clip and every one-shot
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
  bool isPlaying() const;  // the clip or a one-shot sounds and the source is not paused
  float time() const { return main_.time; }  // seconds into the clip
  void SetTime(float seconds);
  // The gain the source was last mixed at (volume, master volume and distance), for meters and tests.
  float audibleGain() const { return audibleGain_; }

  static constexpr int kMaxOneShots = 4;  // a fifth one-shot replaces the oldest

 protected:
  void OnAttached() override;
  void OnActiveChanged(bool active) override;
  void OnDetached() override;

 private:
  friend class AudioSystem;
  AudioSystem* System();  // finds the engine's audio system on first use

  AudioVoice main_;
  std::array<AudioVoice, kMaxOneShots> shots_;
  bool paused_ = false;
  float audibleGain_ = 0.0f;
  AudioSystem* system_ = nullptr;
};

}  // namespace ail
