#pragma once
// A seeded pseudo-random source (xoshiro128**, seeded through splitmix64). Same seed, same
// sequence on every machine: replays and tests depend on it.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace ail {

class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t NextU32();
  float Value();                         // [0, 1]
  float Range(float min, float max);     // [min, max]
  int Range(int min, int maxExclusive);  // [min, maxExclusive), min when the range is empty
  glm::vec3 InsideUnitSphere();          // uniform in the unit ball
  glm::vec2 InsideUnitCircle();          // uniform in the unit disc
  glm::vec3 OnUnitSphere();

 private:
  uint32_t s_[4];
};

}  // namespace ail
