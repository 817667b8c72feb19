#pragma once
// OpenAL Soft reaches the sound card through libasound, which writes its own errors straight to
// stderr: on a machine without a card, eight lines about card 0 before the game can say anything.
// While one of these lives, libasound's messages are collected instead (through its documented
// snd_lib_error_set_handler), and on destruction its own printing comes back. Without libasound
// (or off Linux) it collects nothing.
#include <string>
#include <vector>

namespace ail {

class AlsaMessages {
 public:
  AlsaMessages();
  ~AlsaMessages();
  AlsaMessages(const AlsaMessages&) = delete;
  AlsaMessages& operator=(const AlsaMessages&) = delete;

  // What libasound said so far, in order; the list starts again empty.
  std::vector<std::string> Take();
  // Whether ALSA sees at least one sound card (false also without libasound).
  bool HasCard() const;

 private:
  void* library_ = nullptr;  // dlopen handle of libasound
};

}  // namespace ail
