// The physics-step update: information values, message timing, the result countdown, then in
// play the failure tests in their order and the current objective's progress.
#include <cmath>
#include <utility>

#include "aircraft/Airplane.h"
#include "aircraft/GearState.h"
#include "data/GameMode.h"
#include "director/MissionDirector.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/Mission.h"
#include "mission/MissionActor.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/format/NumberFormat.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "survival/SurvivalWaves.h"
#include "text/GameText.h"
#include "weapons/Target.h"

namespace ail {

namespace {
namespace ot = objective_type;

constexpr int kWaveLine = 4, kWaveCountFirst = 6;  // texts 6..9: "begins in 4".."begins in 1"
constexpr float kBombRunRadius = 1200;  // m from the run's centre to its moving goal
// Divides a speed in knots to get metres per second: 194 knots is 100 m/s.
constexpr float kKnotsPerMetrePerSecond = 1.94f;
const std::string kWhite = "<color=#FFFFFFC0>", kRed = "<color=#FF0000C0>", kGreen = "<color=#00FF00C0>";
const std::string kEnd = "</color>";

void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
// Writes a value slot, 1 or 3, beside the captions set on entry; a missing slot or text is
// skipped.
void SetInfo(GameControl& gc, size_t k, const std::string& text) {
  if (k < gc.textInfo.size())
    if (ui::Text* t = gc.textInfo[k].get()) t->text = text;
}
// An entry is alive while it exists and its target is not dead.
bool Alive(const Ref<GameObject>& entry) {
  // An object without a MissionActor counts as alive for as long as it exists. Being switched off
  // does not count as dead, so a hidden enemy still holds an objective open.
  GameObject* o = entry.get();
  if (!o) return false;
  const MissionActor* actor = o->GetComponent<MissionActor>();
  return !actor || !actor->IsDead();
}
int CountAlive(const std::vector<Ref<GameObject>>& list) {
  int n = 0;
  for (const Ref<GameObject>& e : list) n += Alive(e) ? 1 : 0;
  return n;
}
// Two alive of five reads "2/5" in the given colour.
std::string Counter(const std::string& colour, int alive, size_t all) {
  return colour + std::to_string(alive) + "/" + std::to_string(all) + kEnd;
}
// 12345 m reads "12.3 km".
std::string Kilometres(float metres) { return kWhite + FormatNumber(metres / 1000.0, "#,##0.0") + " km" + kEnd; }
bool IsGoalMarker(const GameObject& o) { return o.CompareTag("WP") || o.CompareTag("bombR"); }
}  // namespace

// The order matters: UpdateMessages() lowers the countdown before Progress() tests it, and a
// failure ends the step so that an objective cannot also be completed in it.
void MissionDirector::OnStep() {
  GameControl* gc = hub();
  if (!gc || !started_) return;
  UpdateInformation();
  UpdateMessages();
  // Bullet-hole fading and the gun lock belong to the HUD, which is not built yet.
  if (gc->gameState == game_state::kComplete && gc->resultCount > 0) {
    // Shown when one step is left. The count then drops to 0 and this block is no longer entered,
    // so panel and sound come once.
    if (gc->resultCount == 1) {
      Show(gc->ui_result, true);
      if (AudioSource* s = gc->sndDialog.get()) s->Play();
    }
    --gc->resultCount;
  }
  if (gc->gameState != game_state::kPlaying || FailureTests()) return;
  if (Objective* o = gc->currentObjective()) Progress(*o);
}

void MissionDirector::UpdateInformation() {
  GameControl& gc = *hub();
  const Objective* o = gc.currentObjective();
  const float now = static_cast<float>(engine().time().fixedTime);
  if (o && o->timeLimit > 0) {
    // One second more than the true remainder: a limit of 60 runs from 61 down to 1, where
    // FailureTests() ends the mission. Red therefore starts after 31 seconds.
    const float remaining = o->timeLimit + 1 - (now - gc.objectiveStartTime);
    SetInfo(gc, 3, "");
    SetInfo(gc, 1, (remaining < 30 ? kRed : kWhite) + GameControl::DisplayTime(remaining) + kEnd);
  } else if (gc.gameMode == game_mode::kSurvival) {
    // The exchange stores the new value and returns the old, so the text is built only when the
    // number changes. Both trackers start at -1, which makes the first values count as a change.
    if (std::exchange(shownWave_, gc.wave) != gc.wave) SetInfo(gc, 1, kWhite + std::to_string(gc.wave + 1) + kEnd);
    if (std::exchange(shownKills_, gc.planeKills) != gc.planeKills)
      SetInfo(gc, 3, kWhite + std::to_string(gc.planeKills) + kEnd);
  } else if (gc.gameMode == game_mode::kFreeFlight) {
    SetInfo(gc, 1, kWhite + GameControl::DisplayTime(gc.MissionClock()) + kEnd);
    SetInfo(gc, 3, "");
  } else {
    SetInfo(gc, 1, "");
    SetInfo(gc, 3, "");
  }
}

// Works through the message timer that ObjInit() sets. The text is hidden at 2 and its box one
// step later at 1. An objective entered with countdown 0 hides neither.
void MissionDirector::UpdateMessages() {
  GameControl& gc = *hub();
  if (gc.msgCountUp == 1)
    if (ui::Text* msg = gc.ui_msg.get()) msg->gameObject().SetActive(true);
  if (gc.msgCountdown == 2) {
    if (ui::Text* msg = gc.ui_msg.get()) msg->gameObject().SetActive(false);
  } else if (gc.msgCountdown == 1) {
    Show(gc.ui_msgbox, false);
  }
  // Stops at 0. An entry value of 3 is seen by Progress() as 2, 1 and 0 on the next three steps.
  if (gc.msgCountdown > 0) {
    --gc.msgCountdown;
    ++gc.msgCountUp;
  }
}

// Runs the tests in a fixed order and stops at the first that fails, so that one gives the reason
// shown. True means the mission has just been failed.
bool MissionDirector::FailureTests() {
  GameControl& gc = *hub();
  const Objective* o = gc.currentObjective();
  const float now = static_cast<float>(engine().time().fixedTime);
  Airplane* plane = player();
  Mission* mission = gc.mission.get();
  auto fail = [&](const std::string& reason) {
    gc.MissionFail(reason);
    return true;
  };
  if (plane && plane->IsDead()) return fail(Text(game_text::kFailDestroyed));
  // Two separate clocks: the mission's limit is held against MissionClock(), the objective's
  // against fixed time since its start stamp. A limit of 0 or less is not tested.
  if ((mission && mission->timeLimit > 0 && gc.MissionClock() > mission->timeLimit) ||
      (o && o->timeLimit > 0 && now - gc.objectiveStartTime > o->timeLimit))
    return fail(Text(game_text::kFailTimeOver));
  // A leg with a ceiling is decided here and does not go on to the critical objects. The
  // comparison is strict: at a ceiling of 500, 500 ft passes and 501 fails.
  if (o && o->type == ot::kFlyTo && o->initVel.y != 0) {
    const int ceiling = static_cast<int>(o->initVel.y);
    SetInfo(gc, 1, kRed + std::to_string(ceiling) + " ft" + kEnd);
    if (plane && static_cast<float>(plane->feet) > o->initVel.y) return fail(Text(game_text::kFailCeiling));
    return false;
  }
  if (!mission) return false;
  for (const Ref<GameObject>& critical : mission->criticals) {
    if (Alive(critical)) continue;
    // A critical object that is dead but still present gets the camera, at its own death distance.
    // One that no longer exists fails the mission without moving the view.
    if (GameObject* lost = critical.get()) {
      if (MissionCamera* cam = gc.camera()) {
        cam->target = lost;
        if (Target* t = lost->GetComponent<Target>()) cam->ThirdCam.z = t->deathCamZ;
      }
    }
    return fail(mission->failText.empty() ? Text(game_text::kFailLost) : mission->failText);
  }
  return false;
}

// The next objective is entered at once, so the current objective and the message countdown are
// already the new ones when this returns. Past the last objective ObjInit() logs an error and
// enters nothing.
void MissionDirector::Advance() {
  GameControl& gc = *hub();
  ++gc.obj_index;
  ObjInit(gc.obj_index);
}

// Undoes what entering a cinematic did to the camera, canvases and letterbox bars. Bringing back a
// hidden player is left to Progress().
void MissionDirector::EndCinematic(const Objective& o) {
  GameControl& gc = *hub();
  GameObject* me = gc.playerObject();
  if (MissionCamera* cam = gc.camera()) {
    cam->SetCameraMode(0);
    cam->target = me;
    // Only the bombing cinematic gave the camera its subject's chase position, so only that one
    // restores the player's.
    if (o.type == ot::kBombingCinematic)
      if (Airplane* plane = player()) {
        cam->ThirdCam = plane->ThirdCam;
        cam->TargetCamCount = 0;
      }
    cam->CamSet = false;
  }
  Show(gc.canvasControl, !gc.isReplay);
  Show(gc.canvasReplay, gc.isReplay != 0);
  Show(gc.ui_letterH, false);
  Show(gc.ui_letterL, false);
}

// Tests once a physics step, during play, whether the current objective is done. `o` still refers
// to the old objective after Advance(), so the cases finish their own work on it first or return
// straight after.
void MissionDirector::Progress(Objective& o) {
  GameControl& gc = *hub();
  Airplane* plane = player();
  GameObject* me = gc.playerObject();
  const bool limited = o.timeLimit > 0;
  switch (o.type) {
    case ot::kFlyTo: {
      GameObject* goal = o.waypoint.get();
      if (!goal) return;
      // The goal slides round a circle so that it stays on the player's side of the centre. With
      // the centre at the origin and the player at (300, 500, 400), the flat direction is (0.6, 0,
      // 0.8) and the goal moves to (720, 0, 960).
      if (goal->CompareTag("bombR") && o.initTrans && me) {
        const glm::vec3 centre = o.initTrans->transform().position();
        glm::vec3 towards = me->transform().position() - centre;
        towards.y = 0;
        // Straight above the centre there is no direction to normalise, so the goal stays where it
        // was.
        if (glm::length(towards) > 1e-3f) goal->transform().SetPosition(centre + kBombRunRadius * glm::normalize(towards));
      }
      // With an enemy listed, its arrival counts and not the player's.
      GameObject* tracked = !o.enemy.empty() ? o.enemy[0].get() : me;
      if (!tracked) return;
      const float d = glm::length(tracked->transform().position() - goal->transform().position());
      SetInfo(gc, 3, Kilometres(d));
      if (IsGoalMarker(*goal))
        if (MissionCamera* cam = gc.camera())
          if (auto* camBehaviour = dynamic_cast<Behaviour*>(cam)) goal->transform().LookAt(camBehaviour->transform().position());
      if (d < o.radius) {
        if (IsGoalMarker(*goal)) goal->SetActive(false);
        gc.bossState = 0;
        Advance();
      }
      return;
    }
    case ot::kDestroy: {
      const int alive = CountAlive(o.enemy);
      SetInfo(gc, limited ? 3 : 1, Counter(kRed, alive, o.enemy.size()));
      // `gearState` is the number of enemies that may be left: with 2, a group of five is done
      // when two are alive; with 0 all must fall.
      if (alive <= o.gearState) Advance();
      return;
    }
    case ot::kProtect: {
      const int friends = CountAlive(o.friendly);
      // Here `gearState` is the fewest friendlies that must live. This is tested before the
      // enemies, so losing one too many in the same step as the last kill still fails. The second
      // message, when authored, gives the reason.
      if (friends < o.gearState) {
        gc.MissionFail(o.msgs.size() > 1 ? o.msgs[1] : Text(game_text::kFailLost));
        return;
      }
      const int alive = CountAlive(o.enemy);
      SetInfo(gc, 1, Counter(kGreen, friends, o.friendly.size()));
      SetInfo(gc, 3, Counter(kRed, alive, o.enemy.size()));
      if (alive == 0) Advance();
      return;
    }
    case ot::kCinematic:
      // The scene ends when the countdown reads 1, after UpdateMessages() has lowered it, so an
      // entry value below 2 would not end it.
      if (gc.msgCountdown != 1) return;
      EndCinematic(o);
      if ((o.gearState == 1 || o.gearState == 2) && me && plane) {
        // The player was switched off on entry, so its flight is rebuilt: speed from the last
        // knots along its nose, engine sound restarted, and the gun flags cleared so that earlier
        // fire does not carry on.
        me->SetActive(true);
        if (Rigidbody* body = plane->body())
          body->SetVelocity(me->transform().forward() * (static_cast<float>(plane->knots) / kKnotsPerMetrePerSecond));
        if (AudioSource* engineSound = plane->EAudio.get()) engineSound->Play();
        plane->gunOn = plane->gunOnTouch = plane->gunOnPC = false;
        // A gear that was retracting is sent fully up; in the remaining states it goes down.
        if (plane->gearState == gear_state::kUp || plane->gearState == gear_state::kRetracting) plane->SetGearUp();
        else plane->SetGearDown();
      }
      Advance();
      return;
    case ot::kMessages: {
      if (gc.msgCountdown != 1) return;
      // Each time the countdown runs out the next line is shown. An empty line hides the box for
      // one countdown, which makes a pause.
      if (gc.msg_i >= 0 && static_cast<size_t>(gc.msg_i) < o.msgs.size()) {
        const std::string& line = o.msgs[static_cast<size_t>(gc.msg_i)];
        GameControl::ShowText(gc.ui_msg, line);
        Show(gc.ui_msgbox, !line.empty());
        if (!line.empty() && !gc.isReplay)
          if (AudioSource* s = gc.sndDialog.get()) s->Play();
      } else {
        Show(gc.ui_msgbox, false);
        Advance();
      }
      // Read again because Advance() may have changed it: the countdown restarts with the new
      // objective's value, or 0 when there is none.
      const Objective* now = gc.currentObjective();
      gc.msgCountdown = now ? now->countdown : 0;
      gc.msgCountUp = 1;
      ++gc.msg_i;
      return;
    }
    case ot::kTimedPause:
    case ot::kBattleStart:
      if (gc.msgCountdown == 0) Advance();
      return;
    case ot::kSurvivalFight: {
      if (CountAlive(o.enemy) > 0) return;
      // `wave` goes on rising for the display and the score, while `waveClamp` is the row
      // SpawnWave() reads from the table.
      ++gc.wave;
      const int repeat = gc.mission ? gc.mission->waveRepeat : 1;
      gc.waveClamp = WaveClamp(gc.wave, static_cast<int>(gc.survivalWaves.size()), repeat);
      // Steps back to the spawn objective in front, so spawn and fight alternate until the mission
      // fails or is left.
      --gc.obj_index;
      ObjInit(gc.obj_index);
      return;
    }
    case ot::kSurvivalSpawn:
      // Changes the text at 120, 90, 60 and 30 steps left; at 90 the line is 6 + 30 / 30 = 7.
      if (gc.msgCountdown > 0 && gc.msgCountdown <= 120 && gc.msgCountdown % 30 == 0) {
        const int line = kWaveCountFirst + (120 - gc.msgCountdown) / 30;
        GameControl::ShowText(gc.ui_msg, Text(kWaveLine) + std::to_string(gc.wave + 1) + Text(line));
      }
      if (gc.msgCountdown == 0) Advance();
      return;
    case ot::kLand: {
      GameObject* goal = o.waypoint.get();
      if (!goal || !me || !plane) return;
      const float d = glm::length(me->transform().position() - goal->transform().position());
      SetInfo(gc, 3, Kilometres(d));
      // Being inside the radius is not enough: the aircraft must also have come to a stop.
      if (d < o.radius && plane->knots <= 0) Advance();
      return;
    }
    case ot::kBoss:
      if (gc.bossState == 1 && CountAlive(o.enemy) == 0) {
        gc.bossState = 0;
        Advance();
      }
      return;
    case ot::kBombingCinematic:
      if (gc.msgCountdown != 1) return;
      EndCinematic(o);
      Advance();
      return;
    case ot::kEnemyPreview:
      if (gc.msgCountdown != 0) return;
      if (!gc.isReplay)
        for (const Ref<GameObject>& e : o.enemy) Show(e, false);
      Advance();
      return;
    case ot::kPlacePlayer:
      if (gc.msgCountdown == 0) Advance();
      return;
    default:
      return;  // holds (8), ends (101) or has no rule: only failure or quitting ends it
  }
}

}  // namespace ail
