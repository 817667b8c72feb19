/*
 * Holds the storage behind the shared catalogue and save, and fills it with the starting state of
 * a new player. Init sizes the arrays first, then CampaignData and PlaneData fill them in place,
 * so neither may run before that sizing. LoadGame follows and replaces the fresh save when it can
 * read a stored one.
 */
#include "data/GameData.h"

#include "data/SaveLayout.h"
#include "platform/device/Clock.h"

namespace ail {

std::vector<CAMPAIGNDATA> GameData::campaignData;
std::vector<PLANEDATA> GameData::planeData;
std::optional<GAMESAVE> GameData::gameSave;
std::optional<GAMESAVE> GameData::oldSave;
std::vector<SCENEUNLOCK> GameData::sceneUnlock;
std::vector<GOLDREWARD> GameData::goldReward;
int32_t GameData::maxFuel = 0;
int64_t GameData::fuelTicks = 0;
bool GameData::saveLoaded = false;

namespace {

constexpr int kCampaigns = 3;
constexpr int kPlanes = 14;

}  // namespace

void GameData::InitAndLoad() {
  // A present save marks the work as done, so later calls keep the progress in memory. Init must
  // come before LoadGame because OldToNew copies nothing unless a gameSave exists to receive it.
  if (gameSave) return;
  Init();
  LoadGame();
}

void GameData::Init() {
  saveLoaded = false;
  maxFuel = 20;
  fuelTicks = 3'000'000'000;  // five minutes

  GAMESAVE save;
  save.funds = 20000;
  save.diamonds = 10;
  save.fuel = 20;
  save.fuelTime = UtcNowTicks() + fuelTicks;
  save.isAds = true;

  campaignData.assign(kCampaigns, {});
  for (size_t c = 0; c < campaignData.size(); ++c) campaignData[c].missionData.resize(SaveLayout::MissionsOf(c));

  save.campaignSave.resize(kCurrentLayout.campaigns);
  for (size_t c = 0; c < save.campaignSave.size(); ++c)
    save.campaignSave[c].missionState.assign(SaveLayout::MissionsOf(c), -1);

  planeData.assign(kPlanes, {});
  for (PLANEDATA& plane : planeData) {
    // PlaneData overwrites these zeros, but it leaves plus alone, so 0.04 is the final value.
    plane.spec.assign(4, 0.0f);
    plane.plus.assign(4, 0.04f);
    plane.upgradeData.resize(5);
  }

  save.planeSave.resize(kCurrentLayout.planes);
  for (PLANESAVE& plane : save.planeSave) {
    plane.upgradeState.assign(SaveLayout::kSpecValues, 0);
    plane.upgradeStage.assign(SaveLayout::kSpecValues, 0);
    plane.upgradeTime.assign(SaveLayout::kSpecValues, 0);
  }

  save.sceneUnlock.assign(kCurrentLayout.theatres, 0);
  save.sceneUnlock[0] = 1;
  gameSave = std::move(save);

  CampaignData();
  PlaneData();

  for (int c = 0; c < kCampaigns; ++c) gameSave->campaignSave[c].missionState[0] = 0;

  sceneUnlock = {{0, -1}, {1, 5}, {2, 5}, {1, 13}, {2, 13}};
  goldReward.assign(15, {});
  // Training pays after 2, 4, 6, 8 and 10 missions, the others after 4, 8, 12, 16 and 20; f = 1 in
  // campaign 1 gives missionID 7, 40 percent and 20 diamonds.
  for (int f = 0; f < 5; ++f) {
    goldReward[f] = {0, 1 + 2 * f, 20 + 20 * f, 5};
    goldReward[f + 5] = {1, 3 + 4 * f, 20 + 20 * f, 10 + 10 * f};
    goldReward[f + 10] = {2, 3 + 4 * f, 20 + 20 * f, 10 + 10 * f};
  }
  goldReward[4].gold = 10;
}

}  // namespace ail
