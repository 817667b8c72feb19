/*
 * Flies a bomb by testing the path ahead each step, then either skips it off water or detonates
 * it. Detonation spans two steps: Detonate enables the blast sphere and sets state 1,
 * OnTriggerEnter deals the damage as the sphere reports colliders, and the next OnStep schedules
 * the effect's end and destroys the bomb.
 */
#include "weapons/Bomb.h"

#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "weapons/DamageEffects.h"
#include "weapons/Target.h"

namespace ail {

namespace {
constexpr float kLookAhead = 10;       // m along the velocity
constexpr float kSkipKeep = 0.95f;     // of the horizontal speed
constexpr float kSkipBounce = 0.9025f; // of the vertical speed, reversed
}  // namespace

AIL_REGISTER_COMPONENT(Bomb, Behaviour) {
  f.Add("strength", &Bomb::strength);
  f.Add("radius", &Bomb::radius);
  f.Add("duration", &Bomb::duration);
  f.Add("explosion", &Bomb::explosion);
  f.Add("waterSplash", &Bomb::waterSplash);
  f.Add("ripple", &Bomb::ripple);
  f.Add("Bcollider", &Bomb::Bcollider);
}

void Bomb::OnCreate() {
  world_ = engine().system<PhysicsWorld>();
  body_ = GetComponent<Rigidbody>();
}

void Bomb::OnSceneStart() {
  FollowIfPlayers(self.get(), gameObject());
  targets = {};
}

void Bomb::OnStep() {
  // Counted before the state and null checks, so a bomb without a world or body still expires, in
  // its 901st step.
  if (++timecount > kLifeSteps) engine().Destroy(&gameObject());
  if (state == 1) {
    EndEffect(engine(), thisExplosion.get(), duration);
    engine().Destroy(&gameObject());
    return;
  }
  if (state != 0 || !world_ || !body_) return;
  glm::vec3 v = body_->velocity();
  if (!world_->Raycast(transform().position(), v, kLookAhead, hit, kImpactMask)) return;
  if (hit.bodyObject && hit.bodyObject->CompareTag("water")) {
    thisExplosion = SpawnEffectAt(engine(), waterSplash, hit.point);
    SpawnEffectAt(engine(), ripple, hit.point);
    vv = v;
    // Both limits must hold: (120, -20, 0) has length about 121.7 and leaves at (114, 18.05, 0).
    // State stays 0, so the bomb can skip again or detonate later.
    if (glm::length(vv) > kSkipSpeed && vv.y > kSkipFall) {
      body_->SetVelocity({kSkipKeep * vv.x, -kSkipBounce * vv.y, kSkipKeep * vv.z});
      return;
    }
  } else {
    thisExplosion = SpawnEffectAt(engine(), explosion, hit.point);
  }
  Detonate(hit.point);
}

// Uses body_ unchecked; OnStep calls it only after testing that pointer.
void Bomb::Detonate(const glm::vec3& point) {
  body_->SetVelocity(glm::vec3(0.0f));
  transform().SetPosition(point);
  if (SphereCollider* blast = Bcollider.get()) {
    // The radius must be set before the shape is refreshed, and both come before enabling, so the
    // sphere reports at its full size.
    blast->radius = radius;
    blast->RefreshShape();
    blast->SetEnabled(true);
  }
  state = 1;
}

void Bomb::OnTriggerEnter(Collider& other) {
  damage = TargetOn(other.gameObject());
  Target* t = damage.get();
  if (!t || t == self.get()) return;
  // A target already listed ends the search without a hit; otherwise the first empty slot takes
  // it. With all four slots held by others, the loop runs out and no damage is dealt.
  for (i = 0; i < static_cast<int>(targets.size()); ++i) {
    Ref<Target>& slot = targets[static_cast<size_t>(i)];
    if (slot.get() == t) return;
    if (!slot) {
      slot = t;
      t->Hit(strength, self.get());
      return;
    }
  }
}

}  // namespace ail
