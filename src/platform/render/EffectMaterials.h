#pragma once
// Shared materials of the built-in effects: soft dots and puffs, alpha-blended or additive.
#include <memory>

#include "platform/render/Material.h"

namespace ail {

struct EffectMaterials {
  static std::shared_ptr<Material> AlphaDot();
  static std::shared_ptr<Material> AdditiveDot();
  static std::shared_ptr<Material> AlphaPuff();
  static std::shared_ptr<Material> Shadow();  // darkens what is under it
};

}  // namespace ail
