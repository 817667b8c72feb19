#pragma once
// An expanding, fading ring where something meets the water: the ring grows by `scale` each
// physics step while every vertex alpha takes `alpha`, which falls by 5 % a step; the object is
// gone 2 s after it appeared. The ring is `ripple`, or the ripple's own object when none is named
// (a template that names no other object of its own can be pooled). The ring's mesh and material
// become its own at scene start (its model may be built by a child's creation, after this one's),
// the material alpha-blended. Each time the object appears again (an effect pool bringing a spent
// copy back) the ring starts over from its first size and alpha.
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

  Ref<GameObject> ripple;  // the ring; none: the ripple's own object
  glm::vec3 scale{0.15f};
  float alpha = 2;
  std::shared_ptr<Mesh> mesh;
  std::vector<glm::vec4> colors;

  void OnCreate() override;
  void OnEnable() override;
  void OnSceneStart() override;
  void OnStep() override;

 private:
  // Not kept as a handle: a pooled copy comes back with new ids, and handles to it read empty.
  GameObject* Ring() { return ripple ? ripple.get() : &gameObject(); }

  glm::vec3 ringScale_{1.0f};  // the ring's local scale as made
  float firstAlpha_ = 2;
};

}  // namespace ail
