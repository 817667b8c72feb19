#pragma once
// Base of everything that can be hit: aircraft, vehicles, ships, bridges, buildings and gun sites.
// It holds the hit points (`blood` of `fullblood`), the armour `threshold`, the kind code `type`
// and the death effects.
//
// Kind codes (`targetType`, the rules' `type`: the name `type` is taken by the component's
// registered type and by the content files' component key): -2 boss aircraft, -1 the player's aircraft, 0 aircraft, 1 ship, 2 road vehicle,
// 5 building; any other value is a plain target.
//
// Hit, Explode and HitByPlayer are virtual. So far Hit applies the armour rule, cycles the hit
// counter, plays the hit sound and explodes the target when its hit points run out; Explode marks
// it dead, plays the explosion, spawns the effects and removes it 20 s later (never the player's
// aircraft). Kill crediting, the health bar, the camera and the kind-specific wrecks come with the
// damage model.
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace ail {

class AudioClip;
class AudioSource;
class GameControl;

class Target : public Behaviour {
  AIL_COMPONENT(Target)

 public:
  static constexpr float kRemoveDelay = 20.0f;  // seconds a wreck stays

  Ref<GameControl> GCtrl;
  int targetType = 0;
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
  virtual void Hit(int strength, Target* host);
  virtual void HitByPlayer() {}

  void OnCreate() override;
  void OnSceneStart() override;

 protected:
  // Spawns `effect` at the target's position, unrotated; attached to the target when `attach`.
  GameObject* SpawnEffect(const std::shared_ptr<ObjectTemplate>& effect, bool attach);
  // The hit and explosion source; made on first use when the scene data gave none.
  AudioSource& HitAudio();
};

}  // namespace ail
