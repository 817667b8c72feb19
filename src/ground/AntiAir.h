#pragma once
// A gun that shoots at one enemy by itself: anti-aircraft guns on the ground and on ships, and the
// gunner turrets of bombers. Each physics step it leads the enemy by the bullet's flight time
// (scaled by `accuracy`), eases its aim point towards that lead by `aimSpeed`, turns the mount
// (`rotor`, about the vertical only) and, when the aim point lies inside its firing arc, the
// barrel (`turret`), and fires one bullet every `interval` steps while the enemy is within
// `range`. The first shot of a firing spell leaves in the step the gun comes on.
//
// The carrier is the Target on the gun's parent object, if any: its bullets are credited to it,
// the gun stays off for good when the carrier is not a turret carrier (`isTurret` false at scene
// start), and it falls silent once the carrier is dead. Without a carrier the bullets have no
// owner. The looping gun sound and the muzzle flash follow the gun's on/off changes.
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct ObjectTemplate;

class AudioClip;
class AudioSource;
class GameControl;
class Target;

class AntiAir : public Behaviour {
  AIL_COMPONENT(AntiAir)

 public:
  Ref<GameControl> GCtrl;
  Ref<GameObject> enemy;   // what the gun shoots at; the player's aircraft when the scene gives none
  Ref<GameObject> rotor;   // the mount, turned about the vertical
  Ref<GameObject> turret;  // the barrel, aimed fully; bullets leave from it
  std::shared_ptr<ObjectTemplate> bullet;
  int initial = 0;         // first value of the fire-rate counter: the gun's phase
  int interval = 5;        // steps from one shot to the next
  float range = 500;       // m; an enemy at this distance or farther is not engaged
  float angleLimit = -1;   // cosine of the arc's half angle about the gun's forward; -1 everywhere
  float accuracy = 1;      // fraction of the full lead applied
  float aimSpeed = 0.2f;   // fraction of the aim error removed per step
  int strength = 2;        // of each bullet
  Ref<Target> self;        // the carrier
  bool gunOnLast = false;
  std::shared_ptr<AudioClip> G;
  Ref<AudioSource> GAudio;
  Ref<GameObject> GunFire;  // muzzle flash, optional

  // The predicted enemy position and the current aim point (world).
  const glm::vec3& targetPosition() const { return TargetPosition; }
  const glm::vec3& aimPosition() const { return AimPosition; }
  bool firing() const { return gunOn; }

  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override;

 private:
  bool Aim(const glm::vec3& enemyPosition, const glm::vec3& enemyVelocity);
  void SwitchGun();  // sound and flash follow gunOn
  void Fire();

  int bulletCount = 0;
  bool gunOn = false;
  glm::vec3 TargetPosition{0.0f};
  glm::vec3 AimPosition{0.0f};
  float mag = 0;  // m to the enemy
};

}  // namespace ail
