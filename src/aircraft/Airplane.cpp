/*
 * Binds the aircraft's fields to content names, turns its four specification numbers into flight
 * and combat values, and covers its set-up, sound and moving parts. OnCreate finds the controller
 * and the body and makes the audio sources; OnSceneStart relies on these when it prepares a menu,
 * AI or player aircraft. After that OnFrame only shows state: it reads the joystick left by the
 * control code and turns the control surfaces, without steering the flight itself.
 */
#include "aircraft/Airplane.h"

#include <cmath>

#include "aircraft/AiState.h"
#include "aircraft/GearState.h"
#include "aircraft/PartAnimator.h"
#include "ground/AntiAir.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/Material.h"
#include "platform/render/TrailRenderer.h"

namespace ail {

// The strings are the keys content files use, so a member can be renamed freely while its key must
// stay. Members not listed, such as joystick or relativeSpeed, are running state and are not read
// from content.
AIL_REGISTER_COMPONENT(Airplane, Target) {
  f.Add("collisions", &Airplane::collisions);
  f.Add("AroneL", &Airplane::AroneL);
  f.Add("AroneR", &Airplane::AroneR);
  f.Add("Rudder", &Airplane::Rudder);
  f.Add("RudderR", &Airplane::RudderR);
  f.Add("Vator", &Airplane::Vator);
  f.Add("VatorR", &Airplane::VatorR);
  f.Add("gunCount", &Airplane::gunCount);
  f.Add("Gun", &Airplane::Gun);
  f.Add("GunFire", &Airplane::GunFire);
  f.Add("BombRack", &Airplane::BombRack);
  f.Add("RocketRack", &Airplane::RocketRack);
  f.Add("ThirdCam", &Airplane::ThirdCam);
  f.Add("FPCam", &Airplane::FPCam);
  f.Add("GroundOffset", &Airplane::GroundOffset);
  f.Add("tireOffset", &Airplane::tireOffset);
  f.Add("CoM", &Airplane::CoM);
  f.Add("CoMLand", &Airplane::CoMLand);
  f.Add("Hook", &Airplane::Hook);
  f.Add("shadow", &Airplane::shadow);
  f.Add("anim", &Airplane::anim);
  f.Add("trail", &Airplane::trail);
  f.Add("trailMatO", &Airplane::trailMatO);
  f.Add("trailShader", &Airplane::trailShader);
  f.Add("splash", &Airplane::splash);
  f.Add("tireSmoke", &Airplane::tireSmoke);
  f.Add("isSeaplane", &Airplane::isSeaplane);
  f.Add("floats", &Airplane::floats);
  f.Add("antiAir", &Airplane::antiAir);
  f.Add("wheel", &Airplane::wheel);
  f.Add("wCollider", &Airplane::wCollider);
  f.Add("susAxis", &Airplane::susAxis);
  f.Add("bullet", &Airplane::bullet);
  f.Add("bomb", &Airplane::bomb);
  f.Add("rocket", &Airplane::rocket);
  f.Add("torpedo", &Airplane::torpedo);
  f.Add("bStrength", &Airplane::bStrength);
  f.Add("sec_weapon", &Airplane::sec_weapon);
  f.Add("rocketAmmo", &Airplane::rocketAmmo);
  f.Add("agilAdjust", &Airplane::agilAdjust);
  f.Add("aeroF_1", &Airplane::aeroF_1);
  f.Add("aeroF_2", &Airplane::aeroF_2);
  f.Add("aeroF_3", &Airplane::aeroF_3);
  f.Add("aeroPower", &Airplane::aeroPower);
  f.Add("aeroFlap", &Airplane::aeroFlap);
  f.Add("aeroNoFlap", &Airplane::aeroNoFlap);
  f.Add("aeroRow", &Airplane::aeroRow);
  f.Add("aeroYaw", &Airplane::aeroYaw);
  f.Add("aeroPitch", &Airplane::aeroPitch);
  f.Add("aeroLevelR", &Airplane::aeroLevelR);
  f.Add("aeroLevelP", &Airplane::aeroLevelP);
  f.Add("aeroDrag", &Airplane::aeroDrag);
  f.Add("aeroDead", &Airplane::aeroDead);
  f.Add("aeroTaxiLean", &Airplane::aeroTaxiLean);
  f.Add("aeroMult", &Airplane::aeroMult);
  f.Add("throttle", &Airplane::throttle);
  f.Add("calibrate", &Airplane::calibrate);
  f.Add("gearState", &Airplane::gearState);
  f.Add("grounded", &Airplane::grounded);
  f.Add("isAI", &Airplane::isAI);
  f.Add("isArcade", &Airplane::isArcade);
  f.Add("isMenu", &Airplane::isMenu);
  f.Add("E", &Airplane::E);
  f.Add("G", &Airplane::G);
  f.Add("Gr", &Airplane::Gr);
  f.Add("EPitch", &Airplane::EPitch);
  f.Add("spec", &Airplane::spec);
  f.Add("ai_state", &Airplane::ai_state);
  f.Add("next_state", &Airplane::next_state);
  f.Add("ai_strenthR", &Airplane::ai_strenthR);
  f.Add("ai_strenthP", &Airplane::ai_strenthP);
  f.Add("ai_initSpeed", &Airplane::ai_initSpeed);
  f.Add("kamikaze", &Airplane::kamikaze);
  f.Add("enemy", &Airplane::enemy);
  f.Add("waypoint", &Airplane::waypoint);
  f.Add("rebornPoint", &Airplane::rebornPoint);
  f.Add("leader", &Airplane::leader);
  f.Add("chaseDistance", &Airplane::chaseDistance);
  f.Add("breakVector", &Airplane::breakVector);
  f.Add("takeoffDelay", &Airplane::takeoffDelay);
  // The limit also bounds memory, since a player's aircraft allocates all ReplayMax records at
  // scene start. At 30 steps a second the default of 108000 is one hour.
  f.Add("ReplayMax", &Airplane::ReplayMax, FieldRange{0, 1080000});  // steps: at most ten hours
}

// ---- specification ----------------------------------------------------------------------------

void Airplane::InitSpec(float spec0, float spec1, float spec2, float spec3) {
  spec = {spec0, spec1, spec2, spec3};
  InitSpec();
}

// Reads isAI and agilAdjust as well as spec, so both must be set before the call.
void Airplane::InitSpec() {
  aeroPower = spec[0] + 0.4f;
  // The added 0.1 leaves some agility at a specification of 0. With agilAdjust 1 and spec[1] 0.5,
  // a is 1, giving roll 8, yaw 2 and pitch 4.
  float a = 2 * agilAdjust * (0.8f * spec[1] + 0.1f);
  aeroRow = 8 * a;
  aeroYaw = 2 * a;
  aeroPitch = 4 * a;
  aeroDrag = 3;
  aeroLevelR = (isAI ? 2.4f : 2.0f) * a;
  aeroLevelP = 0.2f * a;
  // Durability grows faster than its number: 1 gives 1200 points, 0.25 only 150. Current health is
  // refilled too, so calling this in mid-flight heals the aircraft.
  fullblood = blood = static_cast<int>(1200 * std::pow(spec[2], 1.5f));
  bStrength = static_cast<int>(40 * std::pow(spec[3], 1.2f));
  // An empty last entry in an AI aircraft's route stands for the player's aircraft and is filled
  // in here. The controller is looked up again, so this does not rely on the one found in
  // OnCreate.
  if (isAI && !waypoint.empty() && !waypoint.back()) {
    GCtrl = engine().FindObjectOfType<GameControl>();
    if (GameControl* gc = GCtrl.get())
      if (Airplane* player = gc->player.get()) waypoint.back() = &player->gameObject();
  }
  if (!isAI) SetUpGunners();
}

void Airplane::SetUpGunners() {
  for (const Ref<AntiAir>& gunner : antiAir) {
    AntiAir* g = gunner.get();
    if (!g) continue;
    g->range = 300;
    g->accuracy = 0.9f;
    g->aimSpeed = 0.5f;
    g->strength = 3;
  }
}

// ---- set-up -----------------------------------------------------------------------------------

void Airplane::OnCreate() {
  GCtrl = engine().FindObjectOfType<GameControl>();
  body_ = GetComponent<Rigidbody>();
  // What the cameras follow, fast across the screen: smooth at any frame rate, exact at 30 fps.
  if (body_) body_->SetInterpolation(BodyInterpolation::Extrapolate);
  InitSound();
}

// The source stays silent until something calls Play, because playOnAwake is off.
AudioSource* Airplane::MakeSource(bool loop, const std::shared_ptr<AudioClip>& clip, float volume) {
  auto* source = gameObject().AddComponent<AudioSource>();
  source->spatialBlend = 1;
  source->maxDistance = 500;
  source->playOnAwake = false;
  source->loop = loop;
  source->clip = clip;
  source->volume = volume;
  return source;
}

void Airplane::InitSound() {
  XAudio = MakeSource(false, H, 0.4f);
  // Clip, volume and pitch are copied from the fields now; changing isAI later does not alter the
  // volume.
  EAudio = MakeSource(true, E, isAI ? 0.3f : 0.4f);
  EAudio->pitch = EPitch * 0.4f;
  GAudio = MakeSource(true, G, 0.5f);
}

void Airplane::OnSceneStart() {
  UpdateClearance();
  UpdateShadow();
  // The menu display leaves early, so it gets no engine sound, no trail material and no replay
  // buffer.
  if (isMenu) {
    for (auto& w : wCollider)
      if (WheelCollider* c = w.get()) c->SetEnabled(false);
    SetGearDown();
    grounded = true;
    // The display stands where the hangar put it; with its wheels off nothing else would hold it up.
    if (body_) body_->SetIsKinematic(true);
    return;
  }
  if (isAI) {
    for (auto& w : wCollider)
      if (WheelCollider* c = w.get()) c->SetEnabled(false);
    if (grounded) {
      SetGearDown();
      if (body_) body_->SetVelocity(glm::vec3(0.0f));
    } else {
      SetGearUp();
      // An aircraft that starts in the air needs speed at once: the default 50 m/s is well above
      // the 15 m/s where lift begins by default.
      if (body_) body_->SetVelocity(transform().forward() * ai_initSpeed);
    }
  } else {
    for (auto& w : wCollider) {
      if (WheelCollider* c = w.get()) {
        c->motorTorque = 0.1f;
        c->brakeTorque = 0;
      }
    }
    replay_i = 0;
    // A negative ReplayMax is raised to 0, as it would otherwise turn into a huge size. LoadReplay
    // has to come after this line, which overwrites every record.
    replay.assign(static_cast<size_t>(std::max(ReplayMax, 0)), PlaneControl{});  // no allocation while flying
    if (GCtrl && GCtrl->isReplay) LoadReplay();
  }
  // An enemy already assigned is kept; only a chaser without one goes for the player.
  if (isAI && ai_state == ai_state::kChase && !enemy && GCtrl)
    if (Airplane* player = GCtrl->player.get()) enemy = &player->gameObject();
  if (AudioSource* engineSound = EAudio.get()) engineSound->Play();
  if (trailMatO) {
    // Each aircraft gets its own copy because the alpha follows its own vapour; on a shared
    // material one aircraft would fade the trails of all.
    trailMat = std::make_shared<Material>(*trailMatO);
    trailMat->shader = static_cast<ShaderKind>(trailShader);
    for (auto& t : trail) {
      GameObject* part = t.get();
      if (!part) continue;
      if (auto* renderer = part->GetComponent<TrailRenderer>()) renderer->material = trailMat;
      // Switched on after the material is in place, so a trail does not first appear with another
      // one.
      part->SetActive(true);
    }
  }
}

// ---- presentation -----------------------------------------------------------------------------

void Airplane::OnFrame() {
  UpdateShadow();
  if (isMenu) return;
  UpdateAimMarker();
  float dt = engine().time().deltaTime;
  // The shown deflection eases towards 60 degrees at full stick. At 60 fps it closes a third of
  // the gap per frame: 0, 20, 33.3, 42.2 degrees.
  localE += (joystick * 60.0f - localE) * 20.0f * dt;
  // Only one local angle is replaced, so a part keeps the other two from its mounting; a part the
  // model lacks is skipped.
  auto turn = [](const Ref<GameObject>& part, int axis, float degrees) {
    GameObject* p = part.get();
    if (!p) return;
    glm::vec3 e = p->transform().localEulerAngles();
    e[axis] = degrees;
    p->transform().SetLocalEulerAngles(e);
  };
  turn(AroneL, 1, localE.x);
  // The ailerons turn against each other, while both rudders, and both elevators below, turn
  // together.
  turn(AroneR, 1, -localE.x);
  turn(Rudder, 2, -localE.z);
  turn(RudderR, 2, -localE.z);
  turn(Vator, 1, localE.y);
  turn(VatorR, 1, localE.y);
}

void Airplane::UpdateEnginePitch() {
  AudioSource* source = EAudio.get();
  // The pitch is touched only while the source holds the engine clip, so another clip put there
  // keeps its own.
  if (!source || source->clip != E) return;
  // At 100 m/s forward, full throttle and the default EPitch of 0.7 this is 0.5 + 0.1 + 0.28 =
  // 0.88.
  source->pitch = relativeSpeed.z * 0.005f + throttle * 0.1f + EPitch * 0.4f;
}

void Airplane::SetShake(bool shake) const {
  // Only the player's aircraft shakes the camera, so AI aircraft can call this freely.
  if (isAI || !GCtrl) return;
  if (MissionCamera* cam = GCtrl->camera()) cam->SetShake(shake);
}

// ---- arrester hook ----------------------------------------------------------------------------

bool Airplane::CatchWire(Collider& other) {
  GameObject* hook = Hook.get();
  // The isHooked test makes the first wire count: touching a second one does not move the hold
  // point. The gear must be fully down, not still moving.
  if (!other.CompareTag("hook") || !hook || isHooked || gearState != gear_state::kDown) return false;
  isHooked = true;
  hookPos = hook->transform().position();
  // The height comes from the wire, 2 m below its origin, and must be set before hookPos is
  // converted to the wire's frame below.
  hookPos.y = other.transform().position().y - 2;
  // Held in the wire's frame: on a carrier under way the point steams on with the deck.
  hookWire = &other;
  hookLocal = other.transform().InverseTransformPoint(hookPos);
  return true;
}

// ---- desktop keys -----------------------------------------------------------------------------

void Airplane::OnDebugGui(DebugGui&) {
  GameControl* gc = GCtrl.get();
  // The keys work in a replay on a desktop device, and also while it is paused, so that a press
  // can still reach PauseTime then.
  if (!device().desktop || isAI || !gc || !gc->isReplay || (gc->gameState != game_state::kPlaying && gc->gameState != game_state::kPaused)) return;
  MissionCamera* cam = gc->camera();
  bool cinematic = cam && cam->CameraMode() == 1;
  // CamKey remembers that the key is held, so one press acts once however many times this runs. In
  // camera mode 1 it is cleared and the key does nothing.
  if (!Input::GetButton("Jump") || cinematic) {
    CamKey = false;
  } else if (!CamKey) {
    CamKey = true;
    // In camera modes other than 0 and 1 the press is used up without effect.
    if (!cam || cam->CameraMode() == 0) gc->UICamera();
  }
  if (!Input::GetButton("Switch")) {
    switchKey = false;
  } else if (!switchKey) {
    switchKey = true;
    gc->PauseTime();
  }
}

}  // namespace ail
