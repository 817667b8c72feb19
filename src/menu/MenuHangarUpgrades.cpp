// The upgrade page and the timer pass of deliveries and upgrade stages: stages 1 to 3 run on a
// clock for funds, stages 4 and 5 complete at once for diamonds, a running stage or delivery can
// be finished now for diamonds. The waits are UTC instants in the save, so they run on while the
// game is closed and the first pass after a restart completes what fell due.
#include <algorithm>

#include "data/GameData.h"
#include "menu/HangarPrices.h"
#include "menu/MenuControl.h"
#include "menu/PageWidgets.h"
#include "platform/device/Clock.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/TimeSpanFormat.h"
#include "platform/ui/Button.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {

// Entry 16 is also the delivery text in MenuHangar.cpp, where StartDelivery writes the same label
// that the timer pass here refreshes; the two constants must agree.
constexpr int kUpgradeTitle = 10, kDelivery = 16, kStageIdle = 17, kStageRunning = 18;
// Also the length of the stage table as used here: its valid indices are 0 to 4, and a count of 5
// means nothing is left to buy.
constexpr int kMaxStage = 5;

PLANESAVE& PlaneSave(int planeID) { return GameData::gameSave->planeSave[static_cast<size_t>(planeID)]; }

}  // namespace

// Opens the upgrade page for the aircraft on display. The plain hangar goes to 42 and the other
// three hangars to their own id plus one, which lets ButtonBack find the right hangar again. On
// any other page menuID stays as it is.
void MenuControl::ButtonUpgrade() {
  PlaySound(menu_clip::kClick);
  SetTitle(kUpgradeTitle);
  if (menuID == menu_page::kHangar) menuID = 42;
  else if (menuID == menu_page::kMissionHangar || menuID == menu_page::kSurvivalHangar ||
           menuID == menu_page::kFreeFlightHangar)
    menuID += 1;
  // Must follow the change of menuID: ButtonSpecs asks OnUpgradePage and would otherwise leave out
  // the preview bars.
  ButtonSpecs();
  Show(groupAircraft, false);
  Show(groupUpgrade, true);
  page::SetHeight(panelSpec, 200);
}

// Redraws the four specifications from the save, picks the button each one offers and works out
// the power again. Call it after any change to a stage or its state; it writes nothing to the
// save.
void MenuControl::ButtonSpecs() {
  if (!GameData::gameSave) return;
  const PLANEDATA& plane = GameData::planeData[static_cast<size_t>(planeID)];
  const PLANESAVE& save = PlaneSave(planeID);
  const bool upgrading = OnUpgradePage();
  float power = 0;
  for (size_t i = 0; i < 4; ++i) {
    const int s = save.upgradeStage[i];
    const float width = plane.spec[i] + plane.plus[i] * static_cast<float>(s);
    page::SetWidth(uiSpec[i], width);
    power += width;
    page::SetWidth(uiDelta[i], 0);
    SetText(textStage[i], page::StageText(s));
    // With base 200, gain 15 and two stages done, the bar is 230 wide and the preview 245.
    const float next = plane.spec[i] + plane.plus[i] * static_cast<float>(s + 1);
    // Tested first, since a count of 5 would index past the stage table further down.
    if (s >= kMaxStage) {
      SetText(textUTime[i], "");
      Show(buttonUpgradeBuy[i], false);
      Show(buttonUpgradeBuyGold[i], false);
      Show(buttonUpgradeFin[i], false);
    } else if (save.upgradeState[i] == 2) {
      // A running stage keeps its preview and offers just the finish button; its countdown text is
      // written by UpdateDeliveries.
      if (upgrading) page::SetWidth(uiDelta[i], next);
      Show(buttonUpgradeBuy[i], false);
      Show(buttonUpgradeBuyGold[i], false);
      Show(buttonUpgradeFin[i], true);
    } else if (save.upgradeState[i] == 0) {
      SetText(textUTime[i], Dynamic(kStageIdle));
      if (upgrading) page::SetWidth(uiDelta[i], next);
      // The number of finished stages is also the index of the next one: with two done, entry 2 is
      // the third stage.
      const UPGRADEDATA& stage = plane.upgradeData[static_cast<size_t>(s)];
      // A funds price of zero marks a stage sold for diamonds, and decides both which price is
      // printed and which button appears.
      const bool forFunds = stage.priceFund != 0;
      if (forFunds)
        SetText(textUPrice[i], FormatNumber(stage.priceFund, "#,##0"));
      else
        SetText(textUPriceGold[i], FormatNumber(stage.priceDiamond, "#,##0"));
      Show(buttonUpgradeBuy[i], forFunds);
      Show(buttonUpgradeBuyGold[i], !forFunds);
      Show(buttonUpgradeFin[i], false);
    }
  }
  // Power is 25 times the sum of the four widths: 100, 120, 90 and 110 add up to 420 and give
  // 10500. It is stored before ShowPower reads it.
  planePV[static_cast<size_t>(planeID)] = 25 * power;
  ShowPower();
  UpdateTime();
  ShowStageTotals();
}

// Returns the table entry of the next stage, or null when there is no save, the index is not 0 to
// 3, or all stages are done. Both purchase methods rely on that null to cover the save check
// before they use it.
const UPGRADEDATA* MenuControl::NextUpgradeStage(int sID) {
  if (!GameData::gameSave || sID < 0 || sID > 3) return nullptr;
  const int done = PlaneSave(planeID).upgradeStage[static_cast<size_t>(sID)];
  if (done >= kMaxStage) return nullptr;  // a sixth stage would read past the table
  return &GameData::planeData[static_cast<size_t>(planeID)].upgradeData[static_cast<size_t>(done)];
}

// Starts a timed stage. The funds are taken now, but upgradeStage rises only when UpdateDeliveries
// finds the time has passed or ButtonUpgradeFin ends the wait.
void MenuControl::ButtonBuyUpgrade(int sID) {
  const UPGRADEDATA* next = NextUpgradeStage(sID);
  if (!next) return;
  const UPGRADEDATA& stage = *next;
  PLANESAVE& plane = PlaneSave(planeID);
  const auto i = static_cast<size_t>(sID);
  GAMESAVE& save = *GameData::gameSave;
  if (save.funds < stage.priceFund) {
    RefuseFunds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.funds -= stage.priceFund;
  save.totalFundsSpent += stage.priceFund;
  plane.upgradeState[i] = 2;
  plane.upgradeTime[i] = UtcNowTicks() + stage.time;
  ButtonSpecs();
  GameData::SaveGame();
}

void MenuControl::ButtonBuyUpgradeGold(int sID) {
  const UPGRADEDATA* next = NextUpgradeStage(sID);
  if (!next) return;
  const UPGRADEDATA& stage = *next;
  PLANESAVE& plane = PlaneSave(planeID);
  const auto i = static_cast<size_t>(sID);
  GAMESAVE& save = *GameData::gameSave;
  if (save.diamonds < stage.priceDiamond) {
    RefuseDiamonds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.diamonds -= stage.priceDiamond;
  save.totalGoldSpent += stage.priceDiamond;
  // A diamond stage has no waiting period, so the count rises at once and neither upgradeState nor
  // upgradeTime is touched.
  plane.upgradeStage[i] += 1;
  ButtonSpecs();
  GameData::SaveGame();
}

void MenuControl::ButtonUpgradeFin(int sID) {
  if (!GameData::gameSave || sID < 0 || sID > 3) return;
  PLANESAVE& plane = PlaneSave(planeID);
  const auto i = static_cast<size_t>(sID);
  // Only a running stage can be finished; the button of any other is hidden.
  if (plane.upgradeState[i] != 2) return;
  GAMESAVE& save = *GameData::gameSave;
  if (save.diamonds < finishUD) {
    RefuseDiamonds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.diamonds -= finishUD;
  save.totalGoldSpent += finishUD;
  // The three fields change together: idle state, one more stage, no due time. With the state back
  // at 0 the timer pass cannot count the same stage a second time.
  plane.upgradeState[i] = 0;
  plane.upgradeStage[i] += 1;
  plane.upgradeTime[i] = 0;
  ButtonSpecs();
  GameData::SaveGame();
}

// Completes what has fallen due on every aircraft, displayed or not, and refreshes countdowns and
// finish prices for the displayed one. Both kinds of wait follow one pattern: correct the due
// time, then complete it or show what is left.
void MenuControl::UpdateDeliveries() {
  if (!GameData::gameSave) return;
  // Read once, so that all waits in a pass are measured against the same instant.
  const int64_t now = UtcNowTicks();
  bool changed = false;
  // The upgrade pages are not included, so the dots are not repainted while one of those is open.
  const bool hangarShown = menuID == menu_page::kHangar || menuID == menu_page::kMissionHangar ||
                           menuID == menu_page::kSurvivalHangar || menuID == menu_page::kFreeFlightHangar;
  for (int p = 0; p < static_cast<int>(GameData::planeData.size()); ++p) {
    const PLANEDATA& data = GameData::planeData[static_cast<size_t>(p)];
    PLANESAVE& plane = PlaneSave(p);
    const bool shown = p == planeID;
    if (plane.state == 2) {
      // The |= operator evaluates its right side each time, so ClampDue runs even if changed is
      // already true; a short-circuit || would skip the correction.
      changed |= hangar::ClampDue(plane.finishTime, now, data.time);
      // Strictly less: a wait due exactly now stays open until the next pass, with zero left.
      if (plane.finishTime < now) {
        plane.state = 1;
        plane.finishTime = 0;
        if (hangarShown) UpdateHanger();
        if (shown) {
          SetText(textDelivery, "");
          ShowOwnedPanels();
          ButtonSpecs();
        }
        changed = true;
      } else if (shown) {
        // Due 5000 with now at 3000 leaves 2000; the label and the finish price both come from
        // this one figure.
        const int64_t left = plane.finishTime - now;
        SetText(textDelivery, Dynamic(kDelivery) + FormatTotalHours(left));
        finishBD = hangar::FinishCost(left);
        SetText(textFinishPrice, FormatNumber(finishBD, "#,##0"));
      }
    }
    for (size_t k = 0; k < 4; ++k) {
      if (plane.upgradeState[k] != 2) continue;
      // The stage in progress sits at the index of the finished count. The clamp holds it to 0 to
      // 4, so an odd count in the save cannot read outside the table.
      const auto stage = static_cast<size_t>(std::clamp(plane.upgradeStage[k], 0, kMaxStage - 1));
      changed |= hangar::ClampDue(plane.upgradeTime[k], now, data.upgradeData[stage].time);
      if (plane.upgradeTime[k] < now) {
        plane.upgradeState[k] = 0;
        // The cap keeps the count at 5 even if the save held a running state on a full
        // specification.
        plane.upgradeStage[k] = std::min(plane.upgradeStage[k] + 1, kMaxStage);
        plane.upgradeTime[k] = 0;
        if (shown) ButtonSpecs();
        changed = true;
      } else if (shown) {
        const int64_t left = plane.upgradeTime[k] - now;
        SetText(textUTime[k], Dynamic(kStageRunning) + FormatTotalHours(left));
        finishUD = hangar::FinishCost(left);
        SetText(textUFPrice[k], FormatNumber(finishUD, "#,##0"));
      }
    }
  }
  // One write for the whole pass, and none when nothing changed, since this runs as a timer.
  if (changed) GameData::SaveGame();
}

}  // namespace ail
