/*
 * Turns a standing bridge into a falling wreck and then settles it. Explode swaps the models and
 * releases the body; from then on OnStep watches the height, adding drag at the water and freezing
 * the body near the bottom. The body is looked up once in OnCreate, and without one the swap still
 * happens but nothing falls.
 */
#include "ground/Bridge.h"

#include "ground/SeaLayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/DamageEffects.h"
#include "weapons/TargetKind.h"

namespace ail {

namespace {
constexpr float kSecondSoundPitch = 0.7f;  // the collapse rumbles low
constexpr glm::vec3 kHeave{0, 0.5f, 0};    // m/s the wreck starts with
constexpr float kTilt = 0.05f;             // rad/s about the bridge's length
constexpr float kWaterDrag = 3, kWaterAngularDrag = 0.5f;
}  // namespace

AIL_REGISTER_COMPONENT(Bridge, Target) {
  f.Add("isWater", &Bridge::isWater);
}

void Bridge::OnCreate() {
  Target::OnCreate();
  body_ = GetComponent<Rigidbody>();
}

void Bridge::OnSceneStart() {
  Target::OnSceneStart();
  StandOnHullLayer(gameObject());
}

void Bridge::Explode() {
  blood = 0;
  isDead = true;
  PlayExplosionSound();
  if (AudioSource* second = BAudio.get()) {
    second->clip = B;
    second->pitch = kSecondSoundPitch;
    if (B) second->Play();
  }
  SpawnDeathEffects();
  if (GameObject* intact = live.get()) intact->SetActive(false);
  if (GameObject* wreck = dead.get()) wreck->SetActive(true);
  // The body leaves kinematic mode before it gets its velocities, so that the simulation can carry
  // them on.
  if (body_) {
    body_->SetIsKinematic(false);
    body_->SetVelocity(kHeave);
    body_->SetAngularVelocity(kTilt * transform().forward());
  }
  if (type != target_kind::kPlayer) SetEnemyBar(GCtrl.get(), 0);
}

void Bridge::OnStep() {
  if (!isDead || !body_) return;
  const float y = transform().position().y;
  // isWater latches, so the drag is set once: at a height of 4.9 the wreck slows, at 1.9 it
  // freezes.
  if (y < kWaterHeight && !isWater) {
    isWater = true;
    body_->SetDrag(kWaterDrag);
    body_->SetAngularDrag(kWaterAngularDrag);
  }
  if (y < kRestHeight && !body_->isKinematic()) body_->SetIsKinematic(true);
}

}  // namespace ail
