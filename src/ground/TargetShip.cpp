/*
 * Runs a ship from scene start to sinking. OnSceneStart sets the speed, guns, private fade
 * materials and colliders; after that OnStep fires salvos and picks Steam or Sink, while OnFrame
 * moves the wake texture and the shadow. Explode only sets the state and starts the effects: the
 * isDead flag it raises turns the next steps over to Sink. addForce and levelTorq are shared by
 * both modes and rewritten as they run.
 */
#include "ground/TargetShip.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "ground/Circuit.h"
#include "ground/SeaLayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/math/Noise.h"
#include "platform/math/Rotation.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/DamageEffects.h"
#include "weapons/TargetKind.h"

namespace ail {

namespace {
constexpr float kStartSpeed = 40;       // × addForce.z: the speed at scene start
constexpr float kSeaPull = 0.1f;        // per step and metre off sea level
constexpr float kRighting = 50;
constexpr float kSteerGain = 50;
constexpr float kSinking = 0.03f;       // m/s lost per step once dead
constexpr float kGunRange = 4000;       // m the salvos carry
constexpr float kGunVolume = 0.4f;

// Steps to the next salvo from smooth noise on the physics clock.
int NoiseSteps(double clock, float span, float least) {
  // With noise at 0.5, a span of 55 and a least of 5 give 32 steps, the fraction being cut off.
  return static_cast<int>(span * PerlinNoise(static_cast<float>(clock), 0) + least);
}
}  // namespace

AIL_REGISTER_COMPONENT(TargetShip, Target) {
  f.Add("isKinematic", &TargetShip::isKinematic);
  f.Add("collisions", &TargetShip::collisions);
  f.Add("addForce", &TargetShip::addForce);
  f.Add("addTorq", &TargetShip::addTorq);
  f.Add("deadTorq", &TargetShip::deadTorq);
  f.Add("shadow", &TargetShip::shadow);
  f.Add("canons", &TargetShip::canons);
  f.Add("canonExp", &TargetShip::canonExp);
  f.Add("C", &TargetShip::C);
  f.Add("CAudio", &TargetShip::CAudio);
  f.Add("fadeObjects", &TargetShip::fadeObjects);
  f.Add("alpha", &TargetShip::alpha);
  f.Add("scrollSpeedV", &TargetShip::scrollSpeedV);
  f.Add("AI_mesh", &TargetShip::AI_mesh);
  f.Add("AI_index", &TargetShip::AI_index);
}

void TargetShip::OnCreate() {
  Target::OnCreate();
  body_ = GetComponent<Rigidbody>();
}

void TargetShip::OnSceneStart() {
  if (AI_mesh) AI_count = static_cast<int>(AI_mesh->vertexCount());
  // A kinematic ship gets no speed, as it lies still until Explode releases it.
  if (body_ && !isKinematic) body_->SetVelocity(kStartSpeed * addForce.z * transform().forward());
  randCount = NoiseSteps(engine().time().fixedTime, 55, 5);
  InitHitAudio();
  // A gun source is made only when there is a sound to play and the scene has not supplied a
  // source.
  if (C && !CAudio) {
    AudioSource* gun = gameObject().AddComponent<AudioSource>();
    gun->maxDistance = kGunRange;
    gun->loop = false;
    gun->playOnAwake = false;
    gun->clip = C;
    gun->volume = kGunVolume;
    gun->spatialBlend = 1;
    CAudio = gun;
  }
  // Private copies, so that one ship fading leaves every other ship of the same model alone.
  fadeMats.clear();
  for (const Ref<GameObject>& part : fadeObjects) {
    MeshRenderer* renderer = part ? part->GetComponent<MeshRenderer>() : nullptr;
    // A part without a renderer still takes a slot, a null one, so that fadeMats lines up with
    // fadeObjects and slot 0 stays the wake.
    fadeMats.push_back(renderer ? renderer->material : nullptr);
    if (renderer) {
      renderer->InstanceMaterial();
      // The slot is read again because the renderer now holds its own copy; the earlier pointer
      // would still lead to the shared material.
      fadeMats.back() = renderer->material;
    }
  }
  StandOnHullLayer(gameObject());
  SetSimulated(!isKinematic);
}

void TargetShip::SetSimulated(bool simulated) {
  if (body_) body_->SetIsKinematic(!simulated);
  // Any other number of colliders is left as the scene set it up; only the body's mode changes.
  if (collisions.size() != 3) return;
  // The detailed hull serves only while kinematic. Once simulated, it is switched off and the two
  // other parts turn convex to take its place.
  if (MeshCollider* hull = collisions[0].get()) hull->SetEnabled(!simulated);
  for (size_t k = 1; k < 3; ++k)
    if (MeshCollider* part = collisions[k].get()) part->SetConvex(simulated);
}

// ---- each frame -------------------------------------------------------------------------------

void TargetShip::OnFrame() {
  if (!isDead) {
    offsetV += scrollSpeedV * engine().time().deltaTime;
    // Keeps the offset small over a long mission: 1.01 becomes 0.01, which looks the same on a
    // repeating texture.
    if (offsetV > 1) offsetV -= 1;
    if (!fadeMats.empty() && fadeMats[0]) fadeMats[0]->mainTexture.offset = {0, offsetV};
  }
  if (GameObject* s = shadow.get()) {
    glm::vec3 at = transform().position();
    // Looking straight up lays the shadow flat, and the ship's heading, passed as the up vector,
    // turns it with the hull.
    s->transform().SetPositionAndRotation({at.x, 0, at.z}, LookRotation({0, 1, 0}, -transform().forward()));
  }
}

// ---- each step --------------------------------------------------------------------------------

void TargetShip::OnStep() {
  // The guns come before the body test, so a ship without a body still fires.
  if (!isDead && !canons.empty()) FireSalvo();
  if (!body_) return;
  if (isDead) Sink();
  else if (!isKinematic) Steam();
}

void TargetShip::FireSalvo() {
  if (randCount == 0) {
    // canonI is a public field, so it is brought into range before it indexes the list. The list
    // must not be empty, which OnStep checks.
    canonI = std::clamp(canonI, 0, static_cast<int>(canons.size()) - 1);
    if (GameObject* muzzle = canons[static_cast<size_t>(canonI)].get()) {
      if (canonExp) engine().Instantiate(*canonExp, muzzle->transform().position(), muzzle->transform().rotation());
    }
    if (AudioSource* gun = CAudio.get(); gun && C) gun->Play();
    randCount = NoiseSteps(engine().time().fixedTime, 125, 20);
    // Three guns fire as 0, 1, 2, 0. An empty slot still uses its turn and plays the sound,
    // without the flash.
    canonI = canonI + 1 >= static_cast<int>(canons.size()) ? 0 : canonI + 1;
  }
  --randCount;
}

// Replaces the drive with a steady downward push in world axes, so the ship goes down whichever
// way it has rolled. With alpha starting at 1 and a step of 0.002, the fade takes about 500 steps.
void TargetShip::Sink() {
  addForce = {0, -kSinking, 0};
  levelTorq = deadTorq.x * transform().right() + deadTorq.z * transform().forward();
  body_->AddForce(addForce, ForceMode::VelocityChange);
  body_->AddTorque(levelTorq * body_->mass());
  alpha = std::max(0.0f, alpha - kFadeStep);
  for (const auto& material : fadeMats)
    if (material) {
      // The blend mode goes with the alpha, since an opaque material would not show the fade.
      material->blend = BlendMode::Alpha;
      material->color.a = alpha;
    }
}

void TargetShip::Steam() {
  const glm::vec3 position = transform().position();
  relativeSpeed = transform().InverseTransformDirection(body_->velocity());
  // The push is a velocity change, so it takes out the whole sideways speed at once: drifting at 3
  // gives -3.
  addForce.x = -relativeSpeed.x;
  // Works like a spring towards sea level: 2 m too high gives -0.2 m/s per step, 2 m too low gives
  // +0.2.
  addForce.y = -kSeaPull * position.y;
  // The cross product grows with the sine of the tilt and is zero when upright: 30 degrees gives
  // 50 × 0.5 = 25, about the axis that brings the mast back up.
  levelTorq = kRighting * glm::cross(transform().up(), glm::vec3(0, 1, 0));
  if (AI_mesh && AI_count > 0) {
    wpv = FollowCircuit(*AI_mesh, AI_count, AI_index, position, kCapture);
    // The turn scales with the drive, so a ship with no forward push does not steer. With a drive
    // of 0.1 and the point square abeam it is 0.1 × 50 × 1 = 5. Without a circuit, addTorq keeps
    // the value it was given.
    addTorq = addForce.z * kSteerGain * glm::cross(transform().forward(), wpv);
  }
  body_->AddRelativeForce(addForce, ForceMode::VelocityChange);
  body_->AddTorque((levelTorq + addTorq) * body_->mass());
}

// ---- death ------------------------------------------------------------------------------------

void TargetShip::Explode() {
  blood = 0;
  isDead = true;
  PlayExplosionSound();
  if (AudioSource* second = BAudio.get()) {
    second->clip = B;
    if (B) second->Play();
  }
  if (smoke) {
    // The smoke is made a child of the ship, so it follows the hull down.
    if (GameObject* s = engine().Instantiate(*smoke, transform().position(), transform().rotation(), &transform()))
      thisExplosion = s;
  }
  SpawnEffect(bigExp, false);
  // The player's own ship is not put up for removal and leaves the enemy bar alone.
  if (type != target_kind::kPlayer) {
    SetEnemyBar(GCtrl.get(), 0);
    engine().Destroy(&gameObject(), kRemoveDelay);
  }
  // Clearing the flag alone would leave the body fixed; SetSimulated frees it and swaps the
  // colliders, so that Sink can move it.
  if (isKinematic) {
    isKinematic = false;
    SetSimulated(true);
  }
}

}  // namespace ail
