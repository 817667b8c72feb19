/*
 * Answers whether a rectangle of sea lies wholly under dry land cells. Build turns the land's
 * samples into a summed table, and Covers reads four of its entries. Until Build has run on a
 * built land the table is empty and the answer is false, and a changed land needs another Build.
 */
#include "scenery/SeaCover.h"

#include <algorithm>
#include <cmath>

#include "scenery/Terrain.h"

namespace ail {

void SeaCover::Build(const Terrain& land) {
  dry_.clear();
  cells_ = land.built() ? land.relief.samples - 1 : 0;
  if (cells_ <= 0) return;
  cellSize_ = land.relief.cellSize;
  const float half = land.halfSize();
  originX_ = land.transform().position().x - half;
  originZ_ = land.transform().position().z - half;
  const int n = cells_ + 1;
  const auto at = [n](int i, int j) { return static_cast<size_t>(j) * n + i; };
  // A cell is dry when its four corners are: the land's triangles between them stay above too.
  std::vector<char> high(static_cast<size_t>(n) * n);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i)
      high[at(i, j)] = land.HeightAt(originX_ + i * cellSize_, originZ_ + j * cellSize_) > kClearance;
  dry_.assign(static_cast<size_t>(n) * n, 0);
  for (int j = 0; j < cells_; ++j)
    for (int i = 0; i < cells_; ++i) {
      const int cell = high[at(i, j)] && high[at(i + 1, j)] && high[at(i, j + 1)] && high[at(i + 1, j + 1)];
      // Row 0 and column 0 stay zero, so the borders need no special case. The sum up and to the
      // left is in both neighbours, so it is taken off once.
      dry_[at(i + 1, j + 1)] = cell + dry_[at(i + 1, j)] + dry_[at(i, j + 1)] - dry_[at(i, j)];
    }
}

bool SeaCover::Covers(float x0, float z0, float x1, float z1) const {
  if (dry_.empty()) return false;
  // The land cells the rectangle touches; any of them off the land is open sea.
  const int i0 = static_cast<int>(std::floor((std::min(x0, x1) - originX_) / cellSize_));
  const int i1 = static_cast<int>(std::ceil((std::max(x0, x1) - originX_) / cellSize_));
  const int j0 = static_cast<int>(std::floor((std::min(z0, z1) - originZ_) / cellSize_));
  const int j1 = static_cast<int>(std::ceil((std::max(z0, z1) - originZ_) / cellSize_));
  if (i0 < 0 || j0 < 0 || i1 > cells_ || j1 > cells_ || i1 <= i0 || j1 <= j0) return false;
  const int n = cells_ + 1;
  const auto sum = [&](int i, int j) { return dry_[static_cast<size_t>(j) * n + i]; };
  // Each touched cell must be dry. With 40 m cells from 0, x from 50 to 130 touches cells 1 to 3
  // and z from 0 to 80 cells 0 and 1, so the sum must be 6.
  return sum(i1, j1) - sum(i0, j1) - sum(i1, j0) + sum(i0, j0) == (i1 - i0) * (j1 - j0);
}

}  // namespace ail
