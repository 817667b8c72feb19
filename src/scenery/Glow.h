#pragma once
// A flash that faces the viewer and fades fast: at creation it turns to the camera and dims its
// mesh's vertex colours to 0.6; each physics step it dims them by 0.7 more (all four channels) and
// turns to the camera again. The mesh is its own copy, so other flashes keep their colours.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Mesh;

class Glow : public Behaviour {
  AIL_COMPONENT(Glow)

 public:
  Ref<GameObject> GameCam;  // the scene camera, found at creation
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec4> colors;
  int i = 0;
  glm::vec3 scale{1, 1, 1};  // kept with the scene data
  float alpha = 2;           // kept with the scene data

  void OnCreate() override;
  void OnStep() override;

 private:
  void Dim(float factor);
  void Face();
};

}  // namespace ail
