// Entering an objective: the common steps, then the entry actions of its type.
#include "aircraft/AiState.h"
#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "data/GameMode.h"
#include "data/SecondaryWeapon.h"
#include "director/MissionDirector.h"
#include "director/MissionHud.h"
#include "director/MissionOutcome.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/Mission.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"

namespace ail {

namespace {
namespace ot = objective_type;

// Dynamic text lines the entry actions show.
constexpr int kWaveLine = 4, kWaveIncoming = 5;
constexpr int kTimeLimitLabel = 16, kWaveLabel = 17, kKillsLabel = 18, kFlightTimeLabel = 19;
constexpr int kDistanceLabel = 20, kCeilingLabel = 21, kEnemiesLabel = 22, kFriendliesLabel = 23;
constexpr int kFlyToLine = 24, kDestroyLine = 25, kProtectLine = 26, kBossLine = 27, kStandBy = 28;
constexpr int kSurviveLine = 29, kHoldLine = 30, kLandLine = 31;
// Must equal the constant of the same name in MissionDirector.cpp: FadeStep() divides by that one,
// so a larger count here would begin with an alpha above 1.
constexpr int kFadeSteps = 60;

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
// Slots 0 and 2 of `textInfo` hold captions; the physics step writes the matching values into
// slots 1 and 3. A slot the scene does not have is ignored.
void SetLabel(GameControl& gc, size_t k, const std::string& text) {
  if (k < gc.textInfo.size()) GameControl::ShowText(gc.textInfo[k], text);
}
// Null both for an entry that is gone and for one that is not an aircraft, such as a ground
// target.
Airplane* AircraftOf(const Ref<GameObject>& entry) {
  GameObject* o = entry.get();
  return o ? o->GetComponent<Airplane>() : nullptr;
}
// An entry made ready to fight: an aircraft takes its own specification first.
void Prepare(const Ref<GameObject>& entry) {
  GameObject* o = entry.get();
  if (!o) return;
  if (Airplane* a = o->GetComponent<Airplane>()) a->InitSpec();
  o->SetActive(true);
}
void SetActiveAll(const std::vector<Ref<GameObject>>& list, bool active) {
  for (const Ref<GameObject>& e : list) Show(e, active);
}
}  // namespace

// Only sets the starting point, a fully covered screen; FadeStep() clears it over the following
// frames.
void MissionDirector::FadeIn() {
  GameControl& gc = *hub();
  gc.fadeDir = -1;
  gc.fadeCount = kFadeSteps;
}

// An aircraft that already has an `enemy` keeps it, and one without gets the player's object. Both
// are set to chase; entries that are not aircraft are left alone.
void MissionDirector::ArmFriendlies(Objective& o) {
  GameObject* me = hub()->playerObject();
  for (const Ref<GameObject>& f : o.friendly) {
    Airplane* a = AircraftOf(f);
    if (!a) continue;
    if (!a->enemy) a->enemy = me;
    a->ai_state = ai_state::kChase;
  }
}

// Enters the objective at `index`. It does not set `obj_index`; the caller must do that first, as
// Advance() does, because the physics step reads the current objective from there. An index
// outside the list is logged and changes nothing.
void MissionDirector::ObjInit(int index) {
  GameControl* gcp = hub();
  if (!gcp || index < 0 || static_cast<size_t>(index) >= gcp->objectives.size()) {
    LogError("mission", "no objective {} to enter", index);
    return;
  }
  GameControl& gc = *gcp;
  Objective& o = gc.objectives[static_cast<size_t>(index)];
  const float now = static_cast<float>(engine().time().fixedTime);

  // A limit of -1 carries on the previous objective's limit and clock: the start time is not
  // stamped again and the value is copied forward. With limits 120, -1, -1 all three share 120
  // seconds counted from the first. Objective 0 has nothing to inherit and gets 0, meaning no
  // limit.
  if (o.timeLimit != -1) gc.objectiveStartTime = now;
  else o.timeLimit = index > 0 ? gc.objectives[static_cast<size_t>(index) - 1].timeLimit : 0;

  // A time limit takes the first caption even in survival, in the same order of cases as
  // UpdateInformation() uses for the values.
  if (o.timeLimit > 0) {
    SetLabel(gc, 0, Text(kTimeLimitLabel));
    SetLabel(gc, 2, "");
  } else if (gc.gameMode == game_mode::kSurvival) {
    SetLabel(gc, 0, Text(kWaveLabel));
    SetLabel(gc, 2, Text(kKillsLabel));
  } else {
    SetLabel(gc, 0, gc.gameMode == game_mode::kFreeFlight ? Text(kFlightTimeLabel) : "");
    SetLabel(gc, 2, "");
  }

  // A count-up of 1 makes the next UpdateMessages() show the message text. The countdown is in
  // physics steps and is also what ends the timed objective types in Progress().
  gc.msgCountUp = 1;
  gc.msgCountdown = o.countdown;

  // A cinematic sets its caption even when empty, which clears the last one. Other types leave the
  // old message alone when they have no text.
  if (o.type == ot::kCinematic) {
    GameControl::ShowText(gc.ui_msgCine, o.texts);
  } else if (!o.texts.empty()) {
    GameControl::ShowText(gc.ui_msg, o.texts);
    // A replay gets the text but neither the box nor the sound.
    if (!gc.isReplay) {
      Show(gc.ui_msgbox, true);
      if (AudioSource* s = gc.sndDialog.get()) s->Play();
    }
  }

  // The bomb mark depends on the first enemy alone: it shows when the player carries a bomb
  // outside a replay and that enemy is not tagged "AirR", the tag SpawnWave() gives to its
  // aircraft.
  GameObject* first = o.enemy.empty() ? nullptr : o.enemy[0].get();
  Airplane* plane = player();
  const bool bombAim = first && plane && plane->sec_weapon == sec_weapon::kBomb && !gc.isReplay &&
                       !first->CompareTag("AirR") && (o.type == ot::kDestroy || o.type == ot::kBoss);
  Show(gc.mark, bombAim);

  // Must come before InitHUD(), since entering a survival fight fills `targets`, which the markers
  // are built from.
  EnterType(o, index);
  // The markers and blips follow the entered objective's `targets` (a boss's enemies larger).
  if (MissionHud* hud = gameObject().GetComponent<MissionHud>()) hud->InitHUD();
}

// Applies what an objective type changes once, on entry; Progress() holds the matching test that
// ends it. Several fields change meaning with the type, `gearState`, `initVel` and `radius` above
// all, so read them case by case.
void MissionDirector::EnterType(Objective& o, int index) {
  GameControl& gc = *hub();
  // An authored first message replaces the type's standard line.
  auto objectiveLine = [&](int fallback) {
    GameControl::ShowText(gc.textObjective, o.msgs.empty() ? Text(fallback) : o.msgs[0]);
  };
  Airplane* plane = player();
  GameObject* me = gc.playerObject();
  const bool limited = o.timeLimit > 0;
  switch (o.type) {
    case ot::kFlyTo:
      SetLabel(gc, 2, Text(kDistanceLabel));
      // A `initVel.y` other than 0 is a height ceiling in feet here. FailureTests() writes its
      // value into slot 1 and fails the mission above it.
      if (o.initVel.y != 0) SetLabel(gc, 0, Text(kCeilingLabel));
      objectiveLine(kFlyToLine);
      Show(o.waypoint, true);
      // Raised for the length of this leg; Progress() clears it on arrival.
      if (o.gearState == 1) gc.bossState = 1;
      break;
    case ot::kDestroy:
      // The enemy count moves to the second caption when the time limit holds the first.
      // Progress() picks its value slot by the same rule, so change both together.
      SetLabel(gc, limited ? 2 : 0, Text(kEnemiesLabel));
      objectiveLine(kDestroyLine);
      // Enemies already active keep their state and specification; only the inactive ones are set
      // up and switched on.
      for (const Ref<GameObject>& e : o.enemy)
        if (GameObject* obj = e.get(); obj && !obj->activeSelf()) Prepare(e);
      ArmFriendlies(o);
      for (const Ref<GameObject>& t : o.targets) Show(t, true);
      break;
    case ot::kProtect:
      SetLabel(gc, 0, Text(kFriendliesLabel));
      SetLabel(gc, 2, Text(kEnemiesLabel));
      objectiveLine(kProtectLine);
      for (const Ref<GameObject>& e : o.enemy) Prepare(e);
      for (const Ref<GameObject>& f : o.friendly) Prepare(f);
      break;
    case ot::kCinematic: {
      Show(gc.ui_msgbox, false);
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      // The first enemy is the subject when there is one, otherwise the player.
      GameObject* subject = o.enemy.empty() || !o.enemy[0] ? me : o.enemy[0].get();
      if (MissionCamera* cam = gc.camera()) {
        cam->SetCameraMode(1);
        cam->CineCamMode = 0;
        cam->TargetCamCount = 0;
        cam->bomb = nullptr;
        cam->target = subject;
        // For a cinematic the radius is the camera's field of view.
        cam->fieldOfView = o.radius;
        if (GameObject* look = o.initTrans.get()) cam->newTargetPosition = look->transform().position();
        cam->FlyVel = o.initVel;
        // With 2 the velocity is given in the subject's own axes: (0, 0, 10) moves the camera at
        // 10 along the subject's nose, whichever way it points. Otherwise it is used as it stands.
        if (o.gearState == 2 && subject) {
          const Transform& t = subject->transform();
          cam->FlyVel = o.initVel.x * t.right() + o.initVel.y * t.up() + o.initVel.z * t.forward();
        }
        cam->CamSet = false;
      }
      for (const Ref<GameObject>& e : o.enemy) Prepare(e);
      SetActiveAll(o.friendly, false);
      Show(gc.canvasControl, false);
      Show(gc.canvasReplay, false);
      Show(gc.ui_letterH, true);
      Show(gc.ui_letterL, true);
      // The player is taken out of the scene for these two settings. The cinematic case of
      // Progress() tests the same values to bring it back, so the two must agree.
      if ((o.gearState == 1 || o.gearState == 2) && me) me->SetActive(false);
      // Following another cinematic or a boss the picture cuts straight over. At index 0 there is
      // no previous type, so the fade runs.
      const int previous = index > 0 ? gc.objectives[static_cast<size_t>(index) - 1].type : -1;
      if (previous != ot::kCinematic && previous != ot::kBoss) FadeIn();
      break;
    }
    case ot::kMessages:
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      gc.msg_i = 0;
      break;
    case ot::kTimedPause:
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      for (const Ref<GameObject>& e : o.enemy) {
        GameObject* obj = e.get();
        if (!obj) continue;
        // 1 brings the listed objects back, aircraft through ReEnable(); 0 switches them off;
        // other values leave them as they are.
        if (o.gearState == 1) {
          if (Airplane* a = obj->GetComponent<Airplane>()) a->ReEnable();
          else obj->SetActive(true);
        } else if (o.gearState == 0) {
          obj->SetActive(false);
        }
      }
      break;
    case ot::kSurvivalFight:
      GameControl::ShowText(gc.textObjective, Text(kSurviveLine));
      // The wave was put into the preceding objective by SpawnWave(), so a fight must directly
      // follow its spawn objective. The aircraft were left inactive and are let in here.
      if (index > 0) o.enemy = gc.objectives[static_cast<size_t>(index) - 1].enemy;
      o.targets = o.enemy;
      SetActiveAll(o.enemy, true);
      break;
    case ot::kSurvivalSpawn:
      GameControl::ShowText(gc.textObjective, Text(kSurviveLine));
      // `wave` counts from 0 and the player reads it from 1, so wave 0 is announced as 1.
      GameControl::ShowText(gc.ui_msg, Text(kWaveLine) + std::to_string(gc.wave + 1) + Text(kWaveIncoming));
      SpawnWave(o);
      break;
    case ot::kHold:
      objectiveLine(kHoldLine);  // an authored line where the hold is free flight, not a stand
      break;
    case ot::kBattleStart:
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      ArmFriendlies(o);
      for (const Ref<GameObject>& e : o.enemy)
        if (Airplane* a = AircraftOf(e)) a->ai_state = ai_state::kGroundAttack;
      // 1 starts a fade to full cover, which holds until a later objective fades in; -1 clears the
      // screen; other values leave it alone.
      if (o.gearState == 1) {
        gc.fadeDir = 1;
        gc.fadeCount = 0;
      } else if (o.gearState == -1) {
        FadeIn();
      }
      break;
    case ot::kLand:
      SetLabel(gc, 2, Text(kDistanceLabel));
      objectiveLine(kLandLine);
      break;
    case ot::kBoss:
      // Progress() ends the fight only while this is 1, so without it the objective would not
      // finish.
      gc.bossState = 1;
      objectiveLine(kBossLine);
      for (const Ref<GameObject>& e : o.enemy) {
        // Invincibility is lifted before the object is switched on, so the boss can be hurt from
        // its first active step.
        if (GameObject* obj = e.get())
          if (Target* t = obj->GetComponent<Target>()) t->isInvincible = false;
        Prepare(e);
      }
      for (const Ref<GameObject>& f : o.friendly) Prepare(f);
      break;
    case ot::kBombingCinematic: {
      Show(gc.ui_msgbox, false);
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      // If the first entry is not an aircraft there is no subject, and the camera keeps its
      // earlier target.
      Airplane* subject = o.enemy.empty() ? plane : AircraftOf(o.enemy[0]);
      if (MissionCamera* cam = gc.camera()) {
        cam->SetCameraMode(1);
        cam->CineCamMode = 3;
        cam->TargetCamCount = 0;
        cam->bomb = nullptr;
        if (subject) {
          cam->target = &subject->gameObject();
          cam->ThirdCam = subject->ThirdCam;
        }
        cam->CamSet = false;
      }
      // An enemy is sent on its bombing run; when the player is the subject its AI state is not
      // touched.
      if (subject && !o.enemy.empty()) subject->ai_state = ai_state::kBombingRun;
      Show(gc.canvasControl, false);
      Show(gc.canvasReplay, false);
      Show(gc.ui_letterH, true);
      Show(gc.ui_letterL, true);
      break;
    }
    case ot::kEnemyPreview:
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      // The enemies are only on view: Progress() hides them again when the countdown ends.
      if (!gc.isReplay) SetActiveAll(o.enemy, true);
      break;
    case ot::kPlacePlayer:
      GameControl::ShowText(gc.textObjective, Text(kStandBy));
      if (plane && o.initTrans) {
        Transform& t = plane->transform();
        t.SetPositionAndRotation(o.initTrans->transform().position(), o.initTrans->transform().rotation());
        // Follows the new rotation, so the speed in `initVel.z` points along the new heading. The
        // x and y parts are not used here.
        if (Rigidbody* body = plane->body()) body->SetVelocity(t.forward() * o.initVel.z);
        plane->throttle = o.throttle;
        if (ui::Slider* slider = gc.ui_throttle.get()) slider->SetValue(o.throttle);
        if (o.gearState == 2) {
          plane->SetGearDown();
          // The offset sets the aircraft on its wheels: y lifts it, z shifts it along its nose and
          // x turns it about its side axis. The shift comes before the turn, so it follows the
          // start's own heading.
          const glm::vec3& g = plane->GroundOffset;
          t.SetPosition(t.position() + g.y * glm::vec3(0, 1, 0) + g.z * t.forward());
          t.Rotate({g.x, 0, 0});
        } else if (o.gearState == 1) {
          plane->SetGearUp();
        }
      }
      // Objective 0 needs no fade of its own, since BeginPlay() starts one.
      if (index != 0) FadeIn();
      break;
    case ot::kComplete:
      CompleteMission();
      break;
    default:
      break;
  }
}

// Fills `o.enemy` with the aircraft of the wave that `waveClamp` selects. A bad entry is logged
// and skipped. If nothing is made, the following fight finds no enemy alive and ends at its first
// step.
void MissionDirector::SpawnWave(Objective& o) {
  GameControl& gc = *hub();
  Mission* mission = gc.mission.get();
  const size_t clamp = static_cast<size_t>(gc.waveClamp);
  // This objective is entered again for each wave, so the last wave's entries must go first.
  o.enemy.clear();
  if (!mission || gc.waveClamp < 0 || clamp >= gc.survivalWaves.size()) {
    LogError("mission", "no survival wave {} (the table has {})", gc.waveClamp, gc.survivalWaves.size());
    return;
  }
  const SurvivalWave& wave = gc.survivalWaves[clamp];
  // The count must not exceed the wave's per-aircraft tables, which are indexed without a test.
  for (int i = 0; i < wave.enemyCount; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int planeID = wave.planeID[k], transID = wave.transID[k];
    const bool planeKnown = planeID >= 0 && static_cast<size_t>(planeID) < gc.airplanes.size() && gc.airplanes[static_cast<size_t>(planeID)];
    GameObject* spawn = transID >= 0 && static_cast<size_t>(transID) < mission->enemyTrans.size()
                            ? mission->enemyTrans[static_cast<size_t>(transID)].get()
                            : nullptr;
    if (!planeKnown || !spawn) {
      LogError("mission", "survival wave {} aircraft {}: no aircraft {} or spawn point {}", gc.waveClamp, i, planeID, transID);
      continue;
    }
    GameObject* object = engine().Instantiate(*gc.airplanes[static_cast<size_t>(planeID)], spawn->transform().position(),
                                              spawn->transform().rotation());
    Airplane* a = object ? object->GetComponent<Airplane>() : nullptr;
    if (!a) continue;
    a->isAI = true;
    // 0 patrols and -1 patrols as a turret. Other values chase, with the second strength at 0.7 of
    // the first: 2 gives 2 and 1.4.
    const float s = wave.ai_strenth[k];
    if (s == 0 || s == -1) {
      a->ai_state = ai_state::kPatrol;
      a->isTurret = s == -1;
    } else {
      a->ai_state = ai_state::kChase;
      a->ai_strenthR = s;
      a->ai_strenthP = 0.7f * s;
    }
    // Each further aircraft keeps 40 more distance: 80, 120, 160 and so on.
    a->chaseDistance = 80.0f + 40.0f * static_cast<float>(i);
    a->waypoint = {spawn};
    const float spec = wave.planeSpec[k];
    a->InitSpec(spec, spec, spec, spec);
    a->GCtrl = &gc;
    a->isArcade = gc.isArcade;
    object->tag = "AirR";
    object->SetActive(false);  // the following fight objective lets it in
    o.enemy.emplace_back(object);
  }
}

// The screens, rewards, unlocks and statistics of a completed mission are the outcome's.
void MissionDirector::CompleteMission() { MissionOutcome::CompleteMission(*hub()); }

}  // namespace ail
