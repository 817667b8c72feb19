/*
 * Runs a torpedo from release to detonation. Until the first water touch, OnStep only counts down
 * its life; EnterWater then sets inWater, which switches on the per-step thrust, height correction
 * and levelling torque. OnTriggerEnter tells water, owner, harmless volumes and real impacts
 * apart, in that order.
 */
#include "weapons/Torpedo.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponent.h"
#include "weapons/DamageEffects.h"
#include "weapons/Target.h"

namespace ail {

namespace {
constexpr glm::vec3 kWorldUp{0, 1, 0};
constexpr float kSurfacePull = 0.1f;  // m/s per step per metre away from height 0
constexpr float kWaterDrag = 2;
constexpr float kEffectLife = 2;      // s
}  // namespace

AIL_REGISTER_COMPONENT(Torpedo, Behaviour) {
  f.Add("strength", &Torpedo::strength);
  f.Add("explosion", &Torpedo::explosion);
  f.Add("splash", &Torpedo::splash);
  f.Add("ripple", &Torpedo::ripple);
  f.Add("addForce", &Torpedo::addForce);
  f.Add("shadow", &Torpedo::shadow);
}

void Torpedo::OnCreate() { body_ = GetComponent<Rigidbody>(); }

void Torpedo::OnSceneStart() {
  ShowWake(false);
  FollowIfPlayers(self.get(), gameObject());
}

void Torpedo::ShowWake(bool shown) const {
  GameObject* wake = shadow.get();
  if (!wake) return;
  if (auto* renderer = wake->GetComponent<RenderComponent>()) renderer->enabled = shown;
}

void Torpedo::OnStep() {
  // The count runs in the air as well as in the water, and running out ends the torpedo with no
  // explosion.
  if (++timecount > kLifeSteps) engine().Destroy(&gameObject());
  if (!inWater || !body_) return;
  Transform& t = transform();
  glm::vec3 p = t.position();
  // Overwrites the template's y each step: at height -2 it is +0.2, at +2 it is -0.2.
  addForce.y = -kSurfacePull * p.y;
  // The cross product's length is the sine of the tilt, so the torque is zero when upright and 0.5
  // per unit of mass at 30 degrees.
  levelTorq = glm::cross(t.up(), kWorldUp);
  body_->AddRelativeForce(addForce, ForceMode::VelocityChange);
  body_->AddTorque(levelTorq * body_->mass());
  if (GameObject* wake = shadow.get()) {
    glm::vec3 at{p.x, 0, p.z};
    wake->transform().SetPosition(at);
    wake->transform().LookAt(at + t.forward());
  }
}

void Torpedo::EnterWater() {
  inWater = true;
  Transform& t = transform();
  glm::vec3 p = t.position();
  t.SetPosition({p.x, 0, p.z});
  if (body_) {
    glm::vec3 v = body_->velocity();
    body_->SetVelocity({v.x, 0, v.z});
    body_->SetDrag(kWaterDrag);
    body_->SetAngularDrag(kWaterDrag);
  }
  ShowWake(true);
  if (GameObject* wake = shadow.get()) {
    glm::vec3 w = wake->transform().position();
    wake->transform().SetPosition({w.x, 0, w.z});
  }
  if (splash) {
    wpv = {p.x, 0, p.z};
    SpawnEffectAt(engine(), splash, wpv);
  }
  SpawnEffectAt(engine(), ripple, {p.x, 0, p.z});
}

void Torpedo::OnTriggerEnter(Collider& other) {
  if (other.CompareTag("water")) {
    // Further water colliders must not flatten the motion or spawn the entry effects again.
    if (!inWater) EnterWater();
    return;
  }
  damage = TargetOn(other.gameObject());
  Target* t = damage.get();
  // Without the null test, a torpedo with no owner would take a rock for its owner and not
  // detonate.
  if (t && t == self.get()) return;
  // A volume that is nothing to hit (the play area's bound, an arrester wire) is no impact: the
  // torpedo is released inside the bound.
  if (!t && other.isTrigger()) return;
  if (t) t->Hit(strength, self.get());
  thisExplosion = SpawnEffectAt(engine(), explosion, transform().position());
  EndEffect(engine(), thisExplosion.get(), kEffectLife);
  engine().Destroy(&gameObject());
}

}  // namespace ail
