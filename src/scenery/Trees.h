#pragma once
// Camera-facing tree cards (the scenery's near trees stand in merged meshes; these are the few
// that must face the viewer): each physics step, and in every frame in which the camera has cut to
// a new view, every child turns to look along the camera's backward direction with world up.
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class GameControl;

class Trees : public Behaviour {
  AIL_COMPONENT(Trees)

 public:
  std::vector<Ref<GameObject>> trees;  // its children, collected at start
  Ref<GameObject> GameCam;             // the mission camera's object, found at start
  int i = 0;
  glm::quat toQ{1, 0, 0, 0};

  void OnSceneStart() override;
  void OnStep() override;
  void OnFrame() override;

 private:
  void Turn();
  Ref<GameControl> hub_;  // whose camera says when it cut
};

}  // namespace ail
