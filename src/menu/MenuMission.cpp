/*
 * Fills the mission card from the campaign tables and the save, and animates the change from one
 * mission to another. OnFrame compares the controller's chosen mission with lastMissionID; a
 * difference sets dir, places and fills card 1, and the following frames move the holder until
 * Finish copies card 1 to card 0 and recentres it. Data reaches card 0 only through card 1, so
 * card 1 has to be filled first.
 */
#include "menu/MenuMission.h"

#include "data/GameData.h"
#include "menu/MenuControl.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ail {

AIL_REGISTER_COMPONENT(MenuMission, Behaviour) {
  f.Add("menuCtrl", &MenuMission::menuCtrl);
  f.Add("picsLocked", &MenuMission::picsLocked);
  f.Add("picsTrain", &MenuMission::picsTrain);
  f.Add("picsCamp01", &MenuMission::picsCamp01);
  f.Add("picsCamp02", &MenuMission::picsCamp02);
  f.Add("textMissionTitle", &MenuMission::textMissionTitle);
  f.Add("textMissionDescp", &MenuMission::textMissionDescp);
  f.Add("textMissionReward", &MenuMission::textMissionReward);
  f.Add("textMissionCost", &MenuMission::textMissionCost);
  f.Add("textMissionPV", &MenuMission::textMissionPV);
  f.Add("PicsMission", &MenuMission::PicsMission);
  f.Add("imageCompleted", &MenuMission::imageCompleted);
  f.Add("pages", &MenuMission::pages);
}

namespace {

// Dynamic text entries of the card.
constexpr int kMissionNumber = 13, kFuelCost = 14, kPowerValue = 15, kLockedBriefing = 51;

// A label that is not set is skipped, so a card may lack some of its texts.
void SetText(const Ref<ui::Text>& label, const std::string& text) {
  if (ui::Text* t = label.get()) t->text = text;
}

}  // namespace

MenuControl* MenuMission::Menu() const {
  // The page is a template placed by the menu scene, so the controller may be found, not set; the
  // controller opens pages from its own scene start, which can come before this one's.
  return menuCtrl ? menuCtrl.get() : MenuControl::Instance.get();
}

// Falls back to 0 without a controller or with a mode outside 0 to 2, which looks the same as the
// first mission. UpdateMission therefore repeats those checks and also tests the index against the
// mission list.
int MenuMission::ChosenMission() const {
  const MenuControl* menu = Menu();
  if (!menu || menu->gameMode < 0 || menu->gameMode > 2) return 0;
  return menu->missionID[static_cast<size_t>(menu->gameMode)];
}

// lastMissionID is left alone, because the controller may already have called InitMission by now.
void MenuMission::OnSceneStart() { dir = 0; }

void MenuMission::InitMission() {
  // The order matters, since page 0 is only a copy of page 1. Recording the mission afterwards
  // keeps OnFrame from sliding to the card already on view.
  UpdateMission(1);
  UpdateMission(0);
  lastMissionID = ChosenMission();
}

void MenuMission::UpdateMission(int page) {
  if (page == 0) {
    for (auto* texts : {&textMissionTitle, &textMissionDescp, &textMissionReward, &textMissionCost, &textMissionPV})
      if (ui::Text* from = (*texts)[1].get()) SetText((*texts)[0], from->text);
    if (ui::Image* to = PicsMission[0].get())
      if (ui::Image* from = PicsMission[1].get()) to->sprite = from->sprite;
    if (GameObject* to = imageCompleted[0].get())
      if (GameObject* from = imageCompleted[1].get()) to->SetActive(from->activeSelf());
    return;
  }
  const MenuControl* menu = Menu();
  if (!menu || menu->gameMode < 0 || menu->gameMode > 2 || !GameData::gameSave) return;
  const auto campaign = static_cast<size_t>(menu->gameMode);
  const int index = ChosenMission();
  const auto& missions = GameData::campaignData[campaign].missionData;
  // An index outside the campaign leaves the card with its previous content.
  if (index < 0 || static_cast<size_t>(index) >= missions.size()) return;
  const MISSIONDATA& mission = missions[static_cast<size_t>(index)];
  // Negative means locked and 1 means completed, which decide the briefing, the stamp and the
  // picture below.
  const int state = GameData::gameSave->campaignSave[campaign].missionState[static_cast<size_t>(index)];
  SetText(textMissionTitle[1], menu->Dynamic(kMissionNumber) + std::to_string(index + 1));
  SetText(textMissionCost[1], menu->Dynamic(kFuelCost) + "<b>" + std::to_string(mission.fuel) + "</b>");
  SetText(textMissionPV[1], menu->Dynamic(kPowerValue) + "<b>" + FormatNumber(mission.PV, "#,##0.0") + "</b>");
  SetText(textMissionReward[1], FormatNumber(mission.rewardFund, "#,##0"));
  const bool locked = state < 0;
  SetText(textMissionDescp[1], locked ? menu->Dynamic(kLockedBriefing) : mission.descript);
  if (GameObject* stamp = imageCompleted[1].get()) stamp->SetActive(!locked && state == 1);
  if (ui::Image* picture = PicsMission[1].get()) {
    // The order must match gameMode: 0 training, then the two campaigns. If a list is too short
    // for the index, the old picture stays.
    const std::vector<std::shared_ptr<ui::Sprite>>* pictures[] = {&picsTrain, &picsCamp01, &picsCamp02};
    const auto& list = *pictures[campaign];
    if (locked)
      picture->sprite = picsLocked;
    else if (static_cast<size_t>(index) < list.size())
      picture->sprite = list[static_cast<size_t>(index)];
  }
}

void MenuMission::OnFrame() {
  const MenuControl* menu = Menu();
  ui::RectTransform* visible = pages[0].get();
  // A slide in progress halts while another page is open and continues from the same position,
  // because dir and the holder's x are kept.
  if (!menu || menu->menuID != menu_page::kMissions || !visible) return;
  if (dir == 0) {
    const int chosen = ChosenMission();
    if (chosen == lastMissionID) return;
    dir = chosen > lastMissionID ? 1 : -1;
    // The position is relative to card 0's holder, so a later mission waits at 1280 on the right
    // and an earlier one at -1280 on the left.
    if (ui::RectTransform* incoming = pages[1].get()) incoming->anchoredPosition.x = kSlide * static_cast<float>(dir);
    UpdateMission(1);
    // This is set at the start of the slide. A choice made while the cards move differs from it
    // again and starts its own slide once dir is back to 0.
    lastMissionID = chosen;
    return;
  }
  // The cards ease out, then hurry over the second half of the way.
  const float goal = -kSlide * static_cast<float>(dir);
  float& x = visible->anchoredPosition.x;
  const bool firstHalf = dir > 0 ? x > -kSlide / 2 : x < kSlide / 2;
  // Each frame covers a share of the remaining distance. With dir 1 and a frame of 0.01 s, x goes
  // from 0 to -76.8, which is 6 percent of 1280; past -640 the share doubles to 12 percent.
  x += time().deltaTime * (firstHalf ? 6.0f : 12.0f) * (goal - x);
  // Such an approach gets ever slower near its goal, so the slide ends within 2 units of it, at
  // 1278. A long frame that overshoots also meets the test.
  if (dir > 0 ? x <= -(kSlide - 2) : x >= kSlide - 2) Finish();
}

void MenuMission::Finish() {
  // Copying and recentring happen in the same frame, so card 0 takes over the place where card 1
  // stood with the same content.
  UpdateMission(0);
  if (ui::RectTransform* visible = pages[0].get()) visible->anchoredPosition.x = 0;
  dir = 0;
}

}  // namespace ail
