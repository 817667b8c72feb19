// The page groups, the modal dialog with its button sets, and the way back from every page.

#include <algorithm>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "host/JSInterface.h"
#include "menu/MenuControl.h"
#include "menu/PageWidgets.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {
// Dynamic texts of the shell's own pages and dialogs.
constexpr int kCampaignsTitle = 0, kSurvivalTitle = 1, kFreeFlightTitle = 2, kHangarTitle = 3, kSettingsTitle = 4,
              kCreditsTitle = 6, kMissionsTitle = 7, kFuelFull = 19, kQuitTitle = 40, kQuitText = 41;
// Height at which ButtonCredit places the credit text each time, whatever position an earlier
// showing left it in.
constexpr float kCreditStart = 320;
// The same -215 that ButtonScene passes for this panel; the two must match, or the panel would sit
// differently after returning from an upgrade page.
constexpr float kSpecPanelHeight = -215;

// An unset or vanished object counts as not shown.
bool Shown(const Ref<GameObject>& object) {
  const GameObject* o = object.get();
  return o && o->activeSelf();
}
}  // namespace

// Hides the page canvases and the dialog but leaves menuID and the title alone, so the caller has
// to show the next page and set its id.
void MenuControl::HideAllMenu() {
  for (const Ref<GameObject>* group : {&canvasMain, &canvasScene, &canvasHanger, &canvasCampaign, &canvasMission,
                                       &canvasSetting, &canvasCredit, &canvasStats, &dialog})
    Show(*group, false);
}

// Hides all ten button sets and then shows the one for the dialog kind, so no set remains from an
// earlier dialog. An unknown kind leaves the dialog without buttons.
void MenuControl::DialogButton(int dial) {
  const std::array<const Ref<GameObject>*, 10> sets = {&buttonDialBuy,  &buttonDialDiam, &buttonDialFund,
                                                       &buttonDialFuel, &buttonDialFuelFull, &buttonDialQuit,
                                                       &buttonDialOK,   &buttonDialRate, &buttonDialUnlock,
                                                       &buttonDialReward};
  for (const Ref<GameObject>* set : sets) Show(*set, false);
  // Without a save the tank counts as not full.
  const bool full = GameData::gameSave && GameData::gameSave->fuel == GameData::maxFuel;
  // The fuel dialog has its own height while fuel is short, when the time line is shown with it; a
  // full tank uses the normal height.
  SetDialogHeight(dial == menu_dialog::kFuel && !full ? dialogHeightFuel : dialogHeight);
  switch (dial) {
    case menu_dialog::kBuy: Show(buttonDialBuy, true); break;
    case menu_dialog::kDiamonds: Show(buttonDialDiam, true); break;
    case menu_dialog::kFunds: Show(buttonDialFund, true); break;
    case menu_dialog::kFuel: {
      // Replaces the text ShowDialog has just set, which is why ShowDialog calls DialogButton
      // after SetDialogText.
      if (full) SetDialogText(Dynamic(kFuelFull));
      Show(textTime, !full);
      Show(full ? buttonDialFuelFull : buttonDialFuel, true);
      // On the statistics page the banner is hidden while the fuel dialog is open; CloseDialog
      // brings it back.
      if (menuID == menu_page::kStats)
        if (JSInterface* bridge = jsInterface.get()) bridge->jsHideBanner();
      break;
    }
    case menu_dialog::kQuit: Show(buttonDialQuit, true); break;
    case menu_dialog::kOK: Show(buttonDialOK, true); break;
    case menu_dialog::kRate: Show(buttonDialRate, true); break;
    case menu_dialog::kUnlock: Show(buttonDialUnlock, true); break;
    case menu_dialog::kReward: Show(buttonDialReward, true); break;
    default: break;
  }
}

void MenuControl::SetDialogHeight(float height) {
  if (ui::RectTransform* box = dialogBox.get()) box->sizeDelta.y = height;
}

// The text is kept in dialogText as well as on the label, so both have to be changed through here
// to stay equal.
void MenuControl::SetDialogText(const std::string& text) {
  dialogText = text;
  SetText(dialogDesc, text);
}

// Text and buttons are set before the dialog becomes visible.
void MenuControl::ShowDialog(int titleEntry, const std::string& description, int dial) {
  SetText(dialogTitle, Dynamic(titleEntry));
  SetDialogText(description);
  DialogButton(dial);
  Show(dialog, true);
}

// The click is kept apart from CloseDialog because ButtonBack, which closes the dialog too, has
// already played its own.
void MenuControl::ButtonCancel() {
  PlaySound(menu_clip::kClick);
  CloseDialog();
}

void MenuControl::CloseDialog() {
  Show(dialog, false);
  CloseOffers();
  if (menuID == menu_page::kStats)
    if (JSInterface* bridge = jsInterface.get()) bridge->jsShowBanner();
  if (menuID == menu_page::kMissions && rewardState > 3) rewardCount = 31;  // the reward sequence goes on
}

void MenuControl::ButtonYes() {
  PlaySound(menu_clip::kClick);
  GameData::SaveGame();
}

// Does not set menuID; the callers do that themselves.
void MenuControl::ShowHome() {
  SetTitle(-1);
  Show(canvasMain, true);
  ResetOrbit();
}

void MenuControl::ShowCampaignList() {
  SetTitle(kCampaignsTitle);
  Show(canvasCampaign, true);
}

// Returns from an upgrade page to its hangar without building the list again, so the aircraft on
// display, hanger_i and the dots stay as they were. The preview bars are cleared because they
// belong to the upgrade page.
void MenuControl::ShowHangarOf(int page) {
  SetTitle(kHangarTitle);
  for (const Ref<ui::RectTransform>& bar : uiDelta)
    if (ui::RectTransform* r = bar.get()) r->sizeDelta.x = 0;
  Show(groupAircraft, true);
  Show(groupUpgrade, false);
  Show(canvasHanger, true);
  if (ui::RectTransform* panel = panelSpec.get()) panel->anchoredPosition.y = kSpecPanelHeight;
  menuID = page;
}

// Opens one of four pages by id, and falls back to the home page for any other id.
void MenuControl::OpenPage(int page) {
  switch (page) {
    case menu_page::kHome: ShowHome(); break;
    case menu_page::kSurvival: ButtonSurvival(game_mode::kSurvival); break;
    case menu_page::kFreeFlight: ButtonSurvival(game_mode::kFreeFlight); break;
    case menu_page::kMissions:
      // The mission page needs to know its campaign, which comes from gameMode; a mode that is not
      // a campaign drops through to the home page.
      if (game_mode::IsCampaign(gameMode)) {
        ButtonCampaign(gameMode);
        break;
      }
      [[fallthrough]];  // a stored mode that names no campaign
    default:
      menuID = menu_page::kHome;
      ShowHome();
      return;
  }
  if (page == menu_page::kHome) menuID = menu_page::kHome;
}

// One press undoes one layer: an open dialog or offer is closed first, the home page asks about
// quitting, and any other page gives way to its parent. The parent is chosen by menuID, so a page
// that sets the wrong id would lead back to the wrong place.
void MenuControl::ButtonBack() {
  PlaySound(menu_clip::kClick);
  if (Shown(dialog) || OfferShown()) {
    CloseDialog();
    return;
  }
  if (menuID == menu_page::kHome) {
    // Back on the home page asks whether to leave the game, as players expect of a phone game.
    ShowDialog(kQuitTitle, Dynamic(kQuitText), menu_dialog::kQuit);
    return;
  }
  // Everything is hidden before the switch, so each case just has to show its parent page and set
  // the new id.
  HideAllMenu();
  switch (menuID) {
    case menu_page::kSettings:
      // Settings are stored on leaving the page, then the way home is shared with the cases below.
      StoreSettings();
      [[fallthrough]];
    case menu_page::kCampaigns:
    case menu_page::kSurvival:
    case menu_page::kFreeFlight:
    case menu_page::kHangar:
      ShowHome();
      menuID = menu_page::kHome;
      break;
    case menu_page::kCredits:
      // Credits are left in two directions: to the campaign list if isEndCredit is set, otherwise
      // to the settings page. The flag is cleared once used.
      if (isEndCredit) {
        ShowCampaignList();
        isEndCredit = false;
        menuID = menu_page::kCampaigns;
      } else {
        SetTitle(kSettingsTitle);
        Show(canvasSetting, true);
        menuID = menu_page::kSettings;
      }
      break;
    case menu_page::kStats:
      if (JSInterface* bridge = jsInterface.get()) bridge->jsHideBanner();
      ShowHome();
      menuID = menu_page::kHome;
      break;
    case menu_page::kMissions:
      ShowCampaignList();
      menuID = menu_page::kCampaigns;
      break;
    case menu_page::kMissionHangar:
      // Title entries 7 to 9 follow the mode: mode 1 gives 8, and the clamp keeps any other mode
      // within the three.
      SetTitle(kMissionsTitle + std::clamp(gameMode, 0, 2));
      Show(canvasMission, true);
      menuID = menu_page::kMissions;
      break;
    case menu_page::kSurvivalHangar:
    case menu_page::kFreeFlightHangar: {
      // Read before menuID is overwritten below, as both the title and the new id depend on the
      // old page.
      const bool survival = menuID == menu_page::kSurvivalHangar;
      SetTitle(survival ? kSurvivalTitle : kFreeFlightTitle);
      Show(canvasScene, true);
      PutCarousel();
      menuID = survival ? menu_page::kSurvival : menu_page::kFreeFlight;
      break;
    }
    // The four upgrade pages step back to the hangar they were opened from, not to the page before
    // it.
    case 12: ShowHangarOf(menu_page::kMissionHangar); break;
    case 22: ShowHangarOf(menu_page::kSurvivalHangar); break;
    case 32: ShowHangarOf(menu_page::kFreeFlightHangar); break;
    case 42: ShowHangarOf(menu_page::kHangar); break;
    default:
      // A page without a case of its own returns to the id kept in menuBackID, and shows the home
      // canvas if that is the home page.
      menuID = menuBackID;
      if (menuID == menu_page::kHome) ShowHome();
      break;
  }
  menuBackID = menuID;
}

// Rewinds the credits before showing them: the text returns to its starting height and its alpha
// to zero, so a second visit begins like the first.
void MenuControl::ButtonCredit() {
  Show(canvasSetting, false);
  if (ui::RectTransform* text = creditText.get()) {
    text->anchoredPosition.y = kCreditStart;
    if (auto* label = text->gameObject().GetComponent<ui::Text>()) label->color.a = 0;
  }
  SetTitle(kCreditsTitle);
  Show(canvasCredit, true);
  menuID = menu_page::kCredits;
  PlaySound(menu_clip::kClick);
}

// Asks the same question as the back button on the home page; the application ends only through
// ButtonQuitYes.
void MenuControl::ButtonQuit() {
  PlaySound(menu_clip::kClick);
  ShowDialog(kQuitTitle, Dynamic(kQuitText), menu_dialog::kQuit);
}

void MenuControl::ButtonQuitYes() {
  PlaySound(menu_clip::kClick);
  device().Quit();
}

}  // namespace ail
