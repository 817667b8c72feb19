#pragma once
// Sound through OpenAL Soft. The audio system does the distance maths itself (so every back end
// sounds alike), so OpenAL only pans: sources sit at a unit direction around a fixed listener.
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"

namespace ail {

// Opens the default output device; null with `error` set when there is none. The sound libraries
// say nothing on stderr meanwhile: OpenAL Soft's log is off unless ALSOFT_LOGLEVEL asks for it,
// and libasound's lines go to the log, as warnings only when a card exists and still failed.
std::unique_ptr<AudioDevice> OpenOpenAlDevice(std::string& error);

}  // namespace ail
