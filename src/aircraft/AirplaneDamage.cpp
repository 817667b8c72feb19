// Death, crashes and respawn of an aircraft: Explode, the water crash, contact and trigger
// handling (gentle landing or crash, ramming a ship, flying into a target's trigger, leaving the
// play area), Reborn, ReEnable, and the ground probe behind the clearance and the shadow.
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <vector>

#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "aircraft/PlaneShadow.h"
#include "data/PhysicsLayers.h"
#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/DamageEffects.h"
#include "weapons/TargetKind.h"

namespace ail {

namespace {
constexpr float kCrashSpeed = 70;        // m/s relative: any contact faster than this is a crash
constexpr float kGearDownClosing = 14;   // m/s along the normal that the gear takes
constexpr float kBellyClosing = 2;       // m/s along the normal without the gear
constexpr float kSmokeKnots = 20;
constexpr int kRespawnSteps = 300;       // a boss is back 10 s after its death
constexpr float kBossSmokeLife = 10;     // s
constexpr float kWaterLine = 1;          // m: below this an aircraft has ditched
constexpr float kShadowHideHeight = 200; // m of clearance above which the shadow goes
constexpr int kShipRam = 500;            // × bStrength: an aircraft crashing into a ship hits it
constexpr float kSinkTolerance = 0.25f;   // m of hull below the ground left to the physics' contact
constexpr glm::vec3 kBurnt{0.3f, 0.27f, 0.25f};  // tint of a wreck's models

void Show(const Ref<GameObject>& part, bool shown) {
  if (GameObject* p = part.get()) p->SetActive(shown);
}

// What becomes of a dead aircraft: a boss respawns during the boss phase, enemies are removed.
void RemoveOrRespawn(Airplane& a) {
  GameControl* gc = a.GCtrl.get();
  if (a.type == target_kind::kBoss && gc && gc->bossState == 1) {
    a.rebornCount = kRespawnSteps;
    if (GameObject* smoke = a.thisExplosion.get()) a.engine().Destroy(smoke, kBossSmokeLife);
  } else if (a.type == target_kind::kBoss || a.type == target_kind::kAircraft) {
    a.engine().Destroy(&a.gameObject(), Target::kRemoveDelay);
  }
}
}  // namespace

// ---- death ------------------------------------------------------------------------------------

void Airplane::Explode() {
  blood = 0;
  isDead = true;
  if (isPlayer() && GCtrl) Show(GCtrl->mark, false);
  PlayExplosionSound();
  if (AudioSource* engineSound = EAudio.get()) {
    engineSound->clip = B;
    engineSound->pitch = 0.8f;
    if (B) engineSound->Play();
  }
  ShowWreck(true);
  SpawnDeathEffects();
  if (!isPlayer()) SetEnemyBar(GCtrl.get(), 0);
  RemoveOrRespawn(*this);
  if (gearState == gear_state::kUp) return;
  ShowGearUpColliders();
  if (isPlayer()) {
    if (collisions.size() > 2)
      if (Collider* c = collisions[2].get()) c->SetEnabled(false);
    MoveWheelsToLayer(layer::kPlayer, layer::kWheelsUp);
    ResetWheels();
  }
  if (body_) {
    body_->SetCenterOfMass(CoM);
    body_->SetVelocity(body_->velocity() + glm::vec3(0, 4, 0));
    body_->SetAngularVelocity(body_->angularVelocity() + 0.5f * transform().forward());
  }
}

void Airplane::WaterCrashTest() {
  if (isWater || transform().position().y >= kWaterLine) return;
  isWater = true;
  isDead = true;
  if (isPlayer() && GCtrl) Show(GCtrl->mark, false);
  Show(shadow, false);
  ShowWreck(true);
  glm::vec3 p = transform().position();
  SpawnEffectAt(engine(), splash, {p.x, 0, p.z});
  RemoveOrRespawn(*this);
}

void Airplane::RestOnGround() {
  Collider* hull = nullptr;
  for (auto& c : collisions)
    if (Collider* candidate = c.get(); candidate && candidate->enabled() && !hull) hull = candidate;
  RaycastHit ground;
  if (!hull || !body_ || !ProbeGround(engine(), transform().position(), ground)) return;
  if (!ground.colliderObject || ground.colliderObject->layer() != layer::kGround) return;
  float sunk = ground.point.y - hull->bounds().min.y;
  if (sunk <= kSinkTolerance) return;
  transform().SetPosition(transform().position() + glm::vec3(0, sunk, 0));
  glm::vec3 v = body_->velocity();
  if (v.y < 0) body_->SetVelocity({v.x, 0, v.z});
}

void Airplane::ShowWreck(bool wrecked) {
  std::vector<MeshRenderer*> models;
  gameObject().GetComponentsInChildren(models, true);
  glm::vec3 tint = wrecked ? kBurnt : glm::vec3(1.0f);
  for (MeshRenderer* m : models) {
    Material& own = m->InstanceMaterial();
    own.color = glm::vec4(tint, own.color.a);
  }
}

// ---- contacts and triggers --------------------------------------------------------------------

void Airplane::OnContactBegin(const Contact& contact) {
  if (isDead) {
    RestOnGround();
    return;
  }
  glm::vec3 v = contact.relativeVelocity;
  float closing = contact.points.empty() ? 0.0f : glm::dot(v, contact.points[0].normal);
  bool gearDown = gearState == gear_state::kDown;
  bool gentle = glm::length(v) <= kCrashSpeed && closing <= (gearDown ? kGearDownClosing : kBellyClosing);
  if (gentle) {
    if (!gearDown) return;
    grounded = true;
    groundBody = contact.otherBody;
    if (!isMenu && knots > kSmokeKnots && tireSmoke && wCollider.empty()) {
      const Transform& t = transform();
      glm::vec3 at = t.position() + tireOffset.y * t.up() + tireOffset.z * t.forward();
      engine().Instantiate(*tireSmoke, at, t.rotation(), &transform());
    }
    return;
  }
  if (isAI && GCtrl)
    if (MissionCamera* cam = GCtrl->camera(); cam && cam->CameraMode() == 0) {
      cam->CamSet = false;
      cam->bomb = &gameObject();
      cam->TargetCamCount = 4;
    }
  Explode();
  RestOnGround();  // before the frame shows the hull pushed into the ground by the crash
  if (GameObject* other = contact.otherObject)
    if (Target* ship = TargetOfType(*other, "TargetShip")) ship->Hit(kShipRam * bStrength, this);
}

void Airplane::OnContactStay(const Contact& contact) {
  if (isDead) RestOnGround();
  if (!contact.otherCollider || gearState != gear_state::kDown) return;
  const int surface = contact.otherCollider->layer();
  if (surface != layer::kGround && surface != layer::kHull) return;  // a deck is ground too
  grounded = true;
  groundBody = contact.otherBody;
}

void Airplane::OnContactEnd(const Contact&) {
  grounded = false;
  groundBody = nullptr;
}

void Airplane::OnTriggerEnter(Collider& other) {
  if (CatchWire(other)) return;
  Target* target = other.gameObject().GetComponent<Target>();
  if (!target || target == this) return;
  target->Explode();
  Explode();
}

void Airplane::OnTriggerExit(Collider& other) {
  if (!isPlayer() || !other.gameObject().CompareTag("Bound")) return;
  if (GameControl* gc = GCtrl.get()) gc->MissionFailOut();  // which fails only a running mission
}

// ---- respawn ----------------------------------------------------------------------------------

void Airplane::Reborn() {
  blood = fullblood;
  isDead = false;
  isWater = false;
  ShowWreck(false);
  GameObject* point = rebornPoint.get();
  if (!point) return;
  const Transform& at = point->transform();
  float speed = at.localScale().z;  // m/s of an airborne respawn; 0 on the ground
  transform().SetPositionAndRotation(at.position(), at.rotation());
  if (speed != 0) {
    SetGearUp();
    grounded = false;
    ai_state = ai_state::kChase;
  } else {
    SetGearDown();
    grounded = true;
    transform().SetPosition(transform().position() + GroundOffset.y * glm::vec3(0, 1, 0));
    transform().Rotate({GroundOffset.x, 0, 0});
    ai_state = ai_state::kTakeoff;
  }
  if (body_) {
    body_->SetDrag(0.15f);
    body_->SetAngularDrag(0.05f);
    body_->SetVelocity(speed * transform().forward());
    body_->SetAngularVelocity(glm::vec3(0.0f));
  }
  Show(shadow, true);
  if (AudioSource* engineSound = EAudio.get()) {
    engineSound->clip = E;
    engineSound->Play();
  }
}

void Airplane::ReEnable() {
  gameObject().SetActive(true);
  if (knots != 0 && body_) body_->SetVelocity(static_cast<float>(knots) / 1.94f * transform().forward());
  if (AudioSource* engineSound = EAudio.get()) engineSound->Play();
  if (gearState == gear_state::kUp || gearState == gear_state::kRetracting) SetGearUp();
  else SetGearDown();
}

// ---- clearance and shadow ---------------------------------------------------------------------

void Airplane::UpdateClearance() {
  if (ProbeGround(engine(), transform().position(), hit)) height = std::max(transform().position().y - hit.point.y, 1.0f);
}

void Airplane::UpdateShadow() {
  GameObject* s = shadow.get();
  if (ProbeGround(engine(), transform().position(), hit) && s) LayShadow(s->transform(), transform().position(), hit, transform().forward());
  if (height > kShadowHideHeight) Show(shadow, false);
  else if (height > 1) Show(shadow, true);
}

}  // namespace ail
