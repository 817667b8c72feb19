/*
 * Keeps an object's hit points and plays out its death. Scene start looks up the aircraft on the
 * same object and adds the sound source; Hit then subtracts damage and calls Explode once blood
 * reaches zero. Whether ACtrl is empty, an enemy or the player's aircraft decides which display a
 * hit changes and whether the wreck is removed.
 */
#include "weapons/Damage.h"

#include <glm/gtc/quaternion.hpp>

#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/RenderComponent.h"
#include "weapons/DamageEffects.h"
#include "weapons/Target.h"
#include "weapons/TargetKind.h"

namespace ail {

AIL_REGISTER_COMPONENT(Damage, Behaviour) {
  f.Add("type", &Damage::type);
  f.Add("fullblood", &Damage::fullblood);
  f.Add("blood", &Damage::blood);
  f.Add("isDead", &Damage::isDead);
  f.Add("isInvincible", &Damage::isInvincible);
  f.Add("bigExp", &Damage::bigExp);
  f.Add("smoke", &Damage::smoke);
  f.Add("live", &Damage::live);
  f.Add("dead", &Damage::dead);
  f.Add("E", &Damage::E);
  f.Add("H", &Damage::H);
}

void Damage::OnCreate() { GCtrl = engine().FindObjectOfType<GameControl>(); }

void Damage::OnSceneStart() {
  ACtrl = TargetOfType(gameObject(), "Airplane");
  // Until this source exists audio is empty, and hits and explosions pass silently.
  auto* source = gameObject().AddComponent<AudioSource>();
  source->maxDistance = 1000;
  source->loop = false;
  source->playOnAwake = false;
  source->volume = 0.4f;
  source->spatialBlend = 1;
  source->clip = H;
  audio = source;
}

bool Damage::onEnemyAircraft() const {
  Target* aircraft = ACtrl.get();
  // Also false without an aircraft, so callers that treat that case alike test ACtrl separately.
  return aircraft && !aircraft->IsPlayer(aircraft);
}

void Damage::Hit(int strength) {
  if (isDead || isInvincible) return;
  blood -= strength;
  GameControl* gc = GCtrl.get();
  if (!ACtrl || onEnemyAircraft()) {
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. A
    // last hit can push it below zero, and Explode then sets the bar to 0.
    SetEnemyBar(gc, static_cast<float>(blood) / static_cast<float>(fullblood));
    if (MissionCamera* cam = gc ? gc->camera() : nullptr) cam->bomb = &gameObject();
  } else if (gc) {
    gc->InitBH(hitcount);
  }
  // Counts up to kOverlays - 1 and wraps to 0, so the index handed to InitBH stays in range.
  hitcount = hitcount + 1 == Target::kOverlays ? 0 : hitcount + 1;
  if (blood <= 0) {
    Explode();
    return;
  }
  if (AudioSource* source = audio.get()) {
    source->clip = H;
    source->volume = 0.4f;
    if (H) source->Play();
  }
}

void Damage::Explode() {
  blood = 0;
  // From here on Hit returns at once, so further hits cannot set off a second explosion.
  isDead = true;
  if (!ACtrl) {
    SetEnemyBar(GCtrl.get(), 0);
  } else if (onEnemyAircraft()) {
    SetEnemyBar(GCtrl.get(), 0);
    // The delay leaves time for the sound and smoke, which belong to this object and would go with
    // it.
    engine().Destroy(&gameObject(), Target::kRemoveDelay);
  }
  if (AudioSource* source = audio.get()) {
    source->clip = E;
    source->volume = 1;
    if (E) source->Play();
  }
  glm::quat none(1, 0, 0, 0);
  if (smoke)
    if (GameObject* s = engine().Instantiate(*smoke, transform().position(), none, &transform())) thisExplosion = s;
  // Spawned without a parent, so it stays in place while the smoke moves with the object.
  if (bigExp) engine().Instantiate(*bigExp, transform().position(), none);
  if (type == target_kind::kRoadVehicle) {
    ThrowVehicle(gameObject());
  } else if (type == target_kind::kBuilding && dead) {
    // Without a wrecked model the building keeps its intact one and its mesh collider.
    if (RenderComponent* intact = live.get()) intact->enabled = false;
    dead->enabled = true;
    if (MeshCollider* mesh = GetComponent<MeshCollider>()) mesh->SetEnabled(false);
  }
}

}  // namespace ail
