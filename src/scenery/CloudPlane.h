#pragma once
// A layer of thin cloud: a wide sheet of soft, tiling cloud texture at its object's height. Each
// frame its opacity follows the camera's height distance: alpha = clamp(0.0006 × |distance|, 0.1,
// 0.35) − 0.1, so it vanishes as the camera passes through it and reaches 0.25 about 583 m away.
// It is set on the material's "_TintColor" (`cloudColor`'s colour with that alpha). Put under the
// sky object, the sheet follows the camera over the ground.
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Material;

class CloudPlane : public Behaviour {
  AIL_COMPONENT(CloudPlane)

 public:
  Ref<GameObject> target;              // the scene camera, found at start when unset
  std::shared_ptr<Material> cloudMat;  // made with the sheet
  glm::vec4 cloudColor{1, 1, 1, 0};
  float cloudStrenth = 0;
  float size = 30000;                  // m, side of the sheet
  float tiling = 12;                   // texture repeats across it

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;
};

}  // namespace ail
