#pragma once
// The tuned sounds of the bank: chimes, jingles and music loops, written as notes on a small
// sequencer with a handful of synthesised instruments. Music loops render their notes round the
// loop point, so the ringing of the last bar sounds under the first and the loop has no seam.
#include <vector>

namespace ail::synth {

std::vector<float> RewardChime();
std::vector<float> SuccessJingle();
std::vector<float> FailureJingle();
std::vector<float> MenuMusic();
std::vector<float> PatrolMusic();
std::vector<float> BattleMusic();

}  // namespace ail::synth
