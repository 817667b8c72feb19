/*
 * Drives a rocket by thrust and a ray along its nose until it strikes something or its steps run
 * out. A strike puts it in state 1 with the blast collider enabled; hits arrive through
 * OnTriggerEnter, and the following OnStep schedules the effect's end and destroys the rocket.
 */
#include "weapons/Rocket.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "weapons/DamageEffects.h"
#include "weapons/Target.h"

namespace ail {

namespace {
constexpr float kLookAhead = 30;   // m along the nose
constexpr float kEffectLife = 2;   // s the impact effect stays
}  // namespace

AIL_REGISTER_COMPONENT(Rocket, Behaviour) {
  f.Add("strength", &Rocket::strength);
  f.Add("explosion", &Rocket::explosion);
  f.Add("waterSplash", &Rocket::waterSplash);
  f.Add("ripple", &Rocket::ripple);
  f.Add("addForce", &Rocket::addForce);
  f.Add("Bcollider", &Rocket::Bcollider);
  f.Add("flare", &Rocket::flare);
}

void Rocket::OnCreate() {
  world_ = engine().system<PhysicsWorld>();
  body_ = GetComponent<Rigidbody>();
}

void Rocket::OnSceneStart() {
  // Without a camera in the scene GameCam stays empty and OnStep leaves the flare's direction
  // alone.
  if (Camera* cam = engine().FindObjectOfType<Camera>()) GameCam = &cam->gameObject();
}

void Rocket::OnStep() {
  GameObject* glow = flare.get();
  if (GameObject* cam = GameCam.get(); cam && glow) glow->transform().LookAt(cam->transform().position());
  if (state == 1) {
    EndEffect(engine(), thisExplosion.get(), kEffectLife);
    engine().Destroy(&gameObject());
    return;
  }
  if (state != 0 || !body_) return;
  // Applied before the ray test, as a velocity change rather than a force, so the body's mass does
  // not alter the gain.
  body_->AddRelativeForce(addForce, ForceMode::VelocityChange);
  if (++timecount > kLifeSteps) engine().Destroy(&gameObject());
  if (!world_ || !world_->Raycast(transform().position(), transform().forward(), kLookAhead, hit, kImpactMask)) return;
  bool water = hit.bodyObject && hit.bodyObject->CompareTag("water");
  thisExplosion = SpawnEffectAt(engine(), water ? waterSplash : explosion, hit.point);
  if (water) SpawnEffectAt(engine(), ripple, hit.point);
  // Stopping the body and moving it to the hit point centres the blast there instead of up to 30 m
  // short.
  body_->SetVelocity(glm::vec3(0.0f));
  transform().SetPosition(hit.point);
  if (Collider* blast = Bcollider.get()) blast->SetEnabled(true);
  state = 1;
}

void Rocket::OnTriggerEnter(Collider& other) {
  damage = TargetOn(other.gameObject());
  // Nothing records earlier hits here, unlike Bomb's slots, so each report of a target costs it
  // another hit.
  if (Target* t = damage.get()) t->Hit(strength, self.get());
}

}  // namespace ail
