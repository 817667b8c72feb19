#pragma once
// Materials the scenery shares by name, made on first use.
#include <memory>

namespace ail {

class AssetLibrary;
class Material;

namespace scenery {
// Lit, vertex-coloured: models, terrain, trees, houses.
std::shared_ptr<Material> VertexColourMaterial(AssetLibrary& assets);
}  // namespace scenery

}  // namespace ail
