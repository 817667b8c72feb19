// The scene-settable fields of the hangar, theatre, mission and reward pages, listed with the
// controller's own (MenuControl.cpp).
#include "menu/MenuControl.h"
#include "menu/MenuMission.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace ail {

// Pairs each field with the name under which a scene sets it. Renaming a member is harmless as
// long as its string stays, but changing a string cuts off scenes that use the old one.
void MenuControl::DescribeHangarFields(FieldList<MenuControl>& f) {
  // Hangar and upgrades.
  f.Add("groupAircraft", &MenuControl::groupAircraft);
  f.Add("groupUpgrade", &MenuControl::groupUpgrade);
  // Set to -215 while the aircraft group is shown and to 200 on the upgrade group.
  f.Add("panelSpec", &MenuControl::panelSpec);
  f.Add("panelStart", &MenuControl::panelStart);
  f.Add("panelUpgrade", &MenuControl::panelUpgrade);
  f.Add("panelTraining", &MenuControl::panelTraining);
  f.Add("panelBuy", &MenuControl::panelBuy);
  f.Add("panelDelivery", &MenuControl::panelDelivery);
  // Hidden by ShowPower when no mission is chosen.
  f.Add("panelInfo", &MenuControl::panelInfo);
  // Two entries here and in upgradeDisabled: 0 for the start panel, 1 for the upgrade panel, as
  // ShowOwnedPanels indexes them.
  f.Add("upgradeEnabled", &MenuControl::upgradeEnabled);
  f.Add("upgradeDisabled", &MenuControl::upgradeDisabled);
  // Four bars in the order of PLANEDATA's spec and plus. uiDelta, textStage and the per-stage
  // prices and buttons below use the same index, so entries must be assigned in one common order.
  f.Add("uiSpec", &MenuControl::uiSpec);
  f.Add("uiDelta", &MenuControl::uiDelta);
  f.Add("textStage", &MenuControl::textStage);
  f.Add("textUTime", &MenuControl::textUTime);
  f.Add("textUPrice", &MenuControl::textUPrice);
  f.Add("textUPriceGold", &MenuControl::textUPriceGold);
  f.Add("textUFPrice", &MenuControl::textUFPrice);
  // For each specification ButtonSpecs shows one of these three buttons at the most: for funds,
  // for diamonds, or finish now. At the last stage it hides all three.
  f.Add("buttonUpgradeBuy", &MenuControl::buttonUpgradeBuy);
  f.Add("buttonUpgradeBuyGold", &MenuControl::buttonUpgradeBuyGold);
  f.Add("buttonUpgradeFin", &MenuControl::buttonUpgradeFin);
  f.Add("textPlanePrice", &MenuControl::textPlanePrice);
  f.Add("textStageTotal", &MenuControl::textStageTotal);
  f.Add("textModel", &MenuControl::textModel);
  f.Add("textPV", &MenuControl::textPV);
  f.Add("textMissionCost", &MenuControl::textMissionCost);
  f.Add("textMissionPV", &MenuControl::textMissionPV);
  f.Add("textDelivery", &MenuControl::textDelivery);
  // Rewritten by UpdateDeliveries from finishBD while the displayed aircraft is on its way.
  f.Add("textFinishPrice", &MenuControl::textFinishPrice);
  f.Add("buttonLeft", &MenuControl::buttonLeft);
  f.Add("buttonRight", &MenuControl::buttonRight);
  // Parent of the paging dots; if unset, ButtonScene creates them without a parent.
  f.Add("hangerDots", &MenuControl::hangerDots);
  // The object copied for each dot. Without it no dots are created, though the arrows still appear
  // for a list of several aircraft.
  f.Add("hangerDot", &MenuControl::hangerDot);
  // Order matters: 0 not owned, 1 on delivery, 2 owned.
  f.Add("dotSprite", &MenuControl::dotSprite);
  // Theatres, campaigns and missions.
  f.Add("menuMission", &MenuControl::menuMission);
  f.Add("groupMissionLocked", &MenuControl::groupMissionLocked);
  f.Add("groupMissionOpen", &MenuControl::groupMissionOpen);
  f.Add("panelSceneLocked", &MenuControl::panelSceneLocked);
  f.Add("panelSceneOpen", &MenuControl::panelSceneOpen);
  f.Add("textUnlockPrice", &MenuControl::textUnlockPrice);
  f.Add("missionDots", &MenuControl::missionDots);
  f.Add("sceneDots", &MenuControl::sceneDots);
  f.Add("sceneDot", &MenuControl::sceneDot);
  f.Add("imagesScene", &MenuControl::imagesScene);
  f.Add("picsScene", &MenuControl::picsScene);
  f.Add("picsLocked", &MenuControl::picsLocked);
  f.Add("toggleSky", &MenuControl::toggleSky);
  // Fuel, rewards and statistics.
  f.Add("rewardHide", &MenuControl::rewardHide);
  f.Add("imageCompleted", &MenuControl::imageCompleted);
  f.Add("textRewardPercent", &MenuControl::textRewardPercent);
  f.Add("textRewardGold", &MenuControl::textRewardGold);
  f.Add("textStats", &MenuControl::textStats);
  f.Add("imageRewardCampaign", &MenuControl::imageRewardCampaign);
  f.Add("imageSceneUnlocked", &MenuControl::imageSceneUnlocked);
  f.Add("textSceneUnlocked", &MenuControl::textSceneUnlocked);
  f.Add("sceneNameLines", &MenuControl::sceneNameLines);
  f.Add("picsCampaign", &MenuControl::picsCampaign);
  f.Add("buttonCloud", &MenuControl::buttonCloud);
  f.Add("getjtpanel", &MenuControl::getjtpanel);
  f.Add("getjbpanel", &MenuControl::getjbpanel);
  f.Add("getfjpanel", &MenuControl::getfjpanel);
  f.Add("storeLink", &MenuControl::storeLink);
  f.Add("socialLink", &MenuControl::socialLink);
}

}  // namespace ail
