// Fuel, adverts, statistics, the games service, cloud save and the store links. Adverts, the
// games service and cloud storage belong to the host and the platform: the menu asks, and acts on
// the answers that arrive between frames.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "data/GameData.h"
#include "host/Constant.h"
#include "host/GamesService.h"
#include "host/HostApp.h"
#include "host/JSInterface.h"
#include "menu/MenuControl.h"
#include "menu/PageWidgets.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Clock.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/TimeSpanFormat.h"
#include "platform/ui/Button.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {

constexpr int kStatsTitle = 5, kFuelFull = 19, kNoAdvert = 22, kFuelTitle = 32, kCloudBusy = 50,
              kFuelOffer = 56;
constexpr int kRefillDiamonds = 5;
constexpr int kAdvertDiamonds = 20;
constexpr int64_t kAdvertFunds = 20000;
constexpr int kOfferDelaySteps = Time::kStepsPerSecond;  // an offer panel opens a second after its call

// Play time as the statistics show it: whole seconds, with days in front once there is one. A
// save edited to hold nonsense shows zero rather than overflowing.
std::string PlayTime(double seconds) {
  // NaN fails both comparisons, so isfinite has to catch it. The cap bounds the value before the
  // cast and the multiplication below; 9e11 itself still passes, anything above it becomes 0.
  if (!std::isfinite(seconds) || seconds < 0 || seconds > 9e11) seconds = 0;
  // The cast drops the fraction before the multiplication, so 59.9 seconds show as 59.
  return FormatTimeSpan(static_cast<int64_t>(seconds) * kTicksPerSecond);
}

// An address the scene names is handed on only when it is plainly a web page: http or https, a
// host after the scheme, and no spaces or control characters a launcher could read otherwise.
bool IsWebAddress(std::string_view url) {
  size_t rest = 0;
  if (url.starts_with("https://")) rest = 8;
  else if (url.starts_with("http://")) rest = 7;
  else return false;
  if (url.size() == rest || url[rest] == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; });
}

// Switches the save and load buttons together: both lock when either request starts, and
// CloudButtons unlocks both when the answer comes.
void SetCloudButtons(const std::array<Ref<ui::Button>, 2>& buttons, bool active) {
  for (const auto& b : buttons)
    if (ui::Button* button = b.get()) button->interactable = active;
}

}  // namespace

// ---- fuel -------------------------------------------------------------------------------------

void MenuControl::ButtonFuel() {
  PlaySound(menu_clip::kClick);
  ShowDialog(kFuelTitle, Dynamic(kFuelOffer), menu_dialog::kFuel);
}

void MenuControl::ButtonRefill() {
  if (!GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  if (save.diamonds < kRefillDiamonds) {
    RefuseDiamonds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.diamonds -= kRefillDiamonds;
  save.totalGoldSpent += kRefillDiamonds;
  // The refill period runs on: the next free unit is due when it was.
  save.fuel = GameData::maxFuel;
  GameData::SaveGame();
  SetDialogHeight(dialogHeight);
  SetDialogText(Dynamic(kFuelFull));
  Show(textTime, false);
  Show(buttonDialFuelFull, true);
  Show(buttonDialFuel, false);
}

// Only asks for the advert and credits nothing; the unit of fuel is added by HandleReward. Without
// a bridge the press has no effect.
void MenuControl::ShowRewardedAd() {
  if (JSInterface* bridge = jsInterface.get()) bridge->jsShowReward();
}

// Adds one unit for a watched advert. At maxFuel - 1 the tank becomes full; a further call returns
// early and does not write the save, so fuel never passes maxFuel here.
void MenuControl::HandleReward() {
  if (!GameData::gameSave || GameData::gameSave->fuel >= GameData::maxFuel) return;
  GameData::gameSave->fuel += 1;
  GameData::SaveGame();
}

void MenuControl::DialogNoFill() {
  SetText(dialogDesc, Dynamic(kNoAdvert));
  PlaySound(menu_clip::kRefuse);
}

// An advert is on offer again: the notice gives way to what the dialog said.
void MenuControl::DialogFill() { SetText(dialogDesc, dialogText); }

// ---- currency for adverts ---------------------------------------------------------------------

void MenuControl::PayForVideo(int64_t funds, int32_t diamonds, const char* notice) {
  // The callback may run long after this call has returned, so it holds a Ref and asks it again
  // instead of using a bare this. The save is looked up again for the same reason.
  Ref<MenuControl> self = this;
  Constant::openVideo([self, funds, diamonds, notice] {
    MenuControl* menu = self.get();
    if (!menu || !GameData::gameSave) return;
    GAMESAVE& save = *GameData::gameSave;
    // Both offers share this path and pass 0 for the currency they don't pay. Each balance and its
    // lifetime total grow by the same amount, which keeps the statistics in step.
    save.funds += funds;
    save.totalFundsEarned += funds;
    save.diamonds += diamonds;
    save.totalGoldEarned += diamonds;
    GameData::SaveGame();
    Constant::showTip(notice);
    menu->ButtonCancel();
  });
}

void MenuControl::ButtonFreeDiamonds() { PayForVideo(0, kAdvertDiamonds, "恭喜,获得20金条！"); }

void MenuControl::ButtonFreeFunds() { PayForVideo(kAdvertFunds, 0, "恭喜,获得20000金币！"); }

// The three offers share offerPending and offerSteps, so one asked for within the second replaces
// the one still waiting and starts the delay again.
void MenuControl::ShowgetjtPane() {
  offerPending = getjtpanel;
  offerSteps = kOfferDelaySteps;
}
void MenuControl::ShowgetjbPane() {
  offerPending = getjbpanel;
  offerSteps = kOfferDelaySteps;
}
void MenuControl::ShowgetfjPane() {
  offerPending = getfjpanel;
  offerSteps = kOfferDelaySteps;
}

// Counts one step per call. With offerSteps at 1, this call brings it to 0 and opens the panel;
// from then on the first test returns at once until another offer sets the counter.
void MenuControl::UpdateOffers() {
  if (offerSteps <= 0 || --offerSteps > 0) return;
  Show(offerPending, true);
  offerPending = nullptr;
}

bool MenuControl::OfferShown() const {
  for (const Ref<GameObject>* panel : {&getjtpanel, &getjbpanel, &getfjpanel})
    if (const GameObject* p = panel->get(); p && p->activeSelf()) return true;
  return false;
}

void MenuControl::CloseOffers() {
  for (const Ref<GameObject>* panel : {&getjtpanel, &getjbpanel, &getfjpanel}) Show(*panel, false);
  offerPending = nullptr;
  offerSteps = 0;
}

// ---- statistics -------------------------------------------------------------------------------

void MenuControl::ButtonStats() {
  Constant::changeState(SceneState::ChestMenu);
  Show(canvasMain, false);
  Show(canvasStats, true);
  SetTitle(kStatsTitle);
  menuID = menu_page::kStats;
  menuBackID = menuID;
  PlaySound(menu_clip::kClick);
  // The text is put together once, as the page opens, so the figures are those of that moment.
  SetText(textStats, StatsText());
  if (JSInterface* bridge = jsInterface.get()) bridge->jsShowBanner();
}

// Writes one value to a line without labels, so position alone tells the figures apart: inserting
// or moving a line shifts the ones after it. Without a save the text is empty.
std::string MenuControl::StatsText() const {
  if (!GameData::gameSave) return "";
  const GAMESAVE& s = *GameData::gameSave;
  std::string text = FormatNumber(totalPercent, "#,##0.0") + "%\n";
  text += PlayTime(s.totalPlayTime) + "\n";
  text += FormatNumber(s.totalDistance, "#,##0.0") + " km\n";
  // A braced list in a range-for needs entries of one type, so a counter added here must be
  // declared with the same type as the others.
  for (int64_t count : {s.missionCompletes, s.missionFails, s.missionStarts, s.planeKills, s.shipKills, s.carKills,
                        s.buildingKills, s.totalDeath, s.maxSurvivalKills, s.maxSurvivalWaves, s.totalSurvivalKills,
                        s.totalSurvivalWaves, s.totalFundsEarned, s.totalFundsSpent, s.totalGoldEarned, s.totalGoldSpent})
    text += FormatNumber(count, "#,##0") + "\n";
  return text;
}

// ---- games service, cloud save, links ---------------------------------------------------------

void MenuControl::ButtonAchievement() {
  PlaySound(menu_clip::kClick);
  // When signed out, a press only starts the sign-in; the achievements need a second press once
  // that has succeeded.
  if (gamesService().signedIn())
    gamesService().ShowAchievements();
  else
    gamesService().SignIn();
}

void MenuControl::ButtonLeaderboard() {
  PlaySound(menu_clip::kClick);
  // Same rule as for the achievements: signed out, the press goes to the sign-in and no board
  // opens.
  if (gamesService().signedIn())
    gamesService().ShowLeaderboards();
  else
    gamesService().SignIn();
}

void MenuControl::ButtonCloudSave() {
  PlaySound(menu_clip::kClick);
  // Returns before the buttons lock, since no transfer has begun and no answer would come to
  // unlock them.
  if (!gamesService().signedIn()) {
    gamesService().SignIn();
    return;
  }
  // Both buttons lock, not just this one, so a load can't be started while the save is under way.
  SetCloudButtons(buttonCloud, false);
  SetText(textCloudStatus, Dynamic(kCloudBusy));
  if (JSInterface* bridge = jsInterface.get()) bridge->jsSaveGame();
}

void MenuControl::ButtonCloudLoad() {
  PlaySound(menu_clip::kClick);
  if (!gamesService().signedIn()) {
    gamesService().SignIn();
    return;
  }
  // Locks the same pair as ButtonCloudSave, so the two transfers exclude each other.
  SetCloudButtons(buttonCloud, false);
  SetText(textCloudStatus, Dynamic(kCloudBusy));
  if (JSInterface* bridge = jsInterface.get()) bridge->jsLoadGame();
}

// Takes the answer to a cloud request. The buttons unlock whatever the state is; only states 1 to
// 4 change the status text, state 1 to text 53 and state 4 to text 52.
void MenuControl::CloudButtons(int state) {
  SetCloudButtons(buttonCloud, true);
  constexpr int kResult[] = {53, 54, 55, 52};  // states 1 to 4
  if (state >= 1 && state <= 4) SetText(textCloudStatus, Dynamic(kResult[state - 1]));
}

void MenuControl::ButtonCloudSaveUI() {
  PlaySound(menu_clip::kClick);
  if (JSInterface* bridge = jsInterface.get()) bridge->jsCloudSaveUI();
}

void MenuControl::ButtonRate() {
  PlaySound(menu_clip::kClick);
  OpenLink(storeLink);
  Show(dialog, false);
  if (menuID == menu_page::kMissions && rewardState > 3) rewardCount = 31;
}

void MenuControl::ButtonFacebook() {
  PlaySound(menu_clip::kClick);
  OpenLink(socialLink);
}

void MenuControl::OpenLink(const std::string& url) const {
  if (!IsWebAddress(url)) {
    LogWarning("menu", "not opening \"{}\": the menu opens only http and https addresses", url);
    return;
  }
  host().OpenLink(url);
}

}  // namespace ail
