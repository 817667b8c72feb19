#pragma once
// Every aircraft of the game: the player's, AI aircraft and the hangar display. The control layer
// (player, AI, replay) writes the control state `joystick` (x roll, + rolls right; y pitch,
// - raises the nose; z rudder, + yaws right), `throttle` 0..1, `gunOn` and the one-shot requests
// `gearMove` and `bombdrop`; the physics step turns it into one velocity change in body axes
// (`addForce`, m/s per step) and one torque in world axes (`addTorq` × aeroMult × mass).
//
// Local axes: x right, y up, z forward. A positive torque about an axis turns clockwise looking
// along it: about right the nose goes down, about forward the right wing rises, about up the nose
// turns right. Steps are physics steps of 1/30 s.
//
// The file is split by section: Airplane.cpp (fields, set-up, specification, sound),
// AirplaneGear.cpp, AirplaneStep.cpp (flight model), AirplaneControl.cpp (player and fallbacks),
// AirplaneDamage.cpp (death, crashes, respawn, clearance and shadow), AirplaneWeapons.cpp (guns,
// secondary weapons, reload and the aim marker), ai/ (the AI pilot's behaviours), replay/ (the
// recorded flight).
#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "aircraft/replay/PlaneControl.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"
#include "weapons/Target.h"

namespace ail {

struct ObjectTemplate;

class AntiAir;
class AudioClip;
class AudioSource;
class Collider;
class Material;
class PartAnimator;
class Rigidbody;
class WheelCollider;
class Bullet;

// The body's state at the start of the force computation, in world axes.
struct BodyState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity{0.0f};         // m/s
  glm::vec3 angularVelocity{0.0f};  // rad/s
};

class Airplane : public Target {
  AIL_COMPONENT(Airplane)

 public:
  // ---- model parts and offsets ----
  std::vector<Ref<Collider>> collisions;  // [0] gear up, [1] gear down, [2] the player's gear down
  Ref<GameObject> AroneL, AroneR, Rudder, RudderR, Vator, VatorR;
  std::vector<int> gunCount;          // per gun: its phase 0..4 in the 5-step gun cycle
  std::vector<Ref<GameObject>> Gun;   // muzzles
  std::vector<Ref<GameObject>> GunFire;  // muzzle flashes
  glm::vec3 BombRack{0, -1.5f, 0};
  glm::vec3 RocketRack{3, -1, 0};
  glm::vec3 ThirdCam{0, 3.5f, -15};
  glm::vec3 FPCam{0, 1, -1};
  glm::vec3 GroundOffset{-10, 1.5f, 1};  // x degrees of pitch, y metres up, z metres forward
  glm::vec3 tireOffset{0, -2, 1};
  glm::vec3 CoM{0, 0, 0};
  glm::vec3 CoMLand{0, -1, 0};
  Ref<GameObject> Hook;
  Ref<GameObject> shadow;
  Ref<PartAnimator> anim;
  std::vector<Ref<GameObject>> trail;  // parts carrying a TrailRenderer
  std::shared_ptr<Material> trailMatO;  // source of the trails' own material
  int trailShader = 0;                  // its shading model (ShaderKind code)
  std::shared_ptr<Material> trailMat;   // made at scene start; alpha = vapour opacity
  std::shared_ptr<ObjectTemplate> splash, tireSmoke;
  bool isSeaplane = false;
  std::vector<Ref<GameObject>> floats;
  std::vector<Ref<AntiAir>> antiAir;  // gunner turrets
  std::vector<Ref<GameObject>> wheel;
  std::vector<Ref<WheelCollider>> wCollider;
  glm::vec3 susAxis{1, 0, 0};

  // ---- weapons ----
  std::shared_ptr<ObjectTemplate> bullet, bomb, rocket, torpedo;
  Ref<Bullet> iBullet;  // the bullet spawned last
  int bStrength = 10;
  int sec_weapon = 1;  // sec_weapon:: codes (data/SecondaryWeapon.h)
  int rocketAmmo = 4;
  int bulletCount = 0;
  int bombCount = 0;
  bool gunOn = false, gunOnLast = false;
  bool bombdrop = false;

  // ---- aerodynamic coefficients ----
  float agilAdjust = 1;
  float aeroF_1 = 0.01f;  // lift factor per m/s above aeroF_2
  float aeroF_2 = 15;     // m/s where lift begins
  float aeroF_3 = 0.3f;
  float aeroPower = 1;
  float aeroFlap = 0.4f;
  float aeroNoFlap = 0.2f;
  float aeroRow = 4;
  float aeroYaw = 2;
  float aeroPitch = 3;
  float aeroLevelR = 1.2f;
  float aeroLevelP = 1.5f;
  float aeroDrag = 1;
  float aeroDead = 0.5f;
  float aeroTaxiLean = 0.1f;
  float aeroMult = 30;

  // ---- control state ----
  float throttle = 0;
  glm::vec3 joystick{0.0f};
  bool gearMove = false;
  glm::vec2 calibrate{-0.7071f, -0.7071f};
  glm::vec3 temp_acc{0.0f};
  bool gunOnTouch = false;
  bool gunOnPC = false;
  bool bombkey = false, CamKey = false, switchKey = false;

  // ---- flight state ----
  glm::vec3 relativeSpeed{0.0f};
  int knots = 0;
  int feet = 0;
  float height = 1;
  int gearState = 1;  // gear_state:: codes (aircraft/GearState.h)
  bool grounded = false;
  int touchDown = 0;
  std::vector<float> susPosition;
  glm::vec3 wPos{0.0f};
  glm::quat wQuat{1.0f, 0.0f, 0.0f, 0.0f};
  float aeroFactor = 0, aeroFactorTorq = 0;
  float waterFactor = 0;
  glm::vec3 addForce{0.0f}, addTorq{0.0f};
  glm::vec3 cross_fu{0.0f}, cross_ur{0.0f}, cross_ff{0.0f}, cross_rr{0.0f};
  float groundAV = 0;
  float levelDot = 0;
  // The surface under the wheels: its velocity at the aircraft (m/s, world) and its spin (rad/s);
  // zero on static ground. The taxiing rules work on the motion over it (SpeedOverGround), so an
  // aircraft stopped on a carrier's deck steams on with the ship.
  glm::vec3 groundVelocity{0.0f}, groundSpin{0.0f};
  Ref<Rigidbody> groundBody;  // the body a gentle contact set `grounded` on
  bool isHooked = false;
  glm::vec3 hookPos{0.0f};  // world; carried along with the caught wire
  Ref<Collider> hookWire;     // the wire caught
  glm::vec3 hookLocal{0.0f};  // hookPos in the wire's frame
  bool isWater = false;
  RaycastHit hit;  // the last ground probe
  float trailStrenth = 0;
  glm::vec3 localE{0.0f};

  // ---- modes, sound and AI ----
  bool isAI = false;
  bool isArcade = true;
  bool isMenu = false;
  std::shared_ptr<AudioClip> E, G, Gr;
  Ref<AudioSource> EAudio, GAudio;
  float EPitch = 0.7f;
  std::array<float, 4> spec{0, 0, 0, 0};  // engine power, agility, durability, gun strength
  int ai_state = 0, next_state = 0, sub_state = 0;  // ai_state:: codes (aircraft/AiState.h)
  float ai_strenthR = 0.25f, ai_strenthP = 0.05f;
  float ai_initSpeed = 50;  // m/s
  bool kamikaze = false;
  Ref<GameObject> enemy;
  std::vector<Ref<GameObject>> waypoint;
  int wp_i = 0;
  Ref<GameObject> rebornPoint;
  Ref<GameObject> leader;
  float chaseDistance = 100;
  glm::vec3 pullup{0.0f}, breakVector{0.0f}, wpv{0.0f};
  float mag = 0;
  int takeoffDelay = 0, bombingCount = 0, evadeCount = 0, rebornCount = 0;
  int replay_i = 0, total_i = 0, ReplayMax = 108000;
  std::vector<PlaneControl> replay;  // the player's: ReplayMax records, made at scene start

  // ---- specification ----
  virtual void InitSpec(float spec0, float spec1, float spec2, float spec3);
  virtual void InitSpec();
  // The player's own gunners: shorter reach, a little less lead, quicker aim, stronger rounds.
  virtual void SetUpGunners();

  // ---- gear ----
  virtual void SetGearUp();
  virtual void SetGearDown();
  virtual void InitSound();

  // ---- damage, respawn and weapons ----
  virtual void UpdateShadow();
  virtual void UpdateClearance();
  virtual void Reborn();
  virtual void ReEnable();
  virtual void WaterCrashTest();
  virtual void GunCycle();
  virtual void ReleaseWeapons();

  // ---- the recorded flight (aircraft/replay/) ----
  // Keeps this step's control state at `replay_i` (a normal run of the player's aircraft).
  virtual void RecordControl();
  // A replay's control source: record `replay_i`, in step with the recording.
  virtual void ReplayControl();
  // Writes records 0 .. replay_i - 1 to "/Replay.dat" of the data folder.
  virtual void SaveReplay();
  // Reads "/Replay.dat" into `replay`; a missing or bad file is reported and plays nothing.
  virtual void LoadReplay();

  // ---- AI pilot (aircraft/ai/, one behaviour per file; chosen by ai_state in UpdateControl) ----
  virtual void SelectEnemy();
  virtual void WPControl();
  virtual void ChaseControl();
  virtual void GroundAttackControl();
  virtual void BreakControl();
  virtual void TakeoffControl();
  virtual void BombingControl();
  virtual void WingmanControl();
  virtual void PatrolControl();
  void HitByPlayer() override;

  // ---- control ----
  virtual void UpdateControl();
  virtual void PlayerControl();
  virtual void EndControl();
  virtual void NeutralControl();
  virtual void DeadControl();

  // ---- flight model (the physics step's parts, in their order) ----
  virtual void PhysicsStep();
  void UpdateWheels();
  // groundVelocity and groundSpin from the body under the wheels (or the gentle contact's).
  void UpdateGroundMotion(const BodyState& body);
  // The velocity over the surface under the wheels, in local axes.
  glm::vec3 SpeedOverGround(const BodyState& body) const;
  void ToggleGear();
  void UpdateReadouts(const BodyState& body);
  void ComputeForces(const BodyState& body);
  void ClampStick();
  void ComputeTorques(const BodyState& body);
  // While hooked: released at a stop on the wire's ship (or too fast), else pulled towards hookPos.
  void PullHook(const BodyState& body);
  // The self-levelling error vectors (cross_fu, cross_ur, cross_ff, cross_rr) of the attitude.
  void ComputeLevelling(const glm::vec3& forward, const glm::vec3& right);
  void CompleteGearAnimation();
  void UpdateTrails(const BodyState& body);
  void UpdateEnginePitch();

  void Explode() override;
  // A wreck lies on the ground: a hull pushed into it by a crash (faster than the physics can
  // stop in one step) comes back up onto the surface. Over the sea the probe meets the water
  // first and nothing changes, so there a wreck sinks.
  void RestOnGround();
  // The burnt look of a destroyed aircraft on every one of its models, or back to the intact one.
  void ShowWreck(bool wrecked);
  // The arrester-wire catch; true when the trigger was a wire that caught the hook.
  bool CatchWire(Collider& other);
  // The player's bomb-aim marker follows the predicted impact point (every frame).
  void UpdateAimMarker();
  BodyState ReadBody() const;
  Rigidbody* body() const { return body_; }

  // ---- engine hooks ----
  void OnCreate() override;
  void OnSceneStart() override;
  void OnStep() override { PhysicsStep(); }
  void OnFrame() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactEnd(const Contact& contact) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnDebugGui(DebugGui& gui) override;

 protected:
  bool isPlayer() const { return !isAI; }
  // Gear parts common to the immediate and the animated switch.
  void ShowGearUpColliders();
  void ShowGearDownColliders();
  void MoveWheelsToLayer(int from, int to);
  void ResetWheels();
  void SetShake(bool shake) const;
  AudioSource* MakeSource(bool loop, const std::shared_ptr<AudioClip>& clip, float volume);

 private:
  Rigidbody* body_ = nullptr;
  int calibrateCount_ = 0;  // the controller's calibration last copied
};

}  // namespace ail
