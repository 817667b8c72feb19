#pragma once
// Writes clips as 16-bit mono PCM WAV files, so the synthesised sounds can be listened to, checked
// or replaced by recorded ones.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ail {

std::vector<uint8_t> EncodeWav(const AudioClip& clip);
// Writes through a temporary file and a rename, so a failed write leaves any old file intact.
bool WriteWav(const std::string& path, const AudioClip& clip, std::string& error);

}  // namespace ail
