#include "app/autopilot/Autopilot.h"

#include <algorithm>

#include "aircraft/Airplane.h"
#include "data/PhysicsLayers.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace ail::app {

namespace {
constexpr float kLookDown = 20000;  // m: a ray from far above finds any ground below a point

// The combat area's box (the "Bound" volume), when the theatre has one.
std::optional<Pilot::PlayArea> PlayAreaOf(const Engine& engine) {
  const GameObject* bound = engine.FindWithTag("Bound");
  const BoxCollider* box = bound ? bound->GetComponent<BoxCollider>() : nullptr;
  if (!box) return std::nullopt;
  const glm::vec3 centre = bound->transform().position() + box->center;
  const glm::vec3 scale = bound->transform().lossyScale();
  return Pilot::PlayArea{{centre.x, centre.z}, 0.5f * glm::vec2(box->size.x * scale.x, box->size.z * scale.z)};
}
}  // namespace

void Autopilot::Feed(Engine& engine, InputState& input) {
  GameControl* gc = engine.FindObjectOfType<GameControl>();
  const Airplane* plane = gc ? gc->player.get() : nullptr;
  if (!gc || !plane || plane->isDead || gc->gameState != game_state::kPlaying) return hands_.Release(input);
  const PhysicsWorld* world = engine.system<PhysicsWorld>();
  // What the eye tells a pilot: the height of the land below, or the sea's.
  auto ground = [world](const glm::vec3& at) {
    RaycastHit hit;
    const glm::vec3 from{at.x, kLookDown, at.z};
    if (world && world->Raycast(from, {0, -1, 0}, 2 * kLookDown, hit, 1u << layer::kGround)) return std::max(hit.point.y, 0.0f);
    return 0.0f;
  };
  hands_.Apply(pilot_.Fly(*gc, *plane, ground, PlayAreaOf(engine)), *gc, input);
}

}  // namespace ail::app
