/*
 * Gives targets and projectiles their common steps: finding the Target behind a collider's object,
 * starting and ending effects, and driving the health bar and mission camera. The functions keep
 * no state of their own, and optional pieces that are absent are skipped.
 */
#include "weapons/DamageEffects.h"

#include <glm/gtc/quaternion.hpp>

#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/EffectPool.h"
#include "weapons/Target.h"

namespace ail {

void SetEnemyBar(GameControl* controller, float fraction) {
  GameObject* bar = controller ? controller->ui_eblood.get() : nullptr;
  if (!bar) return;
  glm::vec3 s = bar->transform().localScale();
  // Only x changes, and the fraction is written unclamped, so callers choose the range.
  s.x = fraction;
  bar->transform().SetLocalScale(s);
}

void ThrowVehicle(GameObject& vehicle) {
  if (Collider* own = vehicle.GetComponent<Collider>()) own->SetFriction(1);
  if (Rigidbody* rb = vehicle.GetComponent<Rigidbody>()) {
    // Added to the present motion: a vehicle moving at (0, 0, 15) leaves at (0, 8, 15).
    rb->SetVelocity(rb->velocity() + glm::vec3(0, 8, 0));
    rb->SetAngularVelocity(rb->angularVelocity() + 2.0f * vehicle.transform().forward());
  }
}

Target* TargetOn(GameObject& object) {
  if (Target* t = object.GetComponent<Target>()) return t;
  // The search goes up one level only; a Target on a grandparent is not found.
  Transform* parent = object.transform().parent();
  return parent ? parent->gameObject().GetComponent<Target>() : nullptr;
}

Target* TargetOfType(GameObject& object, std::string_view typeName) {
  const ComponentType* wanted = ComponentRegistry::Find(typeName);
  if (!wanted) return nullptr;
  // An object may hold several Targets, so each live one is checked against the wanted type
  // instead of taking the first.
  for (const auto& c : object.components())
    if (auto* t = dynamic_cast<Target*>(c.get()); t && !t->removed() && t->componentType() && t->componentType()->IsA(wanted)) return t;
  return nullptr;
}

GameObject* SpawnEffectAt(Engine& engine, const std::shared_ptr<ObjectTemplate>& effect, const glm::vec3& point) {
  if (!effect) return nullptr;
  // Of adds the pool when the engine has none yet, whereas EndEffect only looks for one.
  return EffectPool::Of(engine).Spawn(engine, effect, point);
}

void EndEffect(Engine& engine, GameObject* effect, float seconds) {
  // Callers pass what their handle holds, which is null once the effect has ended.
  if (!effect || effect->removed()) return;
  // Without a pool nothing here is pooled, and the engine's own delayed removal does the same.
  if (EffectPool* pool = engine.system<EffectPool>()) pool->End(*effect, seconds);
  else engine.Destroy(effect, seconds);
}

void FollowIfPlayers(const Target* owner, GameObject& weapon) {
  if (!owner || !owner->IsPlayer(owner)) return;
  GameControl* gc = owner->GCtrl.get();
  MissionCamera* cam = gc ? gc->camera() : nullptr;
  // Without a controller or camera the weapon flies on unfollowed.
  if (!cam) return;
  cam->bomb = &weapon;
  cam->CamSet = false;
  cam->TargetCamCount = 8;
}

}  // namespace ail
