/*
 * Hands the component registry the two scene-side audio types, the listener and the source.
 */
#include "platform/audio/AudioComponentTypes.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

void RegisterAudioComponents() {
  RegisterComponent<AudioListener>();
  RegisterComponent<AudioSource>();
}

}  // namespace ail
