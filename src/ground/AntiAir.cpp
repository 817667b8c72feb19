/*
 * Runs an automatic gun that tracks one enemy and fires bullets from a pool. OnCreate and
 * OnSceneStart find the carrier, the hub and a default enemy, and set up the sound. In each step
 * OnStep advances the fire counter, lets Aim decide whether the gun is on, passes changes to
 * SwitchGun and then fires if the counter stands at 0. SwitchGun has to run between Aim and Fire,
 * because it can still turn the gun off or restart the counter.
 */
#include "ground/AntiAir.h"

#include <glm/geometric.hpp>

#include "mission/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/Target.h"

namespace ail {

namespace {
constexpr float kSoundRange = 500;  // m where the gun falls silent
constexpr float kVolume = 0.3f;
}  // namespace

AIL_REGISTER_COMPONENT(AntiAir, Behaviour) {
  f.Add("enemy", &AntiAir::enemy);
  f.Add("rotor", &AntiAir::rotor);
  f.Add("turret", &AntiAir::turret);
  f.Add("bullet", &AntiAir::bullet);
  f.Add("initial", &AntiAir::initial, FieldRange{0, 1000});
  f.Add("interval", &AntiAir::interval, FieldRange{1, 1000});
  f.Add("range", &AntiAir::range, FieldRange{0, 100000});
  f.Add("angleLimit", &AntiAir::angleLimit, FieldRange{-1, 1});
  f.Add("accuracy", &AntiAir::accuracy, FieldRange{0, 10});
  f.Add("aimSpeed", &AntiAir::aimSpeed, FieldRange{0, 1});
  f.Add("strength", &AntiAir::strength, FieldRange{0, 1000000});
  f.Add("G", &AntiAir::G);
  f.Add("GunFire", &AntiAir::GunFire);
}

void AntiAir::OnCreate() {
  GCtrl = engine().FindObjectOfType<GameControl>();
  if (Transform* parent = transform().parent()) self = parent->gameObject().GetComponent<Target>();
}

void AntiAir::OnSceneStart() {
  auto* source = gameObject().AddComponent<AudioSource>();
  source->spatialBlend = 1;
  source->maxDistance = kSoundRange;
  source->loop = true;
  source->playOnAwake = false;
  source->clip = G;
  source->volume = kVolume;
  GAudio = source;

  // A gun placed before the controller was made finds it now.
  if (!GCtrl) GCtrl = engine().FindObjectOfType<GameControl>();
  Target* carrier = self.get();
  // The player's aircraft is the default enemy, except for a gun the player carries, which would
  // otherwise shoot at its own carrier.
  if (GameControl* gc = GCtrl.get(); gc && !enemy && !(carrier && &carrier->gameObject() == gc->playerObject()))
    enemy = gc->playerObject();
  bulletCount = initial;
  // Starting on the enemy spares the gun a slow sweep from the world origin.
  if (GameObject* e = enemy.get()) AimPosition = e->transform().position();
  if (carrier && !carrier->isTurret) SetEnabled(false);  // this carrier's gunners stay off
}

void AntiAir::OnStep() {
  gunOn = false;
  if (GameObject* e = enemy.get()) {
    // With an interval of 5 the counter runs 0, 1, 2, 3, 4 and back to 0, which gives one shot in
    // five steps.
    bulletCount = bulletCount + 1 >= interval ? 0 : bulletCount + 1;
    const Rigidbody* body = e->GetComponent<Rigidbody>();
    gunOn = Aim(e->transform().position(), body ? body->velocity() : glm::vec3(0.0f));
    // Tested after Aim, so the mount goes on tracking a dead enemy without firing.
    if (const Target* t = e->GetComponent<Target>(); t && t->isDead) gunOn = false;
  }
  // Also when the enemy is gone: a gun that loses its enemy mid-burst must not loop its sound on.
  SwitchGun();
  gunOnLast = gunOn;
  if (gunOn && bulletCount == 0) Fire();
}

bool AntiAir::Aim(const glm::vec3& enemyPosition, const glm::vec3& enemyVelocity) {
  const glm::vec3 at = transform().position();
  // At 800 m a bullet needs 0.8 s, so an enemy at 200 m/s is led by 160 m with accuracy 1 and by
  // 80 m with 0.5.
  mag = glm::length(enemyPosition - at);
  if (mag >= range) return false;
  // A bullet flies 1000 m/s: it meets the enemy where the enemy will be mag / 1000 s from now.
  TargetPosition = enemyPosition + (mag / Bullet::kSpeed) * accuracy * enemyVelocity;
  // At 0.2 a step, 0.8 x 0.8 x 0.8, about 51 percent, of the error on a steady target is left
  // after three steps.
  AimPosition += aimSpeed * (TargetPosition - AimPosition);
  if (GameObject* mount = rotor.get()) {
    Transform& t = mount->transform();
    // Looking at a point at the mount's own height keeps it level.
    t.LookAt({AimPosition.x, t.position().y, AimPosition.z});
  }
  const glm::vec3 toAim = AimPosition - at;
  const float length = glm::length(toAim);
  const float cosine = length > 0 ? glm::dot(toAim / length, transform().forward()) : 1.0f;
  // A limit of 0.5 allows aim points less than 60 degrees off the gun's forward.
  if (cosine <= angleLimit) return false;
  if (GameObject* barrel = turret.get()) barrel->transform().LookAt(AimPosition);
  return true;
}

void AntiAir::SwitchGun() {
  const Target* carrier = self.get();
  const bool carrierDead = carrier && carrier->isDead;
  if (carrierDead) gunOn = false;
  if (gunOn == gunOnLast) return;
  if (gunOn) bulletCount = 0;  // a new spell fires at once
  if (AudioSource* source = GAudio.get()) gunOn ? source->Play() : source->Stop();
  if (GameObject* flash = GunFire.get()) flash->SetActive(gunOn);
}

void AntiAir::Fire() {
  const GameObject* barrel = turret.get();
  // A gun without a barrel object fires from its own position and rotation.
  const Transform& muzzle = barrel ? barrel->transform() : transform();
  Bullet* shot = BulletPool::Fire(engine(), bullet, muzzle.position(), muzzle.rotation());
  if (!shot) return;
  shot->strength = strength;
  shot->self = self;
}

}  // namespace ail
