// The pages between the home page and the hangar: the campaign list, the mission page of a
// campaign with its swipeable card and early unlock, and the theatre carousels of survival and
// free flight with their sky choice.
#include <algorithm>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "host/Constant.h"
#include "menu/MenuControl.h"
#include "menu/MenuMission.h"
#include "menu/PageWidgets.h"
#include "platform/core/Engine.h"
#include "platform/format/NumberFormat.h"
#include "platform/input/Input.h"
#include "platform/ui/Toggle.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {

constexpr int kCampaignsTitle = 0, kSurvivalTitle = 1, kFreeFlightTitle = 2, kMissionsTitle = 7, kPercentSuffix = 12;
constexpr int kTheatres = 6;
constexpr float kSwipe = 10;  // pointer travel, in pixels, that pages the mission card

// The reference leads straight into the save, so writing through it changes the save itself.
// Neither the save pointer nor the campaign index is tested here; callers check both before they
// call.
std::vector<int32_t>& MissionStates(int campaign) {
  return GameData::gameSave->campaignSave[static_cast<size_t>(campaign)].missionState;
}
size_t MissionCount(int campaign) { return GameData::campaignData[static_cast<size_t>(campaign)].missionData.size(); }

// An index past the end of the list is skipped, so a scene may carry fewer hints than the pages
// ask for.
void ShowHint(const std::vector<Ref<GameObject>>& hints, size_t i, bool shown) {
  if (i < hints.size()) Show(hints[i], shown);
}

// Replaces `dots` by `count` copies of `dotTemplate` under `parent`, at x = first + 40 i.
void MakeDots(Engine& engine, std::vector<Ref<GameObject>>& dots, const std::shared_ptr<ObjectTemplate>& dotTemplate,
              const Ref<ui::RectTransform>& parent, size_t count, float first) {
  // The old dots are destroyed before the list is cleared, because the list is what still names
  // them. Clearing happens even without a template, so the update methods then find no dots to
  // paint.
  for (const Ref<GameObject>& dot : dots)
    if (GameObject* d = dot.get()) engine.Destroy(d);
  dots.clear();
  if (!dotTemplate) return;
  ui::RectTransform* holder = parent.get();
  for (size_t i = 0; i < count; ++i) {
    GameObject* dot = engine.Instantiate(*dotTemplate, holder ? &holder->transform() : nullptr);
    if (!dot) continue;
    if (auto* rect = dot->GetComponent<ui::RectTransform>()) rect->anchoredPosition = {first + 40 * static_cast<float>(i), 0};
    dots.emplace_back(dot);
  }
}

}  // namespace

// Opens the campaign list from the home page. The first two hints go away once a mission start has
// been counted in the save, which HandOver does for campaign modes.
void MenuControl::ButtonCampaigns() {
  Constant::changeState(SceneState::Pause);
  Show(canvasMain, false);
  Show(canvasCampaign, true);
  SetTitle(kCampaignsTitle);
  menuID = menu_page::kCampaigns;
  menuBackID = menuID;
  PlaySound(menu_clip::kClick);
  UpdatePercents();
  if (GameData::gameSave && GameData::gameSave->missionStarts != 0) {
    ShowHint(tutorialHints, 0, false);
    ShowHint(tutorialHints, 1, false);
  }
}

// Opens the mission page of campaign 0, 1 or 2. The number doubles as the game mode and as the
// index into the stored choices, percentages and catalogue, so it is checked before anything
// changes. The order below matters: gameMode is set and the dots are built before UpdateMission,
// which reads both.
void MenuControl::ButtonCampaign(int mID) {
  if (!GameData::gameSave || mID < 0 || mID > 2) return;
  PlaySound(menu_clip::kClick);
  gameMode = mID;
  menuID = menu_page::kMissions;
  menuBackID = menuID;
  Show(canvasCampaign, false);
  Show(canvasMission, true);
  // Both hints are hidden first and come back just for training with no mission start on record,
  // so a hint left from an earlier visit cannot stay on another campaign's page.
  ShowHint(tutorialHints, 2, false);
  ShowHint(tutorialHints, 3, false);
  SetTitle(kMissionsTitle + mID);
  if (mID == game_mode::kTraining && GameData::gameSave->missionStarts == 0) {
    ShowHint(tutorialHints, 2, true);
    ShowHint(tutorialHints, 3, true);
  }
  if (textPercent.size() > 3)
    SetText(textPercent[3], std::to_string(campaignPercent[static_cast<size_t>(mID)]) + Dynamic(kPercentSuffix));
  const size_t count = MissionCount(mID);
  // A stored choice from an older or edited settings file may name no mission of the campaign.
  int& chosen = missionID[static_cast<size_t>(mID)];
  // In a campaign of ten missions a stored 14 becomes 9 and a stored -3 becomes 0.
  chosen = std::clamp(chosen, 0, static_cast<int>(count) - 1);
  // The start position centres the row: five missions give first = 20 - 100 = -80, so the dots
  // stand at -80, -40, 0, 40 and 80.
  MakeDots(engine(), dotsMission, hangerDot, missionDots, count, 20 - 20 * static_cast<float>(count));
  // Unless a mission was just passed, the page opens on the last mission whose state is 0, since a
  // later match overwrites an earlier one. States 1, 0, 0, -1 choose index 2. After a pass the
  // stored choice stays.
  if (missionPassed != 1) {
    const auto& states = MissionStates(mID);
    for (size_t i = 0; i < count && i < states.size(); ++i)
      if (states[i] == 0) missionID[static_cast<size_t>(mID)] = static_cast<int>(i);
  }
  // The choice must be final here, since the dots, the lock panels and then the pager are
  // refreshed from it.
  UpdateMission();
  if (MenuMission* pager = menuMission.get()) pager->InitMission();
  // SetHeight moves the anchored y and leaves the size alone, so the first two entries are placed
  // at 60 and -60, while the other two are hidden together with the completed mark.
  if (missionPassed == 1) {
    page::SetHeight(rewardHide[0], 60);
    page::SetHeight(rewardHide[1], -60);
    Show(rewardHide[2], false);
    Show(rewardHide[3], false);
    Show(imageCompleted, false);
    rewardCount = 0;
    rewardState = 1;
  }
}

// Repaints the dots and swaps the locked and open groups from the saved states. It changes neither
// the choice nor the save, so it can be called after each change of either. With no save, no
// campaign mode or a choice outside the states, the page stays as it was.
void MenuControl::UpdateMission() {
  if (!GameData::gameSave || gameMode < 0 || gameMode > 2) return;
  const auto& states = MissionStates(gameMode);
  const int chosen = missionID[static_cast<size_t>(gameMode)];
  if (chosen < 0 || static_cast<size_t>(chosen) >= states.size()) return;
  // State + 1 picks the sprite: -1 gives 0, 0 gives 1, and 1 or more gives 2. The clamp keeps
  // other values within these three.
  for (size_t i = 0; i < dotsMission.size() && i < states.size(); ++i)
    page::SetDot(dotsMission[i].get(), dotSprite[static_cast<size_t>(std::clamp(states[i] + 1, 0, 2))],
                 static_cast<int>(i) == chosen);
  // A negative state means locked. The price is written just in that case, because an open mission
  // hides the group that offers it.
  const bool locked = states[static_cast<size_t>(chosen)] < 0;
  if (locked)
    SetText(textUnlockPrice, std::to_string(GameData::campaignData[static_cast<size_t>(gameMode)]
                                                .missionData[static_cast<size_t>(chosen)].unlockGold));
  Show(groupMissionLocked, locked);
  Show(groupMissionOpen, !locked);
}

// Pages back and stops at the first mission without wrapping round. The swipe handler calls this
// too, so button and swipe behave alike.
void MenuControl::ButtonMissionL() {
  PlaySound(menu_clip::kClick);
  if (gameMode < 0 || gameMode > 2) return;
  int& chosen = missionID[static_cast<size_t>(gameMode)];
  if (chosen > 0) --chosen;
  UpdateMission();
}

void MenuControl::ButtonMissionR() {
  PlaySound(menu_clip::kClick);
  if (gameMode < 0 || gameMode > 2) return;
  int& chosen = missionID[static_cast<size_t>(gameMode)];
  // The count becomes an int before 1 is taken off, so an empty campaign gives -1 and the choice
  // stays put instead of being compared with a huge unsigned number.
  if (chosen < static_cast<int>(MissionCount(gameMode)) - 1) ++chosen;
  UpdateMission();
}

void MenuControl::MissionDragBegin() { missionX = Input::mousePosition().x; }

// Dragging right brings the previous mission and dragging left the next. From x 200 to 215 the
// travel is 15 and pages back; a travel of exactly 10 either way does nothing.
void MenuControl::MissionDragEnd() {
  const float moved = Input::mousePosition().x - missionX;
  if (moved > kSwipe) ButtonMissionL();
  else if (moved < -kSwipe) ButtonMissionR();
}

void MenuControl::ButtonMission() {
  PlaySound(menu_clip::kClick);
  menuID = menu_page::kMissionHangar;
  Show(canvasMission, false);
  // ButtonScene receives a mission index here but a theatre index from ButtonTheatre, so gameMode
  // must already tell the two apart.
  if (gameMode >= 0 && gameMode <= 2) ButtonScene(missionID[static_cast<size_t>(gameMode)]);
}

void MenuControl::ButtonUnlockMission() {
  if (!GameData::gameSave || gameMode < 0 || gameMode > 2) return;
  // A negative choice turns into a huge unsigned value, so the single upper bound test below
  // rejects it as well.
  const auto chosen = static_cast<size_t>(missionID[static_cast<size_t>(gameMode)]);
  if (chosen >= MissionCount(gameMode)) return;
  const int price = GameData::campaignData[static_cast<size_t>(gameMode)].missionData[chosen].unlockGold;
  GAMESAVE& save = *GameData::gameSave;
  int32_t& state = MissionStates(gameMode)[chosen];
  // An open mission has nothing to unlock (the offer is hidden then).
  if (state >= 0) return;
  // The refusal comes before the save is touched. A price equal to the diamonds on hand is
  // accepted and leaves 0.
  if (save.diamonds < price) {
    RefuseDiamonds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.diamonds -= price;
  save.totalGoldSpent += price;
  // State 0 makes the mission open. It is set before UpdateMission and the pager refresh, so both
  // show the mission as open, and the save is written last with payment and state together.
  state = 0;
  UpdateMission();
  if (MenuMission* pager = menuMission.get()) pager->InitMission();
  GameData::SaveGame();
}

// Survival and free flight share one page, and a mode other than free flight is treated as
// survival. The dots are made before UpdateMap, which paints them.
void MenuControl::ButtonSurvival(int mode) {
  if (!GameData::gameSave) return;
  Show(canvasMain, false);
  Show(canvasScene, true);
  PlaySound(menu_clip::kClick);
  freemode = mode == game_mode::kFreeFlight;
  if (freemode) {
    Constant::changeState(SceneState::GameGuide);
    SetTitle(kFreeFlightTitle);
    gameMode = game_mode::kFreeFlight;
    menuID = menu_page::kFreeFlight;
  } else {
    Constant::changeState(SceneState::Achievements);
    SetTitle(kSurvivalTitle);
    gameMode = game_mode::kSurvival;
    menuID = menu_page::kSurvival;
  }
  menuBackID = menuID;
  PutCarousel();
  // Six dots from -100 in steps of 40 end at 100, so the row is centred.
  MakeDots(engine(), dotsScene, sceneDot, sceneDots, kTheatres, -100);
  const auto& flags = GameData::gameSave->sceneUnlock;
  // A theatre shows its own picture when its flag is exactly 1 and a picture exists for it;
  // otherwise it gets the locked picture.
  for (size_t i = 0; i < imagesScene.size() && i < kTheatres; ++i)
    if (ui::Image* picture = imagesScene[i].get())
      picture->sprite = flags[i] == 1 && i < picsScene.size() ? picsScene[i] : picsLocked;
  UpdateMap();
  if (static_cast<size_t>(skyID) < toggleSky.size())
    if (ui::Toggle* sky = toggleSky[static_cast<size_t>(skyID)].get()) sky->SetIsOn(true);
}

void MenuControl::ButtonTheatre() { ButtonScene(mapID); }

// Refreshes the dots and the locked or open panel for mapID, but not the theatre pictures, which
// ButtonSurvival sets. Open theatres use sprite 2 and locked ones sprite 0.
void MenuControl::UpdateMap() {
  if (!GameData::gameSave) return;
  const auto& flags = GameData::gameSave->sceneUnlock;
  for (size_t i = 0; i < dotsScene.size() && i < kTheatres; ++i)
    page::SetDot(dotsScene[i].get(), dotSprite[flags[i] == 1 ? 2 : 0], static_cast<int>(i) == mapID);
  // The range tests stand before the flag lookup, so a mapID outside 0 to 5 counts as locked and
  // never indexes the flags.
  const bool locked = mapID < 0 || mapID >= kTheatres || flags[static_cast<size_t>(mapID)] != 1;
  Show(panelSceneLocked, locked);
  Show(panelSceneOpen, !locked);
}

void MenuControl::ToggleSky(int sID) {
  PlaySound(menu_clip::kClick);
  skyID = sID;
}

// Opens the next locked theatre from the video callback. The search covers theatres 1 to 4 and
// takes the first flag equal to 0: flags 1, 1, 0, 0, 0, 0 open theatre 2.
void MenuControl::unlocklevel() {
  Ref<MenuControl> self = this;
  Constant::openVideo([self] {
    MenuControl* menu = self.get();
    // The callback may run after the menu or the save has gone, so it holds a Ref and tests both
    // instead of capturing a raw this.
    if (!menu || !GameData::gameSave) return;
    auto& flags = GameData::gameSave->sceneUnlock;
    // Theatre 5 is never opened this way.
    auto next = std::find(flags.begin() + 1, flags.begin() + 5, 0);
    // The search reports failure with the end of its own range, begin() + 5, not with flags.end().
    if (next == flags.begin() + 5) {
      Constant::showTip("已经解锁了所有关卡");
      return;
    }
    *next = 1;
    menu->UpdateMap();
    menu->ButtonBack();
    // Reopening the page replaces the theatre pictures, which UpdateMap leaves alone; freemode
    // selects which of the two modes is reopened.
    menu->ButtonSurvival(menu->freemode ? game_mode::kFreeFlight : game_mode::kSurvival);
    GameData::SaveGame();
    Constant::showTip("已解锁下一关");
  });
}

}  // namespace ail
