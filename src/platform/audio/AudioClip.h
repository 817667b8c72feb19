#pragma once
// A sound asset: mono samples in -1..1 at a fixed rate. Clips are made by the sound bank's
// synthesiser (or loaded) and shared by every source that plays them.
#include <string>
#include <vector>

namespace ail {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, std::vector<float> samples)
      : name_(std::move(name)), sampleRate_(sampleRate > 0 ? sampleRate : 1), samples_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }  // samples per second
  const std::vector<float>& samples() const { return samples_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }
  float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }  // seconds

 private:
  std::string name_;
  int sampleRate_;
  std::vector<float> samples_;
};

}  // namespace ail
