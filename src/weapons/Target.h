#pragma once
// Base of everything that can be hit: aircraft, vehicles, ships, bridges, buildings and gun sites.
// It holds the hit points (`blood` of `fullblood`), the armour `threshold`, the kind code `type`
// and the death effects, and implements the game's one damage rule, Hit.
//
// Kind codes (`type`, weapons/TargetKind.h; content files that set it name the component with
// "component" instead of "type"); any other value is a plain target.
//
// Hit is where a kill is credited: only to the player, only for the hit that takes `blood` to 0 or
// below, once (a dead target ignores every further hit). It also drives the enemy health bar, the
// bullet-hole overlays when the player is hit, the mission camera's subject and the hit sound.
// Explode turns the target into a wreck: a building swaps to its wrecked model, a road vehicle is
// thrown up tumbling; everything but the player's aircraft is removed 20 s later.
#include <memory>
#include <string>

#include "mission/MissionActor.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class AudioClip;
class AudioSource;
class GameControl;
class MissionCamera;

class Target : public Behaviour, public MissionActor {
  AIL_COMPONENT(Target)

 public:
  static constexpr float kRemoveDelay = 20.0f;  // seconds a wreck stays
  static constexpr int kOverlays = 6;           // bullet-hole overlays, `hitcount` cycles through them

  Ref<GameControl> GCtrl;
  int type = 0;
  int fullblood = 100;
  int blood = 100;     // may become negative
  int threshold = 0;   // a hit must be stronger than this to cost hit points
  bool isDead = false;
  bool isInvincible = false;
  bool isTurret = false;
  std::shared_ptr<ObjectTemplate> bigExp;
  std::shared_ptr<ObjectTemplate> smoke;
  Ref<GameObject> live;
  Ref<GameObject> dead;
  float deathCamZ = -50;
  Ref<GameObject> thisExplosion;
  int hitcount = 0;  // 0..5
  std::shared_ptr<AudioClip> X;  // explosion, also a heavy hit
  std::shared_ptr<AudioClip> H;  // light hit
  std::shared_ptr<AudioClip> B;  // second death sound, on BAudio
  Ref<AudioSource> XAudio;
  Ref<AudioSource> BAudio;

  virtual void Explode();
  // One hit of `strength` caused by `host` (the shooter or the rammer; may be null).
  virtual void Hit(int strength, Target* host);
  virtual void HitByPlayer() {}

  void OnCreate() override;
  void OnSceneStart() override;
  bool IsDead() const override { return isDead; }

  // Whether `target` is the mission's player aircraft.
  bool IsPlayer(const Target* target) const;

 protected:
  // Spawns `effect` at the target's position, unrotated; attached to the target when `attach`.
  GameObject* SpawnEffect(const std::shared_ptr<ObjectTemplate>& effect, bool attach);
  // `smoke` attached (kept in thisExplosion) and `bigExp` loose, at the target's position.
  void SpawnDeathEffects();
  // The scene-start audio part: makes `XAudio` when the scene data gave none, with clip `H`. Kinds
  // whose own start step skips it (a train) stay silent unless the scene data gives a source.
  void InitHitAudio();
  void PlayExplosionSound();
  MissionCamera* MissionCam() const;

 private:
  void CueCamera(int strength, Target* host);
  void CreditKill() const;
};

}  // namespace ail
