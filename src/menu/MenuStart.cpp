// The start of a mission: the refusals, the hand-over to the mission scene and the loading screen
// shown while the screen fades out.
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "host/Constant.h"
#include "menu/MenuControl.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "text/MenuText.h"

namespace ail {

namespace {
// The fuel refusal comes as two texts because the amount needed goes between them.
constexpr int kWeakTitle = 30, kWeakText = 31, kFuelTitle = 32, kNoFuelBefore = 33, kNoFuelAfter = 34;
}  // namespace

// Gathers the selection into a copy, so checking it and handing it over work on the same values
// and the menu's own fields stay untouched.
MenuChoice MenuControl::CurrentChoice() const {
  MenuChoice c;
  c.gameMode = gameMode;
  c.mapID = mapID;
  c.missionID = missionID;
  c.skyID = skyID;
  c.planeID = planeID;
  c.playerSpec = playerSpec;
  return c;
}

void MenuControl::ButtonStart() {
  Constant::changeState(SceneState::StartGame);
  MenuChoice choice = CurrentChoice();
  // A refusal returns before the hand-over and the fade, so the player stays in the menu with the
  // dialog open. Both refusals offer a way on: one to confirm, the other the fuel dialog.
  switch (CheckStart(choice)) {
    case StartRefusal::kTooWeak:
      PlaySound(menu_clip::kRefuse);
      ShowDialog(kWeakTitle, Dynamic(kWeakText), menu_dialog::kOK);
      return;
    case StartRefusal::kNoFuel:
      PlaySound(menu_clip::kRefuse);
      ShowDialog(kFuelTitle, Dynamic(kNoFuelBefore) + FormatNumber(FuelCost(choice), "#,##0") + Dynamic(kNoFuelAfter),
                 menu_dialog::kFuel);
      return;
    case StartRefusal::kNone: break;
  }
  PlaySound(menu_clip::kClick);
  HandOver(choice);
  // Takes the spec back from the choice once CheckStart and HandOver have had it, so the menu
  // agrees with what the mission was given.
  playerSpec = choice.playerSpec;
  StartFadeOut();
}

void MenuControl::StartFadeOut() {
  fadeDir = 1;
  fadeCount = 0;
  if (ui::Image* fade = fadeImage.get()) {
    // The alpha is cleared before the image is activated; otherwise one left from an earlier fade
    // could flash up.
    fade->color.a = 0;
    fade->gameObject().SetActive(true);
  }
}

void MenuControl::ShowLoadingScreen() {
  if (GameObject* screen = loadingScreen.get()) screen->SetActive(true);
  // The number of starts picks the picture, so they take turns: with 3 pictures, start 7 shows
  // index 1. The empty test also prevents a remainder by zero.
  if (ui::Image* picture = loadingPicture.get(); picture && !loadingPics.empty()) {
    const int64_t starts = GameData::gameSave ? GameData::gameSave->missionStarts : 0;
    picture->sprite = loadingPics[static_cast<size_t>(starts % static_cast<int64_t>(loadingPics.size()))];
  }
  const MenuText* text = menuText.get();
  if (!text || text->tips.empty()) return;
  // The kept index may not fit the present list of tips, so it is checked before use and falls
  // back to the first.
  if (tips_i < 0 || static_cast<size_t>(tips_i) >= text->tips.size()) tips_i = 0;
  if (ui::Text* tip = textTip.get()) tip->text = text->tips[static_cast<size_t>(tips_i)];
  // Moves on and stores the next index right away, so the following loading screen continues from
  // there, after the last tip with the first.
  tips_i = static_cast<size_t>(tips_i + 1) >= text->tips.size() ? 0 : tips_i + 1;
  keys::Set(device().settings, keys::kTipsI, tips_i);
}

// The ail:: is needed: inside the class the bare name finds this method, which takes no argument.
void MenuControl::SaveMission() const { ail::SaveMission(CurrentChoice()); }

// Replays the last mission started: its choice comes back from the hand-over file, no fuel is
// tested, no start is counted and nothing is saved. Without the file nothing happens.
void MenuControl::LoadMission() {
  const std::optional<MenuChoice> last = ReadMissionFile();
  if (!last) return;
  gameMode = last->gameMode;
  mapID = last->mapID;
  skyID = last->skyID;
  planeID = last->planeID;
  missionID = last->missionID;
  playerSpec = last->playerSpec;
  SettingsStore& s = device().settings;
  // The restored choice is written to the settings as well as to the fields, so both describe the
  // same mission before the fade begins.
  keys::Set(s, keys::kGameMode, gameMode);
  keys::Set(s, keys::kMapID, mapID);
  // Counts over the keys, so missionID must hold at least as many entries as there are keys; the
  // same goes for playerSpec below.
  for (size_t k = 0; k < keys::kMissionID.size(); ++k) keys::Set(s, keys::kMissionID[k], missionID[k]);
  keys::Set(s, keys::kSkyID, skyID);
  keys::Set(s, keys::kPlaneID, planeID);
  for (size_t i = 0; i < keys::kPlayerSpec.size(); ++i) keys::Set(s, keys::kPlayerSpec[i], playerSpec[i]);
  keys::Set(s, keys::kReplay, 1);
  StartFadeOut();
}

}  // namespace ail
