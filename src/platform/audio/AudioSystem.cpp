/*
 * Runs all playback from one per-frame pass. Update takes the listener's pose once, then for each
 * source advances the voices' clocks, releases those that ended and sends fresh mixes for the
 * rest. The clocks, not the device, decide when a sound ends, so a voice that got no device handle
 * still runs its full time. Sources and listeners are held as plain pointers: they remove
 * themselves on detaching, and the destructor clears their links back.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/openal/OpenAlDevice.h"
#include "platform/audio/Rolloff.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace ail {
namespace {

float ClampPitch(float pitch) { return std::clamp(pitch, 0.01f, 10.0f); }

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : std::make_unique<NullAudioDevice>()) {}

// Sources and listeners may outlive the system, so their back pointers are cleared to keep their
// own destructors from reaching it. The device is still alive here, as members are destroyed after
// this body.
AudioSystem::~AudioSystem() {
  for (AudioSource* s : sources_) {
    for (AudioVoice* v : {&s->main_, &s->shots_[0], &s->shots_[1], &s->shots_[2], &s->shots_[3]}) StopVoice(*v);
    s->system_ = nullptr;
  }
  for (AudioListener* l : listeners_) l->system_ = nullptr;
}

std::unique_ptr<AudioSystem> AudioSystem::Create(bool silent) {
  if (silent) return std::make_unique<AudioSystem>(std::make_unique<NullAudioDevice>());
  std::string error;
  auto device = OpenOpenAlDevice(error);
  if (!device) {
    LogWarning("audio", "{}; the game runs silently", error);
    device = std::make_unique<NullAudioDevice>();
  }
  return std::make_unique<AudioSystem>(std::move(device));
}

// Order of registration decides which of several active listeners is used.
AudioListener* AudioSystem::listener() const {
  for (AudioListener* l : listeners_)
    if (!l->removed() && l->gameObject().activeInHierarchy()) return l;
  return nullptr;
}

AudioSystem::Ears AudioSystem::CurrentEars() const {
  Ears ears;
  if (AudioListener* l = listener()) {
    ears.position = l->transform().position();
    ears.rotation = l->transform().rotation();
  }
  return ears;
}

// With volume 0.5, scale 1, master volume 0.8 and a fully positional source halfway through a 0 to
// 100 roll-off, the gain is 0.5 × 1 × 0.8 × 0.5 = 0.2.
VoiceMix AudioSystem::MixFor(const AudioSource& source, const AudioVoice& voice, const Ears& ears) const {
  VoiceMix mix;
  const glm::vec3 toSource = source.transform().position() - ears.position;
  const float distance = glm::length(toSource);
  const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
  const float spatial = SpatialGain(distance, source.minDistance, source.maxDistance, blend);
  mix.gain = source.mute ? 0.0f
                         : std::clamp(source.volume, 0.0f, 1.0f) * voice.volumeScale * masterVolume_ * spatial;
  mix.pitch = ClampPitch(source.pitch);
  // Pan towards the source as far as the blend asks; a plain 2D sound sits straight ahead.
  const glm::vec3 ahead(0.0f, 0.0f, 1.0f);
  // The inverse rotation carries the world direction into listener space. A source at the
  // listener's own position has no direction, so it counts as ahead.
  glm::vec3 toward = distance > 1e-4f ? glm::inverse(ears.rotation) * (toSource / distance) : ahead;
  glm::vec3 direction = ahead + (toward - ahead) * blend;
  float length = glm::length(direction);
  // At blend 0.5 a source on the right mixes to (0.5, 0, 0.5), normalised to about (0.71, 0,
  // 0.71). One directly behind cancels to zero length and falls back to ahead.
  mix.direction = length > 1e-4f ? direction / length : ahead;
  return mix;
}

void AudioSystem::StartVoice(AudioSource& source, AudioVoice& voice) {
  if (!voice.sounding) return;
  voice.deviceVoice = device_->StartVoice(voice.clip, voice.loop, voice.time, MixFor(source, voice, CurrentEars()));
  // A voice started during a pause is held at once, matching its clock, which does not advance
  // either.
  if (paused_ || source.paused_) device_->PauseVoice(voice.deviceVoice, true);
}

void AudioSystem::StopVoice(AudioVoice& voice) {
  if (voice.deviceVoice >= 0) device_->StopVoice(voice.deviceVoice);
  voice.deviceVoice = -1;
}

void AudioSystem::ApplyPause(AudioSource& source) {
  // Either pause is enough to hold a voice, so lifting one leaves it held while the other remains.
  const bool paused = paused_ || source.paused_;
  for (AudioVoice* v : {&source.main_, &source.shots_[0], &source.shots_[1], &source.shots_[2], &source.shots_[3]})
    if (v->deviceVoice >= 0) device_->PauseVoice(v->deviceVoice, paused);
}

void AudioSystem::UpdateSource(AudioSource& source, float realSeconds, const Ears& ears) {
  const float advance = paused_ || source.paused_ ? 0.0f : realSeconds * ClampPitch(source.pitch);
  AudioVoice& main = source.main_;
  // The voice keeps its own reference to the clip it started with, so a changed source.clip shows
  // up here on the next update. The new clip waits for Play().
  if (main.sounding && main.clip.get() != source.clip.get()) {  // a new clip was assigned
    StopVoice(main);
    main.sounding = false;
    main.time = 0.0f;
  }
  // Copied every frame, so clearing loop during playback lets the clip run to its end and stop.
  main.loop = source.loop;
  for (AudioVoice* v : {&main, &source.shots_[0], &source.shots_[1], &source.shots_[2], &source.shots_[3]}) {
    if (!v->sounding) continue;
    if (v->Advance(advance)) StopVoice(*v);
    else if (v->deviceVoice >= 0) device_->UpdateVoice(v->deviceVoice, MixFor(source, *v, ears), v->loop);
  }
  // A default voice has scale 1, so the meter leaves out one-shot scaling and is updated even when
  // nothing sounds.
  AudioVoice unit;
  source.audibleGain_ = MixFor(source, unit, ears).gain;
}

void AudioSystem::Update(float realSeconds) {
  const Ears ears = CurrentEars();
  const float dt = std::max(realSeconds, 0.0f);
  for (AudioSource* s : sources_) UpdateSource(*s, dt, ears);
}

void AudioSystem::SetPaused(bool paused) {
  // Set before the loop, because ApplyPause reads it.
  paused_ = paused;
  for (AudioSource* s : sources_) ApplyPause(*s);
}

void AudioSystem::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace ail
