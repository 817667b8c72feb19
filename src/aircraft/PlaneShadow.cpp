#include "aircraft/PlaneShadow.h"

#include <algorithm>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace ail {

namespace {
constexpr glm::vec3 kDown{0, -1, 0};
constexpr float kProbeRise = 10;       // m above the object where the probe starts
constexpr float kProbeLength = 5000;   // m
constexpr uint32_t kProbeMask = layer::Bit(layer::kWater) | layer::Bit(layer::kGround);
// Decks start lower: an aircraft flying under a bridge measures the water below, not the span.
constexpr float kDeckProbeRise = 2;    // m
constexpr float kTriggerPass = 0.01f;  // m into a trigger, where the next cast starts
constexpr int kTriggersPassed = 4;     // wires and volumes a deck probe looks through

// The first solid hull (a ship's deck, a bridge) below `from`, looking through the triggers on
// the hull layer (a deck's arrester wires). A cast starting inside a collider does not report it.
bool ProbeDeck(const PhysicsWorld& world, glm::vec3 from, float length, RaycastHit& hit) {
  for (int k = 0; k < kTriggersPassed; ++k) {
    if (!world.Raycast(from, kDown, length, hit, layer::Bit(layer::kHull))) return false;
    if (!hit.collider->isTrigger()) return true;
    from = hit.point + kTriggerPass * kDown;
    length -= hit.distance + kTriggerPass;
  }
  return false;
}
}  // namespace

bool ProbeGround(const Engine& engine, const glm::vec3& position, RaycastHit& hit) {
  const PhysicsWorld* world = engine.system<PhysicsWorld>();
  if (!world) return false;
  const bool ground = world->Raycast(position + glm::vec3(0, kProbeRise, 0), kDown, kProbeLength, hit, kProbeMask);
  // A hull below the ground or the sea (a sunken wreck) is no surface: look no further down.
  const glm::vec3 from = position + glm::vec3(0, kDeckProbeRise, 0);
  const float length = ground ? from.y - hit.point.y : kProbeLength;
  RaycastHit deck;
  if (length <= 0 || !ProbeDeck(*world, from, length, deck)) return ground;
  hit = deck;
  return true;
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
