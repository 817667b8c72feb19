/*
 * Closes a completed mission and runs the buttons that follow it. CompleteMission works on the hub
 * passed to it: it takes the mission time, fills the result panel, prices the flight through
 * MissionReward and, outside a replay, unlocks, pays and saves before it marks the mission
 * complete. OnSceneStart puts the click handlers on the buttons of the hub on the same object.
 * Retry first goes through the fuel check, which may open the fuel dialog instead of reloading the
 * scene. The save is shared through GameData::gameSave, and code that spends or pays tests it for
 * null first.
 */
#include "director/MissionOutcome.h"

#include <algorithm>
#include <string>

#include "aircraft/Airplane.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "host/Constant.h"
#include "host/JSInterface.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/MissionCamera.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"

namespace ail {

AIL_REGISTER_COMPONENT(MissionOutcome, Behaviour) {}

namespace {

// Dynamic text lines of the end screens and the fuel dialog.
constexpr int kNotEnoughFuel = 10, kNeeds = 11, kFuelUnits = 12, kRefillDone = 14;
constexpr int kNotEnoughDiamonds = 33, kNeedMoreDiamonds = 34;
constexpr int kDialFuel = 4, kDialOK = 6;  // DialogButton's choices
constexpr int kCompletionView = 1;         // the camera's cinematic sub-mode after a completion
constexpr int kResultDelay = 90;           // steps until the result panel shows
constexpr float kJingleVolume = 0.75f;
constexpr double kStepsPerKm = 30000;      // `distance` sums m/s per step: 30 steps x 1000 m
constexpr int kMissionScene = 2;           // retry and replay load the mission scene afresh

// The hub's references may be empty, so an absent panel is skipped and the caller carries on with
// its remaining steps.
void Show(const Ref<GameObject>& object, bool shown) {
  if (GameObject* o = object.get()) o->SetActive(shown);
}
void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->text = text;
}
std::string Line(const GameControl& gc, int line) { return gc.gameText ? gc.gameText->Dynamic(line) : std::string(); }

// Both indices are tested for a negative value before the cast to size_t, which would turn -1 into
// a huge index. CompleteMission relies on this when it passes mission -1 outside a campaign.
const MISSIONDATA* MissionRow(int campaign, int mission) {
  if (campaign < 0 || static_cast<size_t>(campaign) >= GameData::campaignData.size()) return nullptr;
  const std::vector<MISSIONDATA>& rows = GameData::campaignData[static_cast<size_t>(campaign)].missionData;
  if (mission < 0 || static_cast<size_t>(mission) >= rows.size()) return nullptr;
  return &rows[static_cast<size_t>(mission)];
}

// The completed mission's state, the next mission and the theatre its rule opens; only the first
// completion does this, so a mission flown again changes no state.
void Unlock(GAMESAVE& save, int campaign, int mission) {
  if (campaign < 0 || static_cast<size_t>(campaign) >= save.campaignSave.size()) return;
  std::vector<int32_t>& states = save.campaignSave[static_cast<size_t>(campaign)].missionState;
  const size_t m = static_cast<size_t>(mission);
  // In this list 1 marks a completed mission, 0 an open one and -1 a locked one. Returning on 1
  // also keeps the next mission and the theatre from being opened again.
  if (mission < 0 || m >= states.size() || states[m] == 1) return;
  states[m] = 1;
  keys::Set(device().settings, keys::kMissionPassed, 1);
  const size_t campaignLength = GameData::campaignData[static_cast<size_t>(campaign)].missionData.size();
  // The save and the catalogue may list different numbers of missions, so the shorter one sets the
  // limit. With 10 saved states and 8 catalogue rows, completing mission 7 opens nothing, as 8 is
  // not below 8. Only a -1 is changed, so a next mission already completed keeps its 1.
  if (m + 1 < std::min(states.size(), campaignLength) && states[m + 1] == -1) states[m + 1] = 0;
  const auto rule = std::find_if(GameData::sceneUnlock.begin(), GameData::sceneUnlock.end(), [&](const SCENEUNLOCK& r) {
    return r.gameMode == campaign && r.missionID == mission;
  });
  // The rule's position in the table is the theatre's index: a match at the third rule opens
  // sceneUnlock[2]. Without a match the index equals the table's size, so the end test below is
  // needed before the save is written.
  const size_t theatre = static_cast<size_t>(rule - GameData::sceneUnlock.begin());
  if (rule != GameData::sceneUnlock.end() && theatre < save.sceneUnlock.size()) save.sceneUnlock[theatre] = 1;
}

}  // namespace

// The fund is fixed per mission while the bonus shrinks with damage. With a fund of 1000, a
// bonusMul of 0.5 and 75 of 100 health left, the bonus is 0.5 x 1000 x 75 / 100 = 375. A fullblood
// of zero skips the division and leaves the bonus at 0.
MissionOutcome::Reward MissionOutcome::MissionReward(int campaign, int mission, int blood, int fullblood) {
  const MISSIONDATA* row = MissionRow(campaign, mission);
  if (!row) return {};
  Reward r;
  r.fund = row->rewardFund;
  if (fullblood > 0)  // single precision, in this order
    r.bonus = static_cast<int64_t>(row->bonusMul * static_cast<float>(r.fund) * static_cast<float>(blood) /
                                   static_cast<float>(fullblood));
  return r;
}

void MissionOutcome::CompleteMission(GameControl& gc) {
  if (game_state::IsOver(gc.gameState)) return;
  gc.UpdateTime();
  Show(gc.ui_msgbox, false);
  GameControl::ShowText(gc.textObjective, Line(gc, game_text::kObjectiveComplete));
  // The time is stored once and used twice: on the result panel here and in the total play time of
  // the save below.
  gc.gameEndTime = gc.MissionClock();
  SetText(gc.textMissionTime, "00:" + GameControl::DisplayTime(gc.gameEndTime));
  // Example: 300 steps at 100 m/s add up to 30000, which is shown as 1.0 km.
  SetText(gc.textDistance, FormatNumber(gc.distance / kStepsPerKm, "#,##0.0") + " km");
  Show(gc.canvasControl, false);
  Show(gc.canvasReplay, false);
  Show(gc.canvasResult, true);
  gc.ShowgetjtPane();
  Constant::changeState(SceneState::GameOver);
  Show(gc.panelTop, true);

  // Only campaign missions complete; the mode and index come from the settings, so are checked.
  const bool campaign = game_mode::IsCampaign(gc.gameMode);
  // gameMode serves as an index only once it is known to be a campaign; otherwise -1 stands for no
  // mission and both the row lookup and Unlock turn it away.
  const int mission = campaign ? gc.missionID[static_cast<size_t>(gc.gameMode)] : -1;
  const Airplane* plane = gc.player.get();
  // With no aircraft the health is 0 of 0, which gives the plain fund without a bonus.
  const Reward pay = MissionReward(gc.gameMode, mission, plane ? plane->blood : 0, plane ? plane->fullblood : 0);
  if (!MissionRow(gc.gameMode, mission))
    LogError("mission", "mode {} mission {} completed, but the catalogue holds no such mission: no reward", gc.gameMode,
             mission);
  SetText(gc.textReward, FormatNumber(pay.fund, "#,##0"));
  SetText(gc.textBonus, FormatNumber(pay.bonus, "#,##0"));

  // A replay still shows the amounts on the panel but leaves the save as it was.
  if (!gc.isReplay && GameData::gameSave) {
    GAMESAVE& save = *GameData::gameSave;
    Unlock(save, gc.gameMode, mission);
    // Unlike the unlocks, the pay and the counters below apply to repeat flights too. They all
    // change before the single SaveGame call, so they are written together.
    save.funds += pay.fund + pay.bonus;
    save.totalFundsEarned += pay.fund + pay.bonus;
    ++save.missionCompletes;
    save.totalPlayTime += gc.gameEndTime;
    GameData::SaveGame();
  }

  if (MissionCamera* cam = gc.camera()) {
    cam->SetCameraMode(1);
    cam->CineCamMode = kCompletionView;
    cam->CamSet = false;
  }
  gc.gameState = game_state::kComplete;
  gc.MoveEndFlightPoint();
  // The jingle plays on the music's own source and so replaces the background music. Looping is
  // turned off so that it sounds once.
  if (AudioSource* music = gc.BGM.get(); music && !gc.C.empty()) {
    music->volume = kJingleVolume;
    music->loop = false;
    music->clip = gc.C[0];
    music->Play();
  }
  // The count is in steps: 90 at 30 steps a second is 3 seconds.
  gc.resultCount = kResultDelay;
}

// ---- the end buttons ----------------------------------------------------------------------------

GameControl* MissionOutcome::hub() const { return GetComponent<GameControl>(); }

void MissionOutcome::UIFinish() {
  GameControl* gc = hub();
  if (!gc) return;
  keys::Set(device().settings, keys::kReplay, 0);
  gc->AbortGame();  // the leaving step, the mode's menu page, the menu
}

void MissionOutcome::UIReplay() {
  GameControl* gc = hub();
  if (!gc) return;
  // The flight is recorded before the scene is left, while its aircraft still exists. When a
  // replay is replayed, this is skipped and the earlier recording stays in use.
  if (!gc->isReplay)
    if (Airplane* plane = gc->player.get()) plane->SaveReplay();
  keys::Set(device().settings, keys::kReplay, 1);
  gc->LeaveMission();
  Constant::changeState(SceneState::StartGame);
  engine().LoadScene(kMissionScene);
}

void MissionOutcome::UIRetry() {
  GameControl* gc = hub();
  // The check does more than answer: when it refuses, the fuel dialog is already open and the
  // current scene stays.
  if (!gc || RefuseRetryForFuel(*gc)) return;
  gc->LeaveMission();
  engine().time().timeScale = 1;
  keys::Set(device().settings, keys::kReplay, 0);
  Constant::changeState(SceneState::StartGame);
  engine().LoadScene(kMissionScene);
}

// Fuel equal to the cost is enough: with a cost of 3, holding 3 lets the retry go on and holding 2
// opens the dialog. Nothing is deducted here, and without a save the retry is not refused.
bool MissionOutcome::RefuseRetryForFuel(GameControl& gc) {
  if (!GameData::gameSave || GameData::gameSave->fuel >= gc.fuelcost) return false;
  SetText(gc.dialogTitle, Line(gc, kNotEnoughFuel));
  SetText(gc.dialogDesc, Line(gc, kNeeds) + FormatNumber(gc.fuelcost, "#,##0") + Line(gc, kFuelUnits));
  if (JSInterface* bridge = gc.jsInterface.get()) bridge->jsHideBanner();
  gc.UpdateTime();
  Show(gc.dialog, true);
  Show(gc.panelTop, true);
  DialogButton(kDialFuel);
  return true;
}

// ---- the fuel dialog ----------------------------------------------------------------------------

void MissionOutcome::DialogButton(int dial) {
  GameControl* gc = hub();
  if (!gc) return;
  // The full-tank button starts hidden for each choice; ButtonRefill shows it after a purchase. A
  // dial other than 4 or 6 leaves all three buttons hidden.
  Show(gc->buttonDialFuelFull, false);
  Show(gc->buttonDialOK, dial == kDialOK);
  // The fuel dialog shows its offers: hiding them too would leave no way to refill.
  Show(gc->buttonDialFuel, dial == kDialFuel);
  if (dial == kDialFuel)
    if (JSInterface* bridge = gc->jsInterface.get()) bridge->jsHideBanner();
}

void MissionOutcome::ButtonRefill() {
  GameControl* gc = hub();
  if (!gc || !GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  // Exactly 5 diamonds are enough. When there are fewer, the same dialog is reused with new text
  // and the OK button alone, and the save is untouched.
  if (save.diamonds < kRefillDiamonds) {
    SetText(gc->dialogTitle, Line(*gc, kNotEnoughDiamonds));
    SetText(gc->dialogDesc, Line(*gc, kNeedMoreDiamonds));
    Show(gc->dialog, true);
    DialogButton(kDialOK);
    return;
  }
  save.diamonds -= kRefillDiamonds;
  save.totalGoldSpent += kRefillDiamonds;
  // The tank is set to the maximum rather than topped up by an amount, so the price does not
  // depend on the fuel left.
  save.fuel = GameData::maxFuel;
  GameData::SaveGame();
  SetText(gc->dialogDesc, Line(*gc, kRefillDone));
  if (ui::Text* clock = gc->textTime.get()) clock->gameObject().SetActive(false);
  // The offer gives way to the full-tank button while the dialog stays open until ButtonCancel
  // closes it.
  Show(gc->buttonDialFuelFull, true);
  Show(gc->buttonDialFuel, false);
}

void MissionOutcome::ShowRewardedAd() {
  GameControl* gc = hub();
  if (JSInterface* bridge = gc ? gc->jsInterface.get() : nullptr) bridge->jsShowReward();
}

void MissionOutcome::ButtonCancel() {
  GameControl* gc = hub();
  if (!gc) return;
  Show(gc->dialog, false);
  // Only a paused mission gets its top panel hidden and the banner back. After a completion the
  // panel stays up, as CompleteMission showed it.
  if (gc->gameState != game_state::kPaused) return;
  Show(gc->panelTop, false);
  if (JSInterface* bridge = gc->jsInterface.get()) bridge->jsShowBanner();
}

void MissionOutcome::ButtonFreeDiamonds() {
  // The video may end frames later, or after the scene has gone: hold the component by handle.
  Ref<MissionOutcome> self = this;
  Constant::openVideo([self] {
    // The save is looked up when the video ends, not when the button is pressed. The diamonds are
    // paid even if this component has gone by then; only closing the dialog depends on it.
    if (!GameData::gameSave) return;
    GAMESAVE& save = *GameData::gameSave;
    save.diamonds += kFreeDiamonds;
    save.totalGoldEarned += kFreeDiamonds;
    GameData::SaveGame();
    Constant::showTip("恭喜,获得20金条！");
    if (MissionOutcome* outcome = self.get()) outcome->ButtonCancel();
  });
}

void MissionOutcome::rewardbomb() {
  Ref<MissionOutcome> self = this;
  Constant::openVideo([self] {
    if (MissionOutcome* outcome = self.get())
      if (GameControl* gc = outcome->hub()) Show(gc->bombobject, false);
  });
}

void MissionOutcome::OnSceneStart() {
  GameControl* gc = hub();
  if (!gc) return;
  // Takes a list so that the end buttons, which come in several copies, and the single dialog
  // buttons, wrapped in braces, share one path. Empty references are skipped.
  auto wire = [](const std::vector<Ref<ui::Button>>& buttons, auto action) {
    for (const Ref<ui::Button>& b : buttons)
      if (ui::Button* button = b.get()) button->onClick = action;
  };
  wire(gc->buttonFinish, [this] { UIFinish(); });
  wire(gc->buttonRetry, [this] { UIRetry(); });
  wire(gc->buttonReplay, [this] { UIReplay(); });
  wire({gc->buttonRefill}, [this] { ButtonRefill(); });
  wire({gc->buttonAdvert}, [this] { ShowRewardedAd(); });
  wire({gc->buttonCancel}, [this] { ButtonCancel(); });
  wire({gc->buttonFreeDiamonds}, [this] { ButtonFreeDiamonds(); });
  wire({gc->buttonRewardBomb}, [this] { rewardbomb(); });
  // The hub holds this one as an object rather than a button, so its Button component has to be
  // looked up.
  if (GameObject* ok = gc->buttonDialOK.get())
    if (auto* button = ok->GetComponent<ui::Button>()) button->onClick = [this] { ButtonCancel(); };
}

}  // namespace ail
