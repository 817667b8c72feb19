#include "aircraft/PlaneShadow.h"

#include <algorithm>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"

namespace ail {

namespace {
constexpr float kProbeRise = 10;       // m above the object where the probe starts
constexpr float kProbeLength = 5000;   // m
constexpr uint32_t kProbeMask = layer::Bit(layer::kWater) | layer::Bit(layer::kGround);
}  // namespace

bool ProbeGround(const Engine& engine, const glm::vec3& position, RaycastHit& hit) {
  const PhysicsWorld* world = engine.system<PhysicsWorld>();
  return world && world->Raycast(position + glm::vec3(0, kProbeRise, 0), {0, -1, 0}, kProbeLength, hit, kProbeMask);
}

void LayShadow(Transform& shadow, const glm::vec3& at, const RaycastHit& hit, const glm::vec3& forward) {
  shadow.SetPositionAndRotation({at.x, hit.point.y, at.z}, LookRotation(hit.normal, forward));
}

AIL_REGISTER_COMPONENT(PlaneShadow, Behaviour) {}

void PlaneShadow::OnSceneStart() {
  org_pos = transform().localPosition();
  OnFrame();
}

void PlaneShadow::OnFrame() {
  Transform* parent = transform().parent();
  if (!parent || !ProbeGround(engine(), parent->position(), hit)) return;
  glm::vec3 p = parent->position();
  LayShadow(transform(), p + parent->rotation() * org_pos, hit, parent->forward());
  to = transform().rotation();
  height = std::max(p.y - hit.point.y, 1.0f);
}

}  // namespace ail
