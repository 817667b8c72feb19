/*
 * Applies damage and turns the result into sound, camera work, kill counts and wreckage. Hit is
 * the way in: it lowers blood, lets CueCamera pick the camera's subject and call CreditKill for a
 * kill by the player, then either calls Explode or plays a hit sound. The order matters, since
 * CueCamera judges the kill by the reduced blood and Explode afterwards resets it to 0. GCtrl,
 * looked up in OnCreate, links this to the mission; without it IsPlayer is false and MissionCam is
 * null.
 */
#include "weapons/Target.h"

#include <glm/gtc/quaternion.hpp>

#include "data/GameData.h"
#include "mission/GameControl.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "weapons/DamageEffects.h"
#include "weapons/TargetKind.h"

namespace ail {

namespace {
constexpr float kHeavyHit = 100;     // strength from which a hit sounds like an explosion
constexpr int kTakeOver = 200;       // a player's hit stronger than this takes the camera at once
constexpr float kKillLook = 8;       // s the camera shows a kill
constexpr float kHitLook = 4;        // s the camera shows a hit
}  // namespace

AIL_REGISTER_COMPONENT(Target, Behaviour) {
  f.Add("type", &Target::type);
  f.Add("fullblood", &Target::fullblood);
  f.Add("blood", &Target::blood);
  f.Add("threshold", &Target::threshold);
  f.Add("isDead", &Target::isDead);
  f.Add("isInvincible", &Target::isInvincible);
  f.Add("isTurret", &Target::isTurret);
  f.Add("bigExp", &Target::bigExp);
  f.Add("smoke", &Target::smoke);
  f.Add("live", &Target::live);
  f.Add("dead", &Target::dead);
  f.Add("deathCamZ", &Target::deathCamZ);
  f.Add("X", &Target::X);
  f.Add("H", &Target::H);
  f.Add("B", &Target::B);
  f.Add("XAudio", &Target::XAudio);
  f.Add("BAudio", &Target::BAudio);
}

void Target::OnCreate() { GCtrl = engine().FindObjectOfType<GameControl>(); }

void Target::OnSceneStart() { InitHitAudio(); }

bool Target::IsPlayer(const Target* target) const {
  GameControl* gc = GCtrl.get();
  return target && gc && gc->playerObject() == &target->gameObject();
}

MissionCamera* Target::MissionCam() const {
  GameControl* gc = GCtrl.get();
  return gc ? gc->camera() : nullptr;
}

void Target::InitHitAudio() {
  // A source given by the scene keeps its own settings and only gets the clip; one made here gets
  // all of them.
  AudioSource* source = XAudio.get();
  if (!source) {
    source = gameObject().AddComponent<AudioSource>();
    source->maxDistance = 1000;
    source->loop = false;
    source->playOnAwake = false;
    source->volume = 0.4f;
    source->spatialBlend = 1;
    XAudio = source;
  }
  source->clip = H;
}

void Target::PlayExplosionSound() {
  // XAudio serves light hits, heavy hits and the death alike, so each use sets clip, volume and
  // range anew instead of relying on the last.
  AudioSource* audio = XAudio.get();
  if (!audio) return;
  audio->clip = X;
  audio->volume = 1;
  audio->maxDistance = 1000;
  if (X) audio->Play();
}

GameObject* Target::SpawnEffect(const std::shared_ptr<ObjectTemplate>& effect, bool attach) {
  if (!effect) return nullptr;
  glm::quat none(1, 0, 0, 0);
  return engine().Instantiate(*effect, transform().position(), none, attach ? &transform() : nullptr);
}

void Target::SpawnDeathEffects() {
  if (GameObject* s = SpawnEffect(smoke, true)) thisExplosion = s;
  SpawnEffect(bigExp, false);
}

// ---- the damage rule ----------------------------------------------------------------------------

void Target::Hit(int strength, Target* host) {
  if (isDead || host == this) return;
  // With a threshold of 50, a hit of 50 costs nothing and one of 51 costs the full 51. Camera and
  // sound still follow when no blood is lost.
  if (!isInvincible && threshold < strength) blood -= strength;
  GameControl* gc = GCtrl.get();
  // Gets the count before it advances, so the first hit passes 0.
  if (type == target_kind::kPlayer && gc) gc->InitBH(hitcount);
  CueCamera(strength, host);
  // Wraps after 5: 5 + 1 equals kOverlays, so the next value is 0.
  hitcount = hitcount + 1 == kOverlays ? 0 : hitcount + 1;
  if (blood <= 0) {
    Explode();
    return;
  }
  bool heavy = strength >= kHeavyHit;
  const auto& clip = heavy ? X : H;
  AudioSource* audio = XAudio.get();
  if (!clip || !audio) return;
  audio->clip = clip;
  audio->volume = heavy ? 0.5f : 0.4f;
  audio->maxDistance = 1000;
  audio->Play();
}

// The health bar, the camera's subject and kill crediting, by who hit whom.
void Target::CueCamera(int strength, Target* host) {
  MissionCamera* cam = MissionCam();
  // The time left is read before it is rewritten below. At 0 a new subject is simply taken; while
  // time remains, a hit that does not kill changes the subject only if it is strong enough or the
  // time is nearly up.
  float c = cam ? cam->TargetCamCount : 0;
  if (IsPlayer(host)) {
    HitByPlayer();
    // Divided as floats: 50 of 100 gives 0.5, where integers would give 0.
    SetEnemyBar(GCtrl.get(), static_cast<float>(blood) / static_cast<float>(fullblood));
    if (cam) {
      if (c == 0) {
        cam->CamSet = false;
        cam->bomb = &gameObject();
      } else if (strength > kTakeOver && c > 0) {
        cam->CamSet = true;
        cam->bomb = &gameObject();
      } else if (c < 3 && cam->bomb.get() != &gameObject()) {
        cam->bomb = &gameObject();
      }
    }
    if (blood <= 0) {
      if (cam) {
        cam->bomb = &gameObject();
        cam->TargetCamCount = kKillLook;
      }
      CreditKill();
    } else if (cam) {
      cam->TargetCamCount = kHitLook;
    }
  } else if (IsPlayer(this)) {
    if (!cam || !host) return;  // a turret without a carrier leaves the camera alone
    if (c == 0) {
      cam->CamSet = false;
      cam->bomb = &host->gameObject();
    } else if (c < 2 && cam->bomb.get() != &host->gameObject()) {
      cam->bomb = &host->gameObject();
    }
    cam->TargetCamCount = kHitLook;
  } else if (cam && cam->CameraMode() == 0 && blood <= 0) {
    // A hit between two others is shown only if it kills and CameraMode() is 0.
    cam->CamSet = false;
    cam->bomb = &gameObject();
    cam->TargetCamCount = kHitLook;
  }
}

void Target::CreditKill() const {
  GameControl* gc = GCtrl.get();
  // This count rises in a replay too; only the saved totals below are left alone then.
  if (type == target_kind::kAircraft && gc) ++gc->planeKills;
  if ((gc && gc->isReplay != 0) || !GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  switch (type) {
    case 0: ++save.planeKills; break;
    case 1: ++save.shipKills; break;
    case 2: ++save.carKills; break;
    case 5: ++save.buildingKills; break;
    default: break;
  }
}

// ---- death --------------------------------------------------------------------------------------

void Target::Explode() {
  blood = 0;
  isDead = true;
  PlayExplosionSound();
  if (AudioSource* second = BAudio.get()) {
    second->clip = B;
    if (B) second->Play();
  }
  SpawnDeathEffects();
  if (type == target_kind::kBuilding) {
    if (GameObject* intact = live.get()) intact->SetActive(false);
    if (Collider* own = GetComponent<Collider>()) own->SetEnabled(false);
    if (GameObject* wreck = dead.get()) wreck->SetActive(true);
  } else if (type == target_kind::kRoadVehicle) {
    ThrowVehicle(gameObject());
  }
  // The player's aircraft keeps its object: neither the enemy bar nor the timed removal below
  // applies to it.
  if (type == target_kind::kPlayer) return;
  SetEnemyBar(GCtrl.get(), 0);
  engine().Destroy(&gameObject(), kRemoveDelay);
}

}  // namespace ail
