#pragma once
// A flat shadow under a moving object: a child of that object that lies on the ground or the sea
// right below it, turned with it, whatever the parent's attitude. Also the ground probe that the
// aircraft's clearance and shadow use: a ray straight down from 10 m above, 5000 m long, against
// water (layer 4) and ground (layer 9), and one from 2 m above against the hulls (layer 5), so a
// ship's deck or a bridge counts as the surface below; the higher of the two is the surface.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/physics/RaycastHit.h"

namespace ail {

class Engine;

// Casts the ground probe below `position`; false when there is no water, ground or hull under it.
bool ProbeGround(const Engine& engine, const glm::vec3& position, RaycastHit& hit);
// Lays `shadow` flat at `at` on the probed surface, its up axis along `forward`.
void LayShadow(Transform& shadow, const glm::vec3& at, const RaycastHit& hit, const glm::vec3& forward);

class PlaneShadow : public Behaviour {
  AIL_COMPONENT(PlaneShadow)

 public:
  glm::vec3 org_pos{0.0f};  // local position at scene start
  glm::quat to{1, 0, 0, 0};
  RaycastHit hit;
  float height = 1;  // m, the parent's clearance, at least 1

  void OnSceneStart() override;
  void OnFrame() override;
};

}  // namespace ail
