#pragma once
// Where the land stands well above the waves over a whole stretch of sea, the land hides that sea
// from any eye above the land: a ray from the eye down to the water must pass through the ground
// over it first. The sea's surface leaves such cells out. Built once from the land's height field,
// as a table of sums of "dry" land cells, so any rectangle is answered in constant time.
#include <vector>

namespace ail {

class Terrain;

class SeaCover {
 public:
  // m above the still surface that every land sample must stand: the waves' reach and a margin.
  static constexpr float kClearance = 4;

  void Build(const Terrain& land);
  // True when the land covers the whole rectangle (world x, z, any order of corners).
  bool Covers(float x0, float z0, float x1, float z1) const;

 private:
  int cells_ = 0;        // land cells per side
  float cellSize_ = 0;   // m
  float originX_ = 0, originZ_ = 0;  // world position of the first sample
  std::vector<int> dry_;  // (cells_ + 1)^2 sums of dry cells above and left of each corner
};

}  // namespace ail
