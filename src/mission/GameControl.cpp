/*
 * Runs the mission around the flight itself: pausing, leaving for the menu, the fuel clock and the
 * failure screen. gameState is the shared switch: PauseGame works from playing, ResumeGame from
 * paused, and MissionFail does nothing once the mission is over. Failing stores the end time,
 * shows the matching screen and, outside a replay, books the results in the save. It also starts a
 * countdown that OnStep finishes. OnCreate loads the game data and attaches a counter that numbers
 * the steps for the actors.
 */
#include "mission/GameControl.h"

#include <algorithm>
#include <cmath>

#include "data/FuelClock.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "host/Achievements.h"
#include "host/Constant.h"
#include "host/JSInterface.h"
#include "mission/GameState.h"
#include "mission/Mission.h"
#include "mission/MissionActor.h"
#include "mission/MissionCamera.h"
#include "mission/MissionScript.h"
#include "platform/core/Template.h"
#include "mission/TouchStick.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/format/CompositeFormat.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/TimeSpanFormat.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"

namespace ail {

// The map names are stored as an object whose one key is "names". Write produces the same shape
// that Read demands, so a written value can be read back.
template <>
struct FieldCodec<MAPSTRINGS> {
  static bool Read(const nlohmann::json& j, MAPSTRINGS& out, FieldReadContext& ctx) {
    // The size test together with the key test rejects extra keys, so a misspelled or unknown
    // entry is reported instead of being ignored.
    if (!j.is_object() || j.size() != 1 || !j.contains("names")) {
      ctx.error = "expected {\"names\": [...]}";
      return false;
    }
    return FieldCodec<std::vector<std::string>>::Read(j["names"], out.names, ctx);
  }
  static nlohmann::json Write(const MAPSTRINGS& v, const FieldWriteContext&) { return {{"names", v.names}}; }
};

// The strings are the keys under which the fields are bound, independent of the C++ names, so
// changing one cuts the field off from data that uses the old key. Run-time state such as frame_i,
// gameEndTime and jtPanelCountdown_ is not bound here.
AIL_REGISTER_COMPONENT(GameControl, Behaviour) {
  f.Add("gameMode", &GameControl::gameMode);
  f.Add("mapID", &GameControl::mapID);
  f.Add("skyID", &GameControl::skyID);
  f.Add("playerID", &GameControl::playerID);
  f.Add("controlMode", &GameControl::controlMode);
  f.Add("invertY", &GameControl::invertY);
  f.Add("calibrate", &GameControl::calibrate);
  f.Add("isArcade", &GameControl::isArcade);
  f.Add("isReplay", &GameControl::isReplay);
  f.Add("missionID", &GameControl::missionID);
  f.Add("playerSpec", &GameControl::playerSpec);
  f.Add("volume_music", &GameControl::volume_music);
  f.Add("IGM", &GameControl::IGM);
  f.Add("RPM", &GameControl::RPM);
  f.Add("isTest", &GameControl::isTest);
  f.Add("mapStrings", &GameControl::mapStrings);
  f.Add("skies", &GameControl::skies);
  f.Add("airplanes", &GameControl::airplanes);
  f.Add("director", &GameControl::director);
  f.Add("bossState", &GameControl::bossState);
  f.Add("gameState", &GameControl::gameState);
  f.Add("GameCam", &GameControl::GameCam);
  f.Add("ui_touchStick", &GameControl::ui_touchStick);
  f.Add("ui_throttle", &GameControl::ui_throttle);
  f.Add("ui_gear", &GameControl::ui_gear);
  f.Add("ui_gun", &GameControl::ui_gun);
  f.Add("panelCalib", &GameControl::panelCalib);
  f.Add("ui_gearIcon", &GameControl::ui_gearIcon);
  f.Add("ui_eblood", &GameControl::ui_eblood);
  f.Add("ui_BH", &GameControl::ui_BH);
  f.Add("ui_bomb", &GameControl::ui_bomb);
  f.Add("ui_circle", &GameControl::ui_circle);
  f.Add("ui_weapon", &GameControl::ui_weapon);
  f.Add("mark", &GameControl::mark);
  f.Add("gameText", &GameControl::gameText);
  f.Add("canvasControl", &GameControl::canvasControl);
  f.Add("canvasReplay", &GameControl::canvasReplay);
  f.Add("canvasDead", &GameControl::canvasDead);
  f.Add("canvasSurvival", &GameControl::canvasSurvival);
  f.Add("panelTop", &GameControl::panelTop);
  f.Add("ui_msgbox", &GameControl::ui_msgbox);
  f.Add("getjtpanel", &GameControl::getjtpanel);
  f.Add("ui_reason", &GameControl::ui_reason);
  f.Add("textFail", &GameControl::textFail);
  f.Add("textSuvivalTime", &GameControl::textSuvivalTime);
  f.Add("textSuvivalWaves", &GameControl::textSuvivalWaves);
  f.Add("textSuvivalKills", &GameControl::textSuvivalKills);
  f.Add("textSuvivalReward", &GameControl::textSuvivalReward);
  f.Add("textTime", &GameControl::textTime);
  f.Add("textFuelDial", &GameControl::textFuelDial);
  f.Add("dialogDesc", &GameControl::dialogDesc);
  f.Add("C", &GameControl::C);
  f.Add("BGM", &GameControl::BGM);
  f.Add("ui_msg", &GameControl::ui_msg);
  f.Add("ui_msgCine", &GameControl::ui_msgCine);
  f.Add("ui_letterH", &GameControl::ui_letterH);
  f.Add("ui_letterL", &GameControl::ui_letterL);
  f.Add("textInfo", &GameControl::textInfo);
  f.Add("textObjective", &GameControl::textObjective);
  f.Add("ui_icon", &GameControl::ui_icon);
  f.Add("fadeImage", &GameControl::fadeImage);
  f.Add("canvasPause", &GameControl::canvasPause);
  f.Add("canvasResult", &GameControl::canvasResult);
  f.Add("ui_result", &GameControl::ui_result);
  f.Add("bombobject", &GameControl::bombobject);
  f.Add("sndDialog", &GameControl::sndDialog);
  f.Add("B", &GameControl::B);
  f.Add("textMissionTime", &GameControl::textMissionTime);
  f.Add("textDistance", &GameControl::textDistance);
  f.Add("textReward", &GameControl::textReward);
  f.Add("textBonus", &GameControl::textBonus);
  f.Add("buttonFinish", &GameControl::buttonFinish);
  f.Add("buttonRetry", &GameControl::buttonRetry);
  f.Add("buttonReplay", &GameControl::buttonReplay);
  f.Add("dialog", &GameControl::dialog);
  f.Add("dialogTitle", &GameControl::dialogTitle);
  f.Add("buttonDialFuel", &GameControl::buttonDialFuel);
  f.Add("buttonDialFuelFull", &GameControl::buttonDialFuelFull);
  f.Add("buttonDialOK", &GameControl::buttonDialOK);
  f.Add("buttonRefill", &GameControl::buttonRefill);
  f.Add("buttonAdvert", &GameControl::buttonAdvert);
  f.Add("buttonCancel", &GameControl::buttonCancel);
  f.Add("buttonFreeDiamonds", &GameControl::buttonFreeDiamonds);
  f.Add("buttonRewardBomb", &GameControl::buttonRewardBomb);
}

// The cast gives null both for an empty reference and for a component of another type, so callers
// test the result. The same holds for script().
MissionCamera* GameControl::camera() const { return dynamic_cast<MissionCamera*>(GameCam.get()); }

MissionScript* GameControl::script() const { return dynamic_cast<MissionScript*>(director.get()); }

// An index outside the list, negative included, means there is no current objective. The sign is
// tested first, because the cast would turn a negative index into a huge one.
const Objective* GameControl::currentObjective() const {
  if (obj_index < 0 || static_cast<size_t>(obj_index) >= objectives.size()) return nullptr;
  return &objectives[static_cast<size_t>(obj_index)];
}

Objective* GameControl::currentObjective() {
  // Reuses the const lookup so that the bounds rule lives in one place. Casting const away is
  // allowed because this object is not const here.
  return const_cast<Objective*>(static_cast<const GameControl*>(this)->currentObjective());
}

void GameControl::ObjInit(int index) {
  if (MissionScript* s = script()) s->ObjInit(index);
}

// Turns the two characters backslash and n, as they stand in the text, into a real line break. A
// label that is missing is skipped.
void GameControl::ShowText(const Ref<ui::Text>& label, const std::string& text) {
  ui::Text* t = label.get();
  if (!t) return;
  t->text = text;
  // The search resumes one character after the inserted break, so two escapes in a row are both
  // replaced and the new break is not scanned again.
  for (size_t at = t->text.find("\\n"); at != std::string::npos; at = t->text.find("\\n", at + 1))
    t->text.replace(at, 2, "\n");
}

// A scene without the slider reads as zero throttle.
float GameControl::ThrottleSlider() const {
  ui::Slider* slider = ui_throttle.get();
  return slider ? slider->value() : 0.0f;
}

void GameControl::ShowGearIcon(bool down) {
  ui::Image* icon = ui_gear.get();
  // Sprite 0 is for the gear up and sprite 1 for the gear down; with too few sprites the icon
  // keeps its picture.
  size_t k = down ? 1 : 0;
  if (icon && k < ui_gearIcon.size()) icon->sprite = ui_gearIcon[k];
}

void GameControl::InitBH(int index) {
  if (index < 0 || static_cast<size_t>(index) >= ui_BH.size()) return;
  ui::Image* hole = ui_BH[static_cast<size_t>(index)].get();
  if (!hole) return;
  // Opacity is put back to full before the image is shown, in case it was faded earlier.
  hole->color.a = 1;
  hole->gameObject().SetActive(true);
}

namespace {
// Changes the left and right offsets and passes the vertical ones through as they are; SetVertical
// does the reverse.
void SetHorizontal(ui::RectTransform& r, float left, float right) {
  r.SetOffsetMin({left, r.offsetMin().y});
  r.SetOffsetMax({right, r.offsetMax().y});
}
void SetVertical(ui::RectTransform& r, float bottom, float top) {
  r.SetOffsetMin({r.offsetMin().x, bottom});
  r.SetOffsetMax({r.offsetMax().x, top});
}
// Offsets are measured from the anchors, so this has to come before the horizontal offsets are
// set.
void AnchorRight(ui::RectTransform& r) {
  r.anchorMin.x = r.anchorMax.x = 1;
}
}  // namespace

// Lays out the controls for touch flying. Widgets missing from the scene are skipped one by one,
// so the rest are still placed.
void GameControl::TouchInit() {
  if (ui::Slider* slider = ui_throttle.get()) {
    slider->transform().SetLocalScale({0.8f, 0.8f, slider->transform().localScale().z});
    if (auto* r = slider->GetComponent<ui::RectTransform>()) {
      AnchorRight(*r);
      r->pivot.x = 1;
      // The slider becomes 120 wide and 360 tall, ending 15 from the right edge. At scale 0.8 it
      // appears as 96 by 288, and with the pivot at x = 1 it shrinks towards that edge.
      SetHorizontal(*r, -135, -15);
      SetVertical(*r, 30, 390);
    }
  }
  if (ui::RectTransform* gun = ui_gun.get()) {
    // The button is 190 square. Its anchors are left as the scene has them, so these offsets
    // depend on that setup.
    SetHorizontal(*gun, -325, -135);
    SetVertical(*gun, 142, 332);
  }
  if (ui::Image* gear = ui_gear.get())
    if (auto* r = gear->GetComponent<ui::RectTransform>()) {
      AnchorRight(*r);
      // Sets a width of 120 and leaves the vertical placement to the scene.
      SetHorizontal(*r, -460, -340);
    }
  if (TouchStick* stick = ui_touchStick.get()) stick->gameObject().SetActive(true);
  if (GameObject* panel = panelCalib.get()) panel->SetActive(false);
}

// Takes the present tilt as the neutral position and stores it in the settings. It ends through
// ResumeGame, which acts just when the game is paused.
void GameControl::UICalibrate() {
  glm::vec3 a = Input::acceleration();
  // The device's y and z axes go into x and y of calibrate, so "CalibX" holds the y axis and
  // "CalibY" the z axis.
  calibrate = {a.y, a.z};
  device().settings.SetFloat("CalibX", calibrate.x);
  device().settings.SetFloat("CalibY", calibrate.y);
  ++calibrateCount;
  ResumeGame();
}

namespace {
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->text = text;
}
// Game time and sound are stopped and released together; sound has its own pause call besides the
// time scale.
void Freeze(Engine& e, bool frozen) {
  e.time().timeScale = frozen ? 0.0f : 1.0f;
  if (AudioSystem* audio = e.system<AudioSystem>()) audio->SetPaused(frozen);
}
}  // namespace

// Toggles the freeze without touching the canvases, the fuel display or the banner, unlike
// PauseGame and ResumeGame. In other states, such as a failed mission, it does nothing.
void GameControl::PauseTime() {
  if (gameState == game_state::kPlaying) {
    gameState = game_state::kPaused;
    Freeze(engine(), true);
  } else if (gameState == game_state::kPaused) {
    gameState = game_state::kPlaying;
    Freeze(engine(), false);
  }
}

void GameControl::PauseGame() {
  // Pausing is refused outside play, so a mission that has ended keeps its final state and its end
  // screen.
  if (gameState != game_state::kPlaying) return;
  Constant::changeState(SceneState::DifficultySelect);
  // Refreshes the fuel clock and its labels for the pause page.
  UpdateTime();
  gameState = game_state::kPaused;
  Show(canvasControl, false);
  Show(canvasReplay, false);
  Show(ui_msgbox, false);
  Show(canvasPause, true);
  Freeze(engine(), true);
  if (JSInterface* bridge = jsInterface.get()) bridge->jsShowBanner();
}

// Undoes PauseGame. Of the two canvases hidden there, one comes back: the replay canvas in a
// replay, the controls otherwise.
void GameControl::ResumeGame() {
  if (gameState != game_state::kPaused) return;
  Freeze(engine(), false);
  gameState = game_state::kPlaying;
  Show(canvasPause, false);
  Show(canvasReplay, isReplay != 0);
  Show(canvasControl, isReplay == 0);
  // The message box was hidden by the pause and returns just while its message still has more than
  // one count to run.
  if (msgCountdown > 1) Show(ui_msgbox, true);
  if (JSInterface* bridge = jsInterface.get()) bridge->jsHideBanner();
}

// Shared end of a mission: covers the screen, calls the bridge, books the distance and saves. The
// save is written before the leaderboard report, which uses the same totals.
void GameControl::LeaveMission() {
  if (ui::Image* fade = fadeImage.get()) {
    fade->color.a = 1;
    fade->gameObject().SetActive(true);
  }
  if (JSInterface* bridge = jsInterface.get()) {
    bridge->jsHideBanner();
    bridge->jsShowInterstitial();
  }
  // A distance of 90000 adds 3 to the total. The distance is cleared right after, so a second call
  // adds nothing, and a replay adds nothing at all.
  if (!isReplay && GameData::gameSave) GameData::gameSave->totalDistance += distance / 30000;
  distance = 0;
  GameData::SaveGame();
  if (!isReplay && GameData::gameSave) ReportAchievementLeaderboard(*GameData::gameSave, gamesService());
}

void GameControl::AbortGame() {
  // A pause may have left the time scale at 0, so it is restored before the next scene is loaded.
  engine().time().timeScale = 1.0f;
  LeaveMission();
  constexpr int kMenuCampaigns = 10, kMenuFreeFlight = 3, kMenuSurvival = 2;
  // Chooses the menu page that matches the mode and stores it in the settings before the scene
  // change. A mode outside the three cases uses the key's default.
  int page = game_mode::IsCampaign(gameMode)          ? kMenuCampaigns
             : gameMode == game_mode::kFreeFlight     ? kMenuFreeFlight
             : gameMode == game_mode::kSurvival       ? kMenuSurvival
                                                      : keys::kMenuID.whenAbsent;
  keys::Set(device().settings, keys::kMenuID, page);
  engine().LoadScene(1);
}

void GameControl::UICamera() {
  if (MissionCamera* cam = camera()) cam->NextView();
}

// ---- the failed mission ---------------------------------------------------------------------

namespace {
constexpr int kJtPanelDelay = 30;  // steps: the offer panel comes a second after the end screen
constexpr float kEndFlightHeight = 1000;
constexpr float kEndFlightSpeed = 100;  // route points carry their wanted speed in scale z
constexpr float kJingleVolume = 0.75f;

// A survival run pays 400 per kills^1.3 (the power truncated first), at most 128,000.
int64_t SurvivalReward(int kills) {
  // Ten kills give 10^1.3 = 19.95, cut to 19, and pay 7,600. From 85 kills on the limit applies:
  // 322 times 400 is 128,800 and is lowered to 128,000.
  auto scaled = static_cast<int64_t>(std::pow(static_cast<double>(kills), 1.3)) * 400;
  return static_cast<int64_t>(std::clamp(static_cast<float>(scaled), 0.0f, 128000.0f));
}
}  // namespace

// Looks the aircraft up by its id on each call, and the callers here allow for a null result.
GameObject* GameControl::playerObject() const { return ObjectTable::Find(player.id()); }

// Without an aircraft or an actor on it the answer is false, so MissionFail then counts no death.
bool GameControl::PlayerIsDead() const {
  GameObject* plane = playerObject();
  const MissionActor* actor = plane ? plane->GetComponent<MissionActor>() : nullptr;
  return actor && actor->IsDead();
}

// Just starts the countdown; OnStep shows the panel when it runs out.
void GameControl::ShowgetjtPane() { jtPanelCountdown_ = kJtPanelDelay; }

// Places the first objective's route point at the aircraft's position as the mission fails.
// Without an aircraft, an objective or a point nothing moves.
void GameControl::MoveEndFlightPoint() {
  GameObject* plane = playerObject();
  GameObject* point = objectives.empty() ? nullptr : objectives[0].initTrans.get();
  if (!plane || !point) return;
  glm::vec3 at = plane->transform().position();
  // The point is kept at 1000 or higher: an aircraft at 250 gives 1000, one at 3000 keeps 3000.
  at.y = std::max(at.y, kEndFlightHeight);
  point->transform().SetPosition(at);
  glm::vec3 scale = point->transform().localScale();
  // Replaces the speed held in z and keeps x and y.
  point->transform().SetLocalScale({scale.x, scale.y, kEndFlightSpeed});
}

float GameControl::MissionClock() const { return static_cast<float>(engine().time().fixedTime) - gameStartTime; }

// Minutes and seconds are both cut down to whole numbers: 125.7 seconds show as "02:05" and 3659
// as "60:59". From 3660 on dashes appear.
std::string GameControl::DisplayTime(float seconds) {
  int m = static_cast<int>(seconds / 60);
  if (m >= 61) return "--:--";
  return FormatComposite("{0:D2}", m) + ":" + FormatComposite("{0:D2}", static_cast<int>(seconds - 60.0f * m));
}

// Runs the fuel clock up to the present time and shows its reading. The fuel label is written
// after the clock has worked on the save, so it shows the current amount, and the save is written
// just when the clock reports a change.
void GameControl::UpdateTime() {
  if (!GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  const FuelClockReading clock = RunFuelClock(save, UtcNowTicks());
  SetText(textTime, FormatHoursOfDay(-clock.overdue));
  if (clock.changed) GameData::SaveGame();
  SetText(textFuelDial, "<color=brown><size=80>" + FormatNumber(save.fuel, "#,##0") + "</size></color>/" +
                            FormatNumber(GameData::maxFuel, "#,##0"));
}

// Adds one unit of fuel and saves at once. At or above the maximum nothing is added or written.
void GameControl::HandleReward() {
  if (!GameData::gameSave || GameData::gameSave->fuel >= GameData::maxFuel) return;
  ++GameData::gameSave->fuel;
  GameData::SaveGame();
}

// Without the text table the description is emptied, whereas DialogFill leaves the old text
// standing.
void GameControl::DialogNoFill() {
  constexpr int kNoAdvert = 15;
  SetText(dialogDesc, gameText ? gameText->Dynamic(kNoAdvert) : std::string());
  if (AudioSource* s = sndDialog.get()) s->Play();
}

void GameControl::DialogFill() {
  constexpr int kNeeds = 11, kFuelUnits = 12;
  if (!gameText) return;
  SetText(dialogDesc, gameText->Dynamic(kNeeds) + FormatNumber(fuelcost, "#,##0") + gameText->Dynamic(kFuelUnits));
}

// Ends the mission with the left-area reason, but just from play. This is a separate test from
// MissionFail's own, which asks whether the mission is already over.
void GameControl::MissionFailOut() {
  if (gameState != game_state::kPlaying) return;
  MissionFail(gameText ? gameText->Dynamic(game_text::kFailLeftArea) : std::string());
}

// Ends the mission as failed. The screen is set up in replays too, while everything after the
// replay test goes into the save.
void GameControl::MissionFail(const std::string& msg) {
  if (game_state::IsOver(gameState)) return;  // the first ending stands
  ShowgetjtPane();
  MoveEndFlightPoint();
  UpdateTime();
  // From here on PauseGame and ResumeGame return at once, and a second failure is stopped by the
  // test at the top.
  gameState = game_state::kFailed;
  // Read once, so the time on the survival screen and the play time booked in the save agree.
  gameEndTime = MissionClock();
  failReason = msg;
  SetText(ui_reason, msg);
  Show(canvasControl, false);
  Show(canvasReplay, false);

  int64_t reward = 0;
  if (gameMode == game_mode::kSurvival) {
    // The same amount is shown here and paid into the save further down; in other modes it stays
    // 0.
    reward = SurvivalReward(planeKills);
    Show(canvasSurvival, true);
    SetText(textSuvivalTime, "00:" + DisplayTime(gameEndTime));
    SetText(textSuvivalWaves, FormatNumber(wave, "#,##0"));
    SetText(textSuvivalKills, FormatNumber(planeKills, "#,##0"));
    SetText(textSuvivalReward, FormatNumber(reward, "#,##0"));
  } else {
    Show(canvasDead, true);
    // The end screen is shared by the campaigns and free flight, but free flight hides the reason.
    if (ui::Text* reason = textFail.get()) reason->gameObject().SetActive(gameMode != game_mode::kFreeFlight);
  }
  Show(panelTop, true);
  Show(ui_msgbox, false);

  if (AudioSource* music = BGM.get(); music && C.size() > 1) {
    music->volume = kJingleVolume;
    // Looping is switched off so that the clip plays once.
    music->loop = false;
    music->clip = C[1];
    music->Play();
  }

  // A replay stops here, so flying a mission again does not book its results a second time.
  if (isReplay || !GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  save.totalPlayTime += gameEndTime;
  if (game_mode::IsCampaign(gameMode)) ++save.missionFails;
  if (gameMode == game_mode::kSurvival) {
    save.funds += reward;
    save.totalFundsEarned += reward;
    // Records only rise: a best of 7 waves becomes 9 after a run of 9 and stays 7 after a run of
    // 5. The totals below grow with each run.
    save.maxSurvivalWaves = std::max<int64_t>(save.maxSurvivalWaves, wave);
    save.maxSurvivalKills = std::max<int64_t>(save.maxSurvivalKills, planeKills);
    save.totalSurvivalWaves += wave;
    save.totalSurvivalKills += planeKills;
  }
  // A failure with the aircraft intact, such as leaving the area, is not counted as a death.
  if (PlayerIsDead()) ++save.totalDeath;
  GameData::SaveGame();
}

namespace {
// Raises the controller's step counter once every behaviour (the aircraft among them) and the
// physics world have stepped, so in step n every actor reads frame_i = n, whatever its order
// against the controller. Systems step after behaviours and in the order added.
class StepCounter : public EngineSystem {
 public:
  // Held as a Ref because the engine owns the system, not the controller; OnCreate points it at
  // the controller now in use.
  Ref<GameControl> control;
  void OnStep(Engine&) override {
    // The count stands still while the controller is missing or disabled.
    if (GameControl* gc = control.get(); gc && gc->isActiveAndEnabled()) ++gc->frame_i;
  }
};
}  // namespace

void GameControl::OnCreate() {
  GameData::InitAndLoad();
  // An existing counter is reused and just redirected, since a second one would raise frame_i
  // twice in a step.
  StepCounter* counter = engine().system<StepCounter>();
  if (!counter) counter = engine().AddSystem(std::make_unique<StepCounter>());
  counter->control = this;
}

void GameControl::OnStep() {
  // The first test keeps an idle countdown at 0. Started at 30, it reaches 0 on the thirtieth step
  // and shows the panel once.
  if (jtPanelCountdown_ > 0 && --jtPanelCountdown_ == 0) Show(getjtpanel, true);
}

}  // namespace ail
