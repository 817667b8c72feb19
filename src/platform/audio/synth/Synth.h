#pragma once
// Building blocks of the sound bank's synthesiser: oscillators, seeded noise, filters, envelopes
// and the finishing steps that make a clip loop seamlessly and stay inside -1..1.
#include <cstdint>
#include <vector>

#include "platform/math/Random.h"

namespace ail::synth {

constexpr float kTwoPi = 6.28318530718f;

// Waveforms of a phase in cycles (any real number).
float Sine(double phase);
float Saw(double phase);       // -1..1, rising
float Square(double phase, float duty = 0.5f);
float Triangle(double phase);

// Seeded white noise in -1..1, the same on every machine.
class Noise {
 public:
  explicit Noise(uint64_t seed) : random_(seed) {}
  float Next() { return random_.Range(-1.0f, 1.0f); }

 private:
  Random random_;
};

// A second-order filter (RBJ cookbook forms); coefficients may be changed while it runs.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, float cutoffHz, float q, int sampleRate) : kind_(kind), rate_(sampleRate) { Set(cutoffHz, q); }
  void Set(float cutoffHz, float q);
  float Process(float x) {
    float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  Kind kind_;
  int rate_;
  float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  float z1_ = 0, z2_ = 0;
};

// Envelopes of time t in seconds.
float Decay(float t, float seconds);  // e^(-t/seconds) from 1
// Linear attack, hold, then exponential release; 0 before 0.
float AttackRelease(float t, float attack, float hold, float release);

// Finishing. A loop made of N + fade samples crossfades its tail into its head (equal power), so
// the last sample flows into the first; the result has N samples.
std::vector<float> CrossfadeLoop(const std::vector<float>& samples, int fade);
// Scales to the given peak, with a gentle saturation so nothing can exceed it.
void Normalize(std::vector<float>& samples, float peak);
// Adds `other` into `into` starting at sample `at`, wrapping round the end (for loops whose notes
// ring over the loop point).
void MixWrapped(std::vector<float>& into, const std::vector<float>& other, int64_t at, float gain);

double MidiToHz(double note);

}  // namespace ail::synth
