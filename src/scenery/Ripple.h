#pragma once
// An expanding, fading ring where something meets the water: the ring grows by `scale` each
// physics step while every vertex alpha takes `alpha`, which falls by 5 % a step; the object is
// gone 2 s after it was made. The ring's mesh and material become its own at scene start (its
// model may be built by a child's creation, after this one's), the material alpha-blended.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Mesh;

class Ripple : public Behaviour {
  AIL_COMPONENT(Ripple)

 public:
  static constexpr float kLife = 2;  // s

  Ref<GameObject> ripple;  // the ring
  glm::vec3 scale{0.15f};
  float alpha = 2;
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec4> colors;

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;
};

}  // namespace ail
