/*
 * Looks the material up by name first and adds it to the library on a miss, so later callers share
 * one object.
 */
#include "scenery/SharedMaterials.h"

#include "platform/core/Assets.h"
#include "platform/render/Material.h"

namespace ail::scenery {

std::shared_ptr<Material> VertexColourMaterial(AssetLibrary& assets) {
  const char* const kName = "Materials/VertexColour";
  if (auto m = assets.Get<Material>(kName)) return m;
  auto m = std::make_shared<Material>(ShaderKind::Lit);
  assets.Add<Material>(kName, m);
  return m;
}

}  // namespace ail::scenery
