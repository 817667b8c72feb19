#pragma once
// A stand-alone hit-point component for an object that may also carry an aircraft (`ACtrl`). It
// has no armour and no kill crediting: hits count down `blood`, drive the enemy health bar (or the
// bullet-hole overlays on the player's aircraft) and end in Explode, which swaps a building's
// renderers and throws a road vehicle as Target does. No weapon of the game addresses it.
//
// `type` is the kind code (see Target.h).
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class AudioClip;
class AudioSource;
class GameControl;
class RenderComponent;
class Target;

class Damage : public Behaviour {
  AIL_COMPONENT(Damage)

 public:
  Ref<GameControl> GCtrl;
  Ref<Target> ACtrl;  // the aircraft on the same object, found at scene start; may be absent
  int type = 0;
  int fullblood = 100;
  int blood = 100;
  bool isDead = false;
  bool isInvincible = false;
  std::shared_ptr<ObjectTemplate> bigExp;
  std::shared_ptr<ObjectTemplate> smoke;
  Ref<RenderComponent> live;  // intact model
  Ref<RenderComponent> dead;  // wrecked model
  Ref<GameObject> thisExplosion;
  int hitcount = 0;  // 0..5
  std::shared_ptr<AudioClip> E;  // explosion
  std::shared_ptr<AudioClip> H;  // hit
  Ref<AudioSource> audio;

  void Hit(int strength);
  void Explode();

  void OnCreate() override;
  void OnSceneStart() override;

 private:
  // An aircraft other than the player's: the enemy bar follows it and its wreck is removed.
  bool onEnemyAircraft() const;
};

}  // namespace ail
