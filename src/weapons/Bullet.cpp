#include "weapons/Bullet.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "weapons/BulletPool.h"
#include "weapons/DamageEffects.h"
#include "weapons/Target.h"

namespace ail {

namespace {
constexpr float kRayBack = 20;     // m behind the bullet where its ray starts
constexpr float kRayLength = 30;   // m: 33.3 m are flown per step, so all but 3.3 m are covered
constexpr float kSplashLife = 1;   // s
}  // namespace

AIL_REGISTER_COMPONENT(Bullet, Behaviour) {
  f.Add("strength", &Bullet::strength);
  f.Add("explosion", &Bullet::explosion);
  f.Add("waterSplash", &Bullet::waterSplash);
  f.Add("ripple", &Bullet::ripple);
}

void Bullet::OnCreate() {
  world_ = engine().system<PhysicsWorld>();
  Launch();
}

void Bullet::Launch() {
  velocity_ = kSpeed * transform().forward();
  timecount = 0;
  target = nullptr;
  thisExplosion = nullptr;
  owesMove_ = engine().time().inStep;
  launchStep_ = engine().time().stepCount;
}

void Bullet::Advance() { transform().SetPosition(transform().position() + velocity_ * Time::kStep); }

void Bullet::Remove() {
  if (pool_.pool) pool_.pool->Retire(*this);
  else engine().Destroy(&gameObject());
}

void Bullet::OnStep() {
  if (owesMove_) {
    if (launchStep_ == engine().time().stepCount) return;  // fired by a behaviour later in this step
    Advance();  // the flight of the step it was fired in, as the world step moves a body
    owesMove_ = false;
  }
  bool expired = ++timecount > kLifeSteps;
  if (Strike() || expired) Remove();
  else Advance();
}

bool Bullet::Strike() {
  if (!world_) return false;
  glm::vec3 forward = transform().forward();
  if (!world_->Raycast(transform().position() - kRayBack * forward, forward, kRayLength, hit, kBulletMask)) return false;
  Target* owner = self.get();
  Transform* parent = hit.colliderObject ? hit.colliderObject->transform().parent() : nullptr;
  if (owner && parent == &owner->transform()) return false;  // its own aircraft's part: fly on
  GameObject* struck = hit.bodyObject;
  if (struck && struck->CompareTag("water")) {
    thisExplosion = SpawnEffectAt(engine(), waterSplash, hit.point);
    EndEffect(engine(), thisExplosion.get(), kSplashLife);
    SpawnEffectAt(engine(), ripple, hit.point);
  } else {
    thisExplosion = SpawnEffectAt(engine(), explosion, hit.point);
  }
  if (Target* t = struck ? struck->GetComponent<Target>() : nullptr) {
    target = t;
    t->Hit(strength, owner);
  }
  return true;
}

}  // namespace ail
