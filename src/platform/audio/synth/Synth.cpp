/*
 * Generates waveforms and envelopes, filters signals and finishes whole buffers. The oscillators
 * and envelopes depend only on their arguments, while Biquad carries state from sample to sample
 * and so must be fed in order. MixWrapped adds notes to a loop, CrossfadeLoop closes its seam and
 * Normalize sets the final level.
 */
#include "platform/audio/synth/Synth.h"

#include <algorithm>
#include <cmath>

namespace ail::synth {
namespace {

// floor rounds down, so negative phases wrap too: -0.25 gives 0.75.
double Fraction(double phase) { return phase - std::floor(phase); }

}  // namespace

float Sine(double phase) { return static_cast<float>(std::sin(kTwoPi * Fraction(phase))); }
float Saw(double phase) { return static_cast<float>(2.0 * Fraction(phase) - 1.0); }
float Square(double phase, float duty) { return Fraction(phase) < duty ? 1.0f : -1.0f; }
float Triangle(double phase) {
  double f = Fraction(phase);
  return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
}

void Biquad::Set(float cutoffHz, float q) {
  // Kept below half the sample rate, where these filter forms stop working; at 22050 Hz the limit
  // is 9922.5 Hz.
  float f = std::clamp(cutoffHz, 10.0f, 0.45f * static_cast<float>(rate_));
  float w = kTwoPi * f / static_cast<float>(rate_);
  float cosw = std::cos(w);
  float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
  float a0 = 1.0f + alpha;
  float b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass: b0 = (1 - cosw) / 2; b1 = 1 - cosw; b2 = b0; break;
    case Kind::HighPass: b0 = (1 + cosw) / 2; b1 = -(1 + cosw); b2 = b0; break;
    case Kind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;
  }
  // Dividing by a0 here spares Process the division. z1_ and z2_ are left alone, so a running
  // filter keeps its history.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0f * cosw / a0;
  a2_ = (1.0f - alpha) / a0;
}

float Decay(float t, float seconds) { return t < 0 ? 0.0f : std::exp(-t / seconds); }

float AttackRelease(float t, float attack, float hold, float release) {
  if (t < 0) return 0.0f;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1.0f;
  return std::exp(-(t - attack - hold) / release);
}

std::vector<float> CrossfadeLoop(const std::vector<float>& samples, int fade) {
  const size_t f = static_cast<size_t>(std::max(fade, 0));
  if (samples.size() <= 2 * f) return samples;
  const size_t n = samples.size() - f;
  std::vector<float> out(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(n));
  for (size_t i = 0; i < f; ++i) {
    float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(f);
    // At i = 0 the mix is almost wholly samples[n], the sample that follows the last one kept, so
    // the wrap is continuous.
    out[i] = samples[i] * std::sin(x * kTwoPi / 4) + samples[n + i] * std::cos(x * kTwoPi / 4);
  }
  return out;
}

void Normalize(std::vector<float>& samples, float peak) {
  float mean = 0;
  for (float s : samples) mean += s;
  if (!samples.empty()) mean /= static_cast<float>(samples.size());
  float high = 0;
  for (float& s : samples) {
    s -= mean;
    high = std::max(high, std::abs(s));
  }
  if (high <= 0) return;
  // Bring the loudest point to 1.2 × peak, then fold it under the peak with tanh, which also
  // rounds off the rare sharp spikes.
  const float drive = 1.2f / high;
  // tanh(1.2) is about 0.834: the loudest sample lands on peak, one at half its level on about
  // 0.64 of peak.
  const float norm = peak / std::tanh(1.2f);
  for (float& s : samples) s = norm * std::tanh(s * drive);
}

void MixWrapped(std::vector<float>& into, const std::vector<float>& other, int64_t at, float gain) {
  if (into.empty()) return;
  const int64_t n = static_cast<int64_t>(into.size());
  // The second modulo handles a negative position: -3 in a buffer of 10 starts at 7.
  int64_t start = ((at % n) + n) % n;
  for (size_t i = 0; i < other.size(); ++i) into[static_cast<size_t>((start + static_cast<int64_t>(i)) % n)] += gain * other[i];
}

double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

}  // namespace ail::synth
