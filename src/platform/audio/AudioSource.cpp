/*
 * Drives one main voice and a few one-shot voices for a scene object. The source keeps the
 * playback state, while the audio system owns the device, advances the clocks and mixes. A source
 * joins the system's list the first time System() finds one and leaves it on detaching. Voices
 * also start without a system, but then nothing moves their clocks.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

namespace ail {

AIL_REGISTER_COMPONENT(AudioSource, Component) {
  f.Add("clip", &AudioSource::clip)
      .Add("volume", &AudioSource::volume)
      .Add("pitch", &AudioSource::pitch)
      .Add("loop", &AudioSource::loop)
      .Add("playOnAwake", &AudioSource::playOnAwake)
      .Add("mute", &AudioSource::mute)
      .Add("minDistance", &AudioSource::minDistance)
      .Add("maxDistance", &AudioSource::maxDistance)
      .Add("spatialBlend", &AudioSource::spatialBlend);
}

AudioSource::~AudioSource() { OnDetached(); }

AudioSystem* AudioSource::System() {
  if (!system_) {
    if (auto* s = engine().system<AudioSystem>()) {
      s->sources_.push_back(this);
      system_ = s;
    }
  }
  return system_;
}

void AudioSource::OnAttached() { System(); }

void AudioSource::OnActiveChanged(bool active) {
  if (!active) {
    Stop();
    return;
  }
  System();  // the system may have been added after the source
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDetached() {
  // Stop comes before system_ is cleared, because it needs the system to release the device
  // voices.
  Stop();
  if (system_) {
    auto& list = system_->sources_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    system_ = nullptr;
  }
}

void AudioSource::Play() {
  if (!gameObject().activeInHierarchy()) return;  // a disabled source stays silent
  AudioSystem* system = System();
  // The old device voice must go first: StartVoice overwrites the handle, and the old sound could
  // then no longer be stopped.
  if (system) system->StopVoice(main_);
  main_.Start(clip, loop, 1.0f);
  paused_ = false;
  if (system) {
    system->StartVoice(*this, main_);
    // Play also lifts a local pause, so one-shots held by it resume here along with the clip.
    system->ApplyPause(*this);
  }
}

void AudioSource::Stop() {
  // Clears the playback state even without a system, so isPlaying() turns false either way.
  for (AudioVoice* v : {&main_, &shots_[0], &shots_[1], &shots_[2], &shots_[3]}) {
    if (system_) system_->StopVoice(*v);
    v->sounding = false;
    v->time = 0.0f;
  }
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  if (system_) system_->ApplyPause(*this);
}

void AudioSource::UnPause() {
  paused_ = false;
  if (system_) system_->ApplyPause(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot || !gameObject().activeInHierarchy()) return;
  auto slot = std::find_if(shots_.begin(), shots_.end(), [](const AudioVoice& v) { return !v.sounding; });
  if (slot == shots_.end())
    slot = std::max_element(shots_.begin(), shots_.end(), [](const AudioVoice& a, const AudioVoice& b) { return a.time < b.time; });
  AudioSystem* system = System();
  if (system) system->StopVoice(*slot);
  slot->Start(std::move(shot), false, std::max(volumeScale, 0.0f));
  if (system) system->StartVoice(*this, *slot);
}

bool AudioSource::isPlaying() const {
  if (paused_) return false;
  return main_.sounding || std::any_of(shots_.begin(), shots_.end(), [](const AudioVoice& v) { return v.sounding; });
}

// Does nothing until Play() has given the main voice a clip. The position lasts until the next
// Play() or Stop(), both of which return to 0.
void AudioSource::SetTime(float seconds) {
  if (!main_.clip) return;
  main_.time = std::clamp(seconds, 0.0f, std::max(0.0f, main_.clip->length() - 1e-6f));
  if (system_ && main_.deviceVoice >= 0) system_->device().SeekVoice(main_.deviceVoice, main_.time);
}

}  // namespace ail
