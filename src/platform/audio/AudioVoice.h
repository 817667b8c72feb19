#pragma once
// One clip playing on a source: where it is in the clip and whether it still sounds. The same
// clock runs with every back end, so game logic that asks "is it still playing?" behaves alike
// with sound and without.
#include <memory>

namespace ail {

class AudioClip;

struct AudioVoice {
  std::shared_ptr<const AudioClip> clip;
  float time = 0.0f;         // seconds into the clip
  float volumeScale = 1.0f;  // one-shots' extra gain
  bool loop = false;
  bool sounding = false;     // started and not yet finished or stopped
  int deviceVoice = -1;      // the back end's handle, -1 when it has none

  void Start(std::shared_ptr<const AudioClip> c, bool looping, float volume);
  // Moves on by `clipSeconds` (real time × pitch). A looping voice wraps; any other ends at the
  // clip's end with its time back at 0. Returns true when it ended now.
  bool Advance(float clipSeconds);
};

}  // namespace ail
