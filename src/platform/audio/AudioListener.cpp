/*
 * Keeps the audio system's list of listeners in step with their lives. A set system_ means
 * "already listed", so Register and OnDetached can each run twice, as when detaching is followed
 * by destruction.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(AudioListener, Component) {}

AudioListener::~AudioListener() { OnDetached(); }

void AudioListener::Register() {
  if (system_) return;
  if (auto* s = engine().system<AudioSystem>()) {
    s->listeners_.push_back(this);
    system_ = s;
  }
}

void AudioListener::OnDetached() {
  if (!system_) return;
  auto& list = system_->listeners_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  system_ = nullptr;
}

}  // namespace ail
