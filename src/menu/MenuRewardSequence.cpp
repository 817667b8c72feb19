// The first-completion reward sequence on the mission page, after a campaign mission was completed
// for the first time: the completed stamp, then a diamond reward, a theatre unlock or the rating
// prompt, then the next mission slides in, and a finished campaign ends on the campaign list or
// the credits. One stage per state; dialogs hold the sequence until they are closed (which sets
// rewardCount to 31).
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "menu/MenuControl.h"
#include "menu/PageWidgets.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {

constexpr int kRewardTitle = 23, kRewardSuffix = 24, kUnlockTitle = 25, kRateTitle = 26, kRateText = 27;
constexpr int kRatingAfter = 5;  // completed missions of a campaign that bring the rating prompt

int CompletedMissions(int campaign) {
  int n = 0;
  for (int32_t state : GameData::gameSave->campaignSave[static_cast<size_t>(campaign)].missionState) n += state == 1;
  return n;
}

}  // namespace

void MenuControl::UpdateReward() {
  if (!GameData::gameSave || gameMode < 0 || gameMode > 2) return;
  const int before = rewardState;
  switch (rewardState) {
    case 1:
      if (rewardCount < 46) return;
      Show(imageCompleted, true);
      PlaySound(menu_clip::kStamp);
      missionsPassed = CompletedMissions(gameMode);
      rewardState = 2;
      break;
    case 2:
      if (rewardCount <= 30) return;
      rewardState = DecideReward();
      break;
    case 3: {
      if (rewardCount < 16) return;
      const float dt = time().deltaTime;
      for (size_t i = 0; i < 2; ++i)
        if (ui::RectTransform* panel = rewardHide[i].get()) panel->anchoredPosition.y += dt * 5 * (0 - panel->anchoredPosition.y);
      if (rewardCount < 46) return;
      page::SetHeight(rewardHide[0], 0);
      page::SetHeight(rewardHide[1], 0);
      Show(rewardHide[2], true);
      Show(rewardHide[3], true);
      EndRewardPending();
      rewardState = 0;
      EndCampaignCheck();
      break;
    }
    case 4:
      if (rewardCount <= 30) return;
      rewardState = UnlockTheatre() ? 5 : -1;
      break;
    case 5:
    case 6:
      if (rewardCount <= 30) return;
      rewardState = -1;
      break;
    case -1:
      if (rewardCount <= 30) return;
      ButtonMissionR();
      rewardState = 3;
      break;
    default:
      return;
  }
  if (rewardState != before) rewardCount = 0;
}

int MenuControl::DecideReward() {
  GAMESAVE& save = *GameData::gameSave;
  const GOLDREWARD* reward = nullptr;
  for (const GOLDREWARD& row : GameData::goldReward)
    if (!reward && row.gameMode == gameMode && row.missionID + 1 == missionsPassed) reward = &row;
  if (reward) {
    rewardGold = reward->gold;
    rewardPercent = reward->percent;
    if (ui::Image* picture = imageRewardCampaign.get())
      if (static_cast<size_t>(gameMode) < picsCampaign.size()) picture->sprite = picsCampaign[static_cast<size_t>(gameMode)];
  }
  // A theatre unlock takes the place of a diamond reward (the catalogue has none on the same count).
  if (UnlockTheatre()) return 5;
  if (!reward) {
    if (missionsPassed == kRatingAfter) {
      ShowDialog(kRateTitle, Dynamic(kRateText), menu_dialog::kRate);
      PlaySound(menu_clip::kClick);
      return 6;
    }
    ButtonMissionR();
    return 3;
  }
  save.diamonds += rewardGold;
  save.totalGoldEarned += rewardGold;
  SetText(textRewardPercent, std::to_string(rewardPercent) + Dynamic(kRewardSuffix));
  SetText(textRewardGold, std::to_string(rewardGold));
  ShowDialog(kRewardTitle, "", menu_dialog::kReward);
  PlaySound(menu_clip::kReward);
  EndRewardPending();
  GameData::SaveGame();
  return 4;
}

bool MenuControl::UnlockTheatre() {
  for (size_t k = 0; k < GameData::sceneUnlock.size(); ++k) {
    const SCENEUNLOCK& rule = GameData::sceneUnlock[k];
    if (rule.gameMode != gameMode || rule.missionID + 1 != missionsPassed) continue;
    GameData::gameSave->sceneUnlock[k] = 1;
    if (ui::Image* picture = imageSceneUnlocked.get())
      if (k < picsScene.size()) picture->sprite = picsScene[k];
    SetText(textSceneUnlocked, k < sceneNameLines.size() ? StaticLine(sceneNameLines[k]) : std::string());
    ShowDialog(kUnlockTitle, "", menu_dialog::kUnlock);
    PlaySound(menu_clip::kReward);
    return true;
  }
  return false;
}

void MenuControl::EndRewardPending() {
  missionPassed = 0;
  keys::Set(device().settings, keys::kMissionPassed, 0);
}

void MenuControl::EndCampaignCheck() {
  const bool trainingDone = gameMode == 0 && missionsPassed == 10;
  const bool campaignDone = (gameMode == 1 || gameMode == 2) && missionsPassed == 20;
  if (!trainingDone && !campaignDone) return;
  HideAllMenu();
  if (trainingDone) {
    ButtonCampaigns();
    return;
  }
  ButtonCredit();
  isEndCredit = true;
}

}  // namespace ail
