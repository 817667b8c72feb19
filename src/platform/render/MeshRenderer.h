#pragma once
// Draws a mesh with a material at its object's pose. Culled by the camera's frustum and by the
// cull distance of the object's layer (measured to the mesh's bounding sphere). Far from the
// camera, a simpler mesh may stand in for it.
#include <memory>

#include "platform/core/ComponentDecl.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderComponent.h"

namespace ail {

class MeshRenderer : public RenderComponent {
  AIL_COMPONENT(MeshRenderer)
 public:
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;  // shared with every renderer that names it
  bool castShadows = false;  // the game's blob shadow follows this object
  // 0: an ordinary surface. 1, 2, ...: a decal lying flat on a surface of the layer below (the
  // runway on the grass, its markings on the runway, a road): drawn after that surface and pulled
  // towards the camera in depth, so the two never fight for the same pixels at any distance.
  int decalLayer = 0;
  // Drawn instead of `mesh` while the mesh's centre is more than `farDistance` m from the camera
  // (none: always `mesh`). It should fit within the mesh's bounds, which decide the culling.
  std::shared_ptr<Mesh> farMesh;
  float farDistance = 0;
  // Blended, and beyond everything opaque as the camera sees it now (a cloud sheet above all the
  // land, seen from below): drawn straight after the sky, before anything opaque. A software
  // rasteriser then shades it while the rest of the frame is sent rather than at the frame's end.
  bool backdrop = false;

  // A copy of the material owned by this renderer, made on first call, so that changes (a fading
  // ship) touch this object only.
  Material& InstanceMaterial();
  void Collect(RenderQueue& queue) const override;

 private:
  bool ownMaterial_ = false;
};

}  // namespace ail
