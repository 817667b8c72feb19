// The hangar page: which aircraft it pages through, the display aircraft and its panels, buying
// an aircraft and its delivery, and the aircraft granted for a watched advert.
#include <algorithm>

#include "aircraft/Airplane.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "host/Constant.h"
#include "menu/HangarPrices.h"
#include "menu/MenuControl.h"
#include "menu/MissionHandOver.h"
#include "menu/PageWidgets.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/format/NumberFormat.h"
#include "platform/format/TimeSpanFormat.h"
#include "platform/math/Rotation.h"
#include "text/MenuText.h"

namespace ail {

using page::SetText;
using page::Show;

namespace {

// Dynamic text entries of the hangar.
constexpr int kHangarTitle = 3, kFuelCost = 14, kPowerValue = 15, kDelivery = 16;
constexpr int kBuyTitle = 35, kBuyText = 36, kDiamondsTitle = 28, kFundsTitle = 37;  // each text follows its title
// Aircraft ids run from 0 to 13. InitPlane rejects an id outside this range and getfreeplane scans
// exactly these ids, so the constant has to agree with the length of kEveryAircraft, which lists
// each id once in display order.
constexpr int kAircraftCount = 14;
// The display orbit on the hangar: degrees, metres.
constexpr float kHangarPitch = 5, kHangarYaw = 150, kHangarPivotHeight = 2, kHangarDistance = 30;

// The hangar lists of the pages that do not follow a mission.
constexpr int kEveryAircraft[] = {0, 2, 4, 13, 6, 8, 10, 12, 1, 3, 5, 7, 9, 11};
// Ids 10, 11 and 12 are left out, the same three that Upgradable turns down, which leaves eleven
// aircraft to page through.
constexpr int kSurvivalAircraft[] = {0, 2, 4, 13, 6, 8, 1, 3, 5, 7, 9};

// Aircraft whose specification cannot be raised.
bool Upgradable(int planeID) { return planeID < 10 || planeID > 12; }

// Needs a loaded save and an id inside the table; neither is tested here, so a caller checks them
// first. The result is a reference into the save, so writing through it changes what the next
// SaveGame stores.
PLANESAVE& PlaneSave(int planeID) { return GameData::gameSave->planeSave[static_cast<size_t>(planeID)]; }

}  // namespace

// True for 12, 22, 32 and 42, the ids ButtonUpgrade moves to. ButtonSpecs asks this to decide
// whether to draw the preview of the next stage.
bool MenuControl::OnUpgradePage() const { return menuID % 10 == 2 && menuID >= 12 && menuID <= 42; }

// The mode has to be set before ButtonScene runs, because that method branches on it. Scene 6 is
// the one value that leaves mapID as it was in modes of 10 and up.
void MenuControl::ButtonHanger() {
  Constant::changeState(SceneState::ShopMenu);
  gameMode = game_mode::kHangarVisit;
  Show(canvasMain, false);
  PlaySound(menu_clip::kClick);
  ButtonScene(6);
}

// Common way into the hangar: it stores the chosen mission or map, turns the page id into its
// hangar counterpart, rebuilds the aircraft list, picks the aircraft to open on and lays out the
// paging dots. The list depends on the page id and the index on the list, so these steps must keep
// their order.
void MenuControl::ButtonScene(int sID) {
  Constant::changeState(SceneState::PlayMenu);
  PlaySound(menu_clip::kClick);
  // Modes below 10 keep one chosen mission per slot: mode 1 with sID 4 stores 4 in missionID[1].
  // The clamp keeps the index within slots 0 to 2. Other modes take sID as the map.
  if (gameMode < 10)
    missionID[static_cast<size_t>(std::clamp(gameMode, 0, 2))] = sID;
  else if (sID != 6)
    mapID = sID;
  for (const auto& bar : uiDelta) page::SetWidth(bar, 0);
  Show(groupAircraft, true);
  page::SetHeight(panelSpec, -215);
  Show(groupUpgrade, false);
  Show(canvasScene, false);
  Show(canvasHanger, true);
  SetTitle(kHangarTitle);
  // None of these three tests yields the mission hangar's id, so the mission branches below are
  // taken only if menuID already held that id on entry.
  if (menuID == menu_page::kHome) menuID = menu_page::kHangar;
  if (menuID == menu_page::kSurvival) menuID = menu_page::kSurvivalHangar;
  if (menuID == menu_page::kFreeFlight) menuID = menu_page::kFreeFlightHangar;
  menuBackID = menuID;

  // The old dots go before the list is rebuilt, since their number and order match the previous
  // list. A dot that no longer exists is skipped.
  for (const Ref<GameObject>& dot : dots)
    if (GameObject* d = dot.get()) engine().Destroy(d);
  dots.clear();
  if (menuID == menu_page::kMissionHangar) {
    // With no mission found the list stays empty here and is filled by the fallback below.
    const MISSIONDATA* mission = ChosenMission({.gameMode = gameMode, .missionID = missionID});
    hangerPlanes.clear();
    if (mission) hangerPlanes.assign(mission->hangerPlanes.begin(), mission->hangerPlanes.end());
  } else if (menuID == menu_page::kSurvivalHangar) {
    hangerPlanes.assign(std::begin(kSurvivalAircraft), std::end(kSurvivalAircraft));
  } else {
    hangerPlanes.assign(std::begin(kEveryAircraft), std::end(kEveryAircraft));
  }
  // At least one entry must exist: the clamp of hanger_i would otherwise get an upper bound of -1,
  // below its lower bound, and the lookup after it would index an empty list.
  if (hangerPlanes.empty()) hangerPlanes.push_back(0);

  if (menuID == menu_page::kMissionHangar) {
    hanger_i = 0;
    // There is no break, so the last owned aircraft in the list wins: for {0, 2, 4} with 0 and 2
    // owned, hanger_i ends at 1. With none owned, or in training, the first one is shown.
    if (gameMode != game_mode::kTraining)
      for (size_t j = 0; j < hangerPlanes.size(); ++j)
        if (PlaneSave(hangerPlanes[j]).state == 1) hanger_i = static_cast<int>(j);
  } else if (menuID == menu_page::kHangar) {
    // The plain hangar reopens on the aircraft last displayed. If it is not in the list, hanger_i
    // keeps its earlier value and the clamp below brings it into range.
    auto at = std::find(hangerPlanes.begin(), hangerPlanes.end(), planeID);
    if (at != hangerPlanes.end()) hanger_i = static_cast<int>(at - hangerPlanes.begin());
  } else {
    hanger_i = 0;
  }
  hanger_i = std::clamp(hanger_i, 0, static_cast<int>(hangerPlanes.size()) - 1);
  InitPlane(hangerPlanes[static_cast<size_t>(hanger_i)]);

  const bool paged = hangerPlanes.size() > 1;
  if (paged && hangerDot) {
    const float n = static_cast<float>(hangerPlanes.size());
    ui::RectTransform* parent = hangerDots.get();
    for (size_t j = 0; j < hangerPlanes.size(); ++j) {
      GameObject* dot = engine().Instantiate(*hangerDot, parent ? &parent->transform() : nullptr);
      if (!dot) continue;
      // Dots stand 40 units apart and are centred on the parent: for three aircraft, 20 + 40j - 60
      // gives -40, 0 and 40.
      if (auto* rect = dot->GetComponent<ui::RectTransform>())
        rect->anchoredPosition = {20 + 40 * static_cast<float>(j) - 20 * n, 0};
      dots.emplace_back(dot);
    }
    // The new dots have no sprite for their aircraft's state until this call. A single aircraft
    // has no dots and no arrows.
    UpdateHanger();
  }
  Show(buttonLeft, paged);
  Show(buttonRight, paged);
  ResetHangarOrbit();
}

// Puts one aircraft on display and brings the bars, texts and panels in line with its save.
// planeID is set first because ShowOwnedPanels, ShowStageTotals and ShowPower read it instead of
// taking a parameter. A bad id or an absent save leaves the page as it was.
void MenuControl::InitPlane(int pID) {
  if (!GameData::gameSave || pID < 0 || pID >= kAircraftCount) return;
  planeID = pID;
  ShowDisplayAircraft(pID);
  if (menuText) SetText(textModel, menuText->Model(pID));

  const PLANEDATA& plane = GameData::planeData[static_cast<size_t>(pID)];
  const PLANESAVE& save = PlaneSave(pID);
  const bool training = gameMode == game_mode::kTraining;
  // A bar's width is the base value plus a fixed gain per finished stage: base 100, gain 10 and
  // stage 3 give 130. Training counts zero stages, so the bars there show the base value. The
  // delta bars are cleared, as the preview belongs to the upgrade page.
  for (size_t i = 0; i < 4; ++i) {
    const float stages = training ? 0.0f : static_cast<float>(save.upgradeStage[i]);
    page::SetWidth(uiSpec[i], plane.spec[i] + plane.plus[i] * stages);
    page::SetWidth(uiDelta[i], 0);
    SetText(textStage[i], page::StageText(save.upgradeStage[i]));
  }
  // Stored before ShowPower, which reads the figure from planePV.
  planePV[static_cast<size_t>(pID)] = PowerValue(pID);

  // Training is tested before the save state, so an aircraft the player does not own still gets
  // the training panel. After that, state 0 means not owned, 2 means on its way and the remaining
  // case is owned. Each branch sets all five panels, because the previous aircraft may have left
  // any of them showing.
  if (training) {
    Show(panelStart, false);
    Show(panelUpgrade, false);
    Show(panelTraining, true);
    Show(panelBuy, false);
    Show(panelDelivery, false);
  } else if (save.state == 0) {
    Show(panelStart, false);
    Show(panelUpgrade, false);
    Show(panelTraining, false);
    SetText(textPlanePrice, FormatNumber(plane.priceFund, "#,##0"));
    Show(panelBuy, true);
    Show(panelDelivery, false);
  } else if (save.state == 2) {
    Show(panelStart, false);
    Show(panelUpgrade, false);
    Show(panelTraining, false);
    Show(panelBuy, false);
    Show(panelDelivery, true);
  } else {
    ShowOwnedPanels();
  }
  ShowPower();
  UpdateTime();
}

// Panels of an owned aircraft. A plain hangar visit offers upgrading, the other hangar pages offer
// the start panel. It is also called when a delivery ends, so it hides the buy and delivery panels
// itself.
void MenuControl::ShowOwnedPanels() {
  const bool visit = menuID == menu_page::kHangar;
  const bool upgradable = Upgradable(planeID);
  // Index into the enabled and disabled marks: 0 belongs to the start panel, 1 to the upgrade
  // panel.
  const size_t panel = visit ? 1 : 0;
  Show(panelStart, !visit);
  Show(panelUpgrade, visit);
  Show(upgradeEnabled[panel], upgradable);
  Show(upgradeDisabled[panel], !upgradable);
  Show(panelTraining, false);
  Show(panelBuy, false);
  Show(panelDelivery, false);
  ShowStageTotals();
}

// Twenty is four specifications times five stages; stages 3, 2, 0 and 5 read "10/20". Each total
// label gets the same text.
void MenuControl::ShowStageTotals() {
  int sum = 0;
  for (int stage : PlaneSave(planeID).upgradeStage) sum += stage;
  for (const auto& total : textStageTotal) SetText(total, std::to_string(sum) + "/20");
}

// Shows the stored power of the aircraft on display, next to the mission's demand if there is one.
// planePV must be up to date, so InitPlane and ButtonSpecs write it just before calling.
void MenuControl::ShowPower() {
  const float power = planePV[static_cast<size_t>(planeID)];
  const std::string shown = FormatNumber(power, "#,##0.0");
  // Modes of 10 and up have no mission, which hides the info panel and shows the power without
  // comparison.
  const MISSIONDATA* mission = gameMode < 10 ? ChosenMission({.gameMode = gameMode, .missionID = missionID}) : nullptr;
  Show(panelInfo, mission != nullptr);
  if (!mission) {
    SetText(textPV, shown);
    return;
  }
  SetText(textMissionCost, Dynamic(kFuelCost) + "<b>" + std::to_string(mission->fuel) + "</b>");
  const std::string needed = FormatNumber(mission->PV, "#,##0.0");
  // Both figures turn red only if the shortfall is larger than the tolerance; a shortfall equal to
  // it still counts as enough. With 500 needed and 480 available, the 20 missing are what is
  // compared.
  if (mission->PV - power > hand_over::kPowerTolerance) {
    SetText(textPV, "<color=red>" + shown + "</color>");
    SetText(textMissionPV, Dynamic(kPowerValue) + "<color=red><b>" + needed + "</b></color>");
  } else {
    SetText(textPV, shown);
    SetText(textMissionPV, Dynamic(kPowerValue) + "<b>" + needed + "</b>");
  }
}

// Replaces the model on the stand. The old one is destroyed and player cleared before the new one
// is looked up, so when the stand, the model or its Airplane component is absent, player stays
// null instead of pointing at the destroyed aircraft.
void MenuControl::ShowDisplayAircraft(int pID) {
  if (Airplane* old = player.get()) engine().Destroy(&old->gameObject());
  player = nullptr;
  GameObject* setUp = initTrans.get();
  if (!setUp || static_cast<size_t>(pID) >= airplanes.size() || !airplanes[static_cast<size_t>(pID)]) return;
  GameObject* shown = engine().Instantiate(*airplanes[static_cast<size_t>(pID)], setUp->transform().position(),
                                           setUp->transform().rotation());
  Airplane* plane = shown ? shown->GetComponent<Airplane>() : nullptr;
  if (!plane) return;
  plane->isAI = true;
  plane->isMenu = true;
  plane->SetGearDown();
  Transform& t = shown->transform();
  // GroundOffset carries two things: y and z shift the position, while x is added to the rotation
  // about the x axis. An offset of (3, 1.5, -0.2) raises the aircraft by 1.5, moves it by -0.2
  // along z and adds 3 to that angle.
  t.SetPosition(t.position() + glm::vec3(0, plane->GroundOffset.y, plane->GroundOffset.z));
  t.SetRotation(Euler(EulerAngles(t.rotation()) + glm::vec3(plane->GroundOffset.x, 0, 0)));
  player = plane;
}

// Puts the camera back at its starting view. The pivot keeps its own x and z and takes only a new
// height, and the camera point sits straight behind it on the local z axis.
void MenuControl::ResetHangarOrbit() {
  if (GameObject* pivot = Orbit.get()) {
    Transform& t = pivot->transform();
    t.SetLocalEulerAngles({kHangarPitch, kHangarYaw, 0});
    const glm::vec3 p = t.localPosition();
    t.SetLocalPosition({p.x, kHangarPivotHeight, p.z});
  }
  if (GameObject* point = camPos.get()) point->transform().SetLocalPosition({0, 0, -kHangarDistance});
  dir = 0;
  orbitXY = {0, 0};
}

// Repaints the dots from the save, so it has to follow a change of hanger_i or of an aircraft's
// state. Lists of one aircraft have no dots to paint.
void MenuControl::UpdateHanger() {
  if (hangerPlanes.size() <= 1) return;
  // Both lengths bound the loop, because a dot that could not be created is not added and dots may
  // be shorter than the list.
  for (size_t j = 0; j < dots.size() && j < hangerPlanes.size(); ++j) {
    const int state = PlaneSave(hangerPlanes[j]).state;
    // Sprite order differs from state order: owned (1) takes sprite 2, on delivery (2) takes
    // sprite 1, and anything else sprite 0. The last argument marks the aircraft on view.
    page::SetDot(dots[j].get(), dotSprite[state == 1 ? 2 : state == 2 ? 1 : 0], static_cast<int>(j) == hanger_i);
  }
}

// Paging stops at the first aircraft and does not wrap round; the click still sounds there.
void MenuControl::ButtonLeft() {
  PlaySound(menu_clip::kClick);
  if (hanger_i <= 0) return;
  --hanger_i;
  InitPlane(hangerPlanes[static_cast<size_t>(hanger_i)]);
  UpdateHanger();
}

void MenuControl::ButtonRight() {
  PlaySound(menu_clip::kClick);
  // The size is cast to int before subtracting, which keeps the comparison signed. With 14
  // aircraft, index 13 is the last.
  if (hanger_i >= static_cast<int>(hangerPlanes.size()) - 1) return;
  ++hanger_i;
  InitPlane(hangerPlanes[static_cast<size_t>(hanger_i)]);
  UpdateHanger();
}

// Compares the funds with the price and then asks for confirmation. Nothing is charged until
// ButtonDialBuy runs.
void MenuControl::ButtonBuyPlane() {
  if (!GameData::gameSave) return;
  if (GameData::gameSave->funds < GameData::planeData[static_cast<size_t>(planeID)].priceFund) {
    RefuseFunds();
    return;
  }
  PlaySound(menu_clip::kClick);
  ShowDialog(kBuyTitle, Dynamic(kBuyText), menu_dialog::kBuy);
}

// The confirmed purchase. The price leaves the funds and enters the spending total, the delivery
// starts, and the save is written last so that payment and delivery are stored together.
void MenuControl::ButtonDialBuy() {
  if (!GameData::gameSave) return;
  PlaySound(menu_clip::kClick);
  Show(dialog, false);
  GAMESAVE& save = *GameData::gameSave;
  const int64_t price = GameData::planeData[static_cast<size_t>(planeID)].priceFund;
  save.funds -= price;
  save.totalFundsSpent += price;
  StartDelivery(planeID);
  UpdateTime();
  UpdateHanger();
  GameData::SaveGame();
}

// Marks the aircraft as on its way and stores the instant it is due, not the time left, so
// planeData.time must be in the same unit as UtcNowTicks. UpdateDeliveries later completes it.
// Writing the save is left to the caller.
void MenuControl::StartDelivery(int pID) {
  const int64_t duration = GameData::planeData[static_cast<size_t>(pID)].time;
  PLANESAVE& save = PlaneSave(pID);
  save.state = 2;
  save.finishTime = UtcNowTicks() + duration;
  SetText(textDelivery, Dynamic(kDelivery) + FormatTotalHours(duration));
  Show(panelDelivery, true);
  Show(panelStart, false);
  Show(panelBuy, false);
}

// Ends the displayed aircraft's delivery for diamonds. The price finishBD is the one
// UpdateDeliveries last worked out and printed, so the player pays the figure on screen.
void MenuControl::ButtonBuyFin() {
  if (!GameData::gameSave) return;
  GAMESAVE& save = *GameData::gameSave;
  if (save.diamonds < finishBD) {
    RefuseDiamonds();
    return;
  }
  PlaySound(menu_clip::kClick);
  save.diamonds -= finishBD;
  save.totalGoldSpent += finishBD;
  PLANESAVE& plane = PlaneSave(planeID);
  // State and due time change together, before the calls that redraw from the save; with the state
  // no longer 2, the timer pass leaves this delivery alone.
  plane.state = 1;
  plane.finishTime = 0;
  ShowOwnedPanels();
  UpdateHanger();
  ButtonSpecs();
  GameData::SaveGame();
}

// The callback runs after the video, when the menu may be gone, so it holds a Ref and tests it in
// place of using this. The aircraft is the one displayed at that moment, as planeID is read inside
// the callback.
void MenuControl::ButtonFreePlane() {
  Ref<MenuControl> self = this;
  Constant::openVideo([self] {
    MenuControl* menu = self.get();
    if (!menu || !GameData::gameSave) return;
    menu->PlaySound(menu_clip::kClick);
    Show(menu->dialog, false);
    menu->StartDelivery(menu->planeID);
    menu->UpdateTime();
    menu->UpdateHanger();
    GameData::SaveGame();
    Constant::showTip("飞机解锁成功！");
    menu->ButtonCancel();
  });
}

void MenuControl::getfreeplane() {
  Ref<MenuControl> self = this;
  Constant::openVideo([self] {
    MenuControl* menu = self.get();
    if (!menu || !GameData::gameSave) return;
    GAMESAVE& save = *GameData::gameSave;
    int free = -1;
    // Takes the lowest id that is not owned and not on its way: states 1, 2, 0, 0 give aircraft 2.
    // The loop ends as soon as free is set.
    for (int i = 0; i < kAircraftCount && free < 0; ++i)
      if (PlaneSave(i).state == 0) free = i;
    if (free < 0) {
      // With no aircraft left to give, the reward becomes 20 diamonds, also counted in the earned
      // total.
      save.diamonds += 20;
      save.totalGoldEarned += 20;
      Constant::showTip("已经解锁了所有飞机，转换为金条");
    } else {
      menu->PlaySound(menu_clip::kClick);
      Show(menu->dialog, false);
      menu->StartDelivery(free);
      menu->UpdateTime();
      menu->UpdateHanger();
      Constant::showTip("获得随机飞机，请等待运输，可在机库查看");
    }
    GameData::SaveGame();
    menu->CloseOffers();  // the offer that asked for the video is spent
  });
}

// The text is the entry after its title, here 38 after 37; RefuseDiamonds pairs 28 with 29 in the
// same way. The dialog kind selects the matching buttons.
void MenuControl::RefuseFunds() {
  PlaySound(menu_clip::kRefuse);
  ShowDialog(kFundsTitle, Dynamic(kFundsTitle + 1), menu_dialog::kFunds);
}

void MenuControl::RefuseDiamonds() {
  PlaySound(menu_clip::kRefuse);
  ShowDialog(kDiamondsTitle, Dynamic(kDiamondsTitle + 1), menu_dialog::kDiamonds);
}

}  // namespace ail
