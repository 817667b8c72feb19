#pragma once
// Which physics layers collide with which: a symmetric switch per pair of the 14 layers, all on at
// start. Contacts, triggers, wheels and the scene's own collision tests consult it; explicit ray
// casts use their own layer mask instead.
#include <cstdint>

namespace ail {

class LayerMatrix {
 public:
  static constexpr int kLayers = 14;
  static constexpr uint32_t kAll = (1u << kLayers) - 1;

  LayerMatrix() {
    for (uint32_t& row : rows_) row = kAll;
  }
  // Layers outside 0..13 are ignored.
  void Ignore(int a, int b, bool ignore) {
    if (!Valid(a) || !Valid(b)) return;
    if (ignore) {
      rows_[a] &= ~(1u << b);
      rows_[b] &= ~(1u << a);
    } else {
      rows_[a] |= 1u << b;
      rows_[b] |= 1u << a;
    }
  }
  bool Ignored(int a, int b) const { return Valid(a) && Valid(b) && !(rows_[a] & (1u << b)); }
  // The layers that collide with `layer` (none for an invalid layer).
  uint32_t Mask(int layer) const { return Valid(layer) ? rows_[layer] : 0u; }
  // The layers that collide with at least one of `layers` (a bit set).
  uint32_t MaskOfAny(uint32_t layers) const {
    uint32_t mask = 0;
    for (int i = 0; i < kLayers; ++i)
      if (layers & (1u << i)) mask |= rows_[i];
    return mask;
  }

 private:
  static bool Valid(int layer) { return layer >= 0 && layer < kLayers; }
  uint32_t rows_[kLayers];
};

}  // namespace ail
