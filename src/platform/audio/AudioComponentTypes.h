#pragma once

namespace ail {

// Makes the audio component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterAudioComponents();

}  // namespace ail
