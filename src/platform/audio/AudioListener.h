#pragma once
// The ears of the scene, on the active camera's object. With several, the first active one
// listens; with none, sound is heard from the world origin.
#include "platform/core/Component.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class AudioSystem;

class AudioListener : public Component {
  AIL_COMPONENT(AudioListener)

 public:
  ~AudioListener() override;

 protected:
  void OnAttached() override { Register(); }
  void OnActiveChanged(bool active) override {
    if (active) Register();  // the system may have been added after the listener
  }
  void OnDetached() override;

 private:
  friend class AudioSystem;
  void Register();
  AudioSystem* system_ = nullptr;
};

}  // namespace ail
