#include "platform/math/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/math/Random.h"

namespace ail {

namespace {

// Lattice hash: a fixed shuffle of 0..255, repeated so that perm[i + perm[j]] needs no wrap.
struct Permutation {
  std::array<uint8_t, 512> p;
  Permutation() {
    std::array<uint8_t, 256> base;
    std::iota(base.begin(), base.end(), 0);
    Random random(0x5EEDu);
    for (int i = 255; i > 0; --i) std::swap(base[i], base[random.Range(0, i + 1)]);
    for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
  }
};
const Permutation kPerm;

// Eight unit gradients, 45° apart; with them the raw noise stays within ±√2/2.
constexpr float kDiag = 0.70710678f;
constexpr float kGradX[8] = {1, kDiag, 0, -kDiag, -1, -kDiag, 0, kDiag};
constexpr float kGradY[8] = {0, kDiag, 1, kDiag, 0, -kDiag, -1, -kDiag};

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Corner(int hash, float dx, float dy) { return kGradX[hash & 7] * dx + kGradY[hash & 7] * dy; }

// The lattice cell of v modulo 256 (the hash repeats with that period), valid for any finite v.
int Cell(float floored) { return static_cast<int>(floored - 256.0f * std::floor(floored / 256.0f)) & 255; }

}  // namespace

float PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x), fy = std::floor(y);
  const int xi = Cell(fx), yi = Cell(fy);
  const float dx = x - fx, dy = y - fy;
  const auto& p = kPerm.p;
  const int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1];
  const int ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
  const float u = Fade(dx), v = Fade(dy);
  const float bottom = Corner(aa, dx, dy) + u * (Corner(ba, dx - 1.0f, dy) - Corner(aa, dx, dy));
  const float top = Corner(ab, dx, dy - 1.0f) + u * (Corner(bb, dx - 1.0f, dy - 1.0f) - Corner(ab, dx, dy - 1.0f));
  const float n = bottom + v * (top - bottom);
  return std::clamp(0.5f + n * kDiag, 0.0f, 1.0f);
}

}  // namespace ail
