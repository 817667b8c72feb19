#pragma once
// A field of clouds: when created it makes `count` cloud cards (each a cluster of soft puffs in one
// mesh) over the area, then every frame turns each card to look along the camera's backward
// direction with world up, so the puffs always face the viewer.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Cloud : public Behaviour {
  AIL_COMPONENT(Cloud)

 public:
  std::vector<Ref<GameObject>> cloud;  // the cards, collected at start (made ones included)
  Ref<GameObject> GameCam;             // the scene camera, found at start
  int i = 0;
  glm::quat toQ{1, 0, 0, 0};

  int count = 30;
  uint32_t seed = 1;
  float area = 6000;                  // m, half side of the square they are spread over
  float minHeight = 700, maxHeight = 1300;
  float size = 420;                   // m, typical width of a cloud
  glm::vec4 color{1, 1, 1, 0.8f};

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;
};

}  // namespace ail
