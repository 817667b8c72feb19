#pragma once
// Small pieces of the damage model shared by the targets and the projectiles.
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string_view>

#include "data/PhysicsLayers.h"

namespace ail {

class Engine;
class GameControl;
class GameObject;
class Target;
struct ObjectTemplate;

// What bombs and rockets detonate on, and what bullets strike.
constexpr uint32_t kImpactMask = layer::Bit(layer::kWater) | layer::Bit(layer::kGround) | layer::Bit(layer::kPlayer) |
                                 layer::Bit(layer::kHull);
constexpr uint32_t kBulletMask = layer::Bit(layer::kDefault) | kImpactMask;

// The x scale of the HUD's enemy health bar (`ui_eblood`); nothing without a controller or bar.
void SetEnemyBar(GameControl* controller, float fraction);
// A road vehicle's death: full friction, thrown up 8 m/s and tumbling 2 rad/s about its forward axis.
void ThrowVehicle(GameObject& vehicle);
// The Target on `object`, or else on its parent; null when neither has one.
Target* TargetOn(GameObject& object);
// The Target on `object` whose registered type is `typeName` or derives from it; null if none.
// Lets this layer recognise kinds defined above it (an aircraft, a ship).
Target* TargetOfType(GameObject& object, std::string_view typeName);
// Spawns `effect` at `point`, unrotated, through the engine's EffectPool: a spent copy brought
// back when one waits, else a new one. Null without an effect. A handle to it is good until the
// effect ends (its EffectTimer or EndEffect) and reads empty from then on, pooled or removed.
GameObject* SpawnEffectAt(Engine& engine, const std::shared_ptr<ObjectTemplate>& effect, const glm::vec3& point);
// Ends `effect` `seconds` from now as Destroy(effect, seconds) would remove it; a copy from the
// effect pool goes back to the pool instead. Of several ends, the first to come wins.
void EndEffect(Engine& engine, GameObject* effect, float seconds);
// When `owner` is the player's aircraft, the mission camera follows `weapon` for 8 s.
void FollowIfPlayers(const Target* owner, GameObject& weapon);

}  // namespace ail
