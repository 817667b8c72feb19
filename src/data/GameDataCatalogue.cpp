// The game's economy and progression tables: aircraft prices, delivery and upgrade times, base
// specification values, and every campaign mission's reward, fuel cost and power value.
#include <initializer_list>

#include "data/GameData.h"
#include "platform/device/Clock.h"

namespace ail {
namespace {

// One aircraft's tuning factors; PlaneData multiplies price and time into the actual costs and
// waits, so changing one factor moves the purchase and the upgrades together.
struct PlaneRow {
  int64_t price;  // P: price factor
  int64_t time;   // T: time factor, minutes
  float spec[4];  // engine power, agility, durability, gun strength
};

// The row index is the aircraft number, which the mission rows below and the save's planeSave also
// use. Reordering rows would hand players different aircraft, so new ones belong at the end. The
// table needs at least as many rows as Init gives planeData, since PlaneData indexes it without a
// check.
constexpr PlaneRow kPlanes[] = {
    {2, 1, {0.16f, 0.18f, 0.16f, 0.14f}},     {2, 1, {0.16f, 0.20f, 0.14f, 0.14f}},
    {5, 10, {0.20f, 0.24f, 0.28f, 0.24f}},    {5, 10, {0.24f, 0.34f, 0.18f, 0.20f}},
    {12, 60, {0.32f, 0.26f, 0.38f, 0.32f}},   {12, 60, {0.36f, 0.32f, 0.28f, 0.32f}},
    {30, 240, {0.40f, 0.45f, 0.35f, 0.40f}},  {30, 240, {0.45f, 0.35f, 0.40f, 0.40f}},
    {80, 480, {0.56f, 0.40f, 0.48f, 0.48f}},  {80, 480, {0.48f, 0.58f, 0.42f, 0.44f}},
    {10, 40, {0.05f, 0.05f, 0.85f, 0.85f}},   {10, 40, {0.05f, 0.05f, 0.85f, 0.85f}},
    {8, 20, {0.05f, 0.05f, 0.70f, 0.0f}},     {30, 240, {0.40f, 0.40f, 0.40f, 0.40f}},
};

// One mission's tuning values. The planes list only refers to its numbers, which live as long as
// the static table below; CampaignData copies them into a vector that the catalogue owns.
struct MissionRow {
  std::initializer_list<int32_t> planes;
  int64_t rewardFund;
  float bonusMul;
  int32_t fuel;
  float PV;
};

// Campaign 0 (training, aircraft 4 only), then campaigns 1 and 2.
const MissionRow kMissions[3][20] = {
    {
        {{4}, 1000, 0.0f, 2, 32},  {{4}, 1500, 0.0f, 2, 32},  {{4}, 1500, 0.0f, 3, 32},
        {{4}, 2000, 0.25f, 3, 32}, {{4}, 2000, 0.25f, 3, 32}, {{4}, 2000, 0.25f, 3, 32},
        {{4}, 2000, 0.0f, 4, 32},  {{4}, 2500, 0.0f, 4, 32},  {{4}, 2500, 0.25f, 4, 32},
        {{4}, 3000, 0.5f, 4, 32},
    },
    {
        {{0, 2}, 10000, 0.25f, 3, 16},         {{0, 2}, 10000, 0.25f, 3, 18},
        {{0, 2}, 20000, 0.25f, 3, 20},         {{0, 2}, 20000, 0.25f, 3, 22},
        {{2, 4, 13}, 30000, 0.0f, 3, 24},      {{2, 4, 13}, 30000, 0.25f, 4, 26},
        {{2, 4, 13}, 40000, 0.25f, 4, 28},     {{2, 4, 13}, 40000, 0.25f, 4, 30},
        {{4, 13, 6}, 50000, 0.5f, 4, 32},      {{4, 13, 6}, 50000, 0.25f, 4, 34},
        {{4, 13, 6}, 60000, 0.25f, 5, 36},     {{12}, 60000, 0.0f, 5, 20},
        {{4, 13, 6}, 70000, 0.5f, 5, 40},      {{10}, 70000, 0.5f, 5, 45},
        {{4, 13, 6}, 80000, 0.2f, 5, 44},      {{4, 13, 6, 8}, 80000, 0.5f, 6, 46},
        {{4, 13, 6, 8}, 90000, 0.5f, 6, 48},   {{13, 6, 8}, 90000, 0.5f, 6, 50},
        {{13, 6, 8}, 100000, 0.5f, 6, 52},     {{13, 6, 8}, 100000, 0.5f, 6, 54},
    },
    {
        {{1, 3}, 10000, 0.25f, 3, 16},         {{1, 3}, 10000, 0.25f, 3, 18},
        {{1, 3}, 20000, 0.25f, 3, 20},         {{1, 3}, 20000, 0.25f, 3, 22},
        {{1, 3, 5}, 30000, 0.0f, 3, 24},       {{11}, 30000, 0.5f, 4, 45},
        {{3, 5}, 40000, 0.25f, 4, 28},         {{3, 5}, 40000, 0.5f, 4, 30},
        {{3, 5}, 50000, 0.25f, 4, 32},         {{3, 5, 7}, 50000, 0.25f, 4, 34},
        {{11}, 60000, 0.0f, 5, 45},            {{3, 5, 7}, 60000, 0.25f, 5, 38},
        {{3, 5, 7}, 70000, 0.5f, 5, 40},       {{3, 5, 7}, 70000, 0.5f, 5, 42},
        {{3, 5, 7}, 80000, 0.25f, 5, 44},      {{5, 7, 9}, 80000, 0.5f, 6, 46},
        {{5, 7, 9}, 90000, 0.5f, 6, 48},       {{7, 9}, 90000, 0.5f, 6, 50},
        {{7, 9}, 100000, 0.5f, 6, 52},         {{7, 9}, 100000, 0.5f, 6, 54},
    },
};

}  // namespace

// Copies the table into the entries Init has already sized, taking both loop bounds from those
// sizes. Campaign 0 fills only 10 of its 20 columns; the rest are zero rows with no aircraft, so a
// longer training campaign needs its rows written here as well.
void GameData::CampaignData() {
  for (size_t c = 0; c < campaignData.size(); ++c) {
    for (size_t m = 0; m < campaignData[c].missionData.size(); ++m) {
      const MissionRow& row = kMissions[c][m];
      MISSIONDATA& mission = campaignData[c].missionData[m];
      mission.hangerPlanes.assign(row.planes.begin(), row.planes.end());
      mission.rewardFund = row.rewardFund;
      mission.bonusMul = row.bonusMul;
      mission.fuel = row.fuel;
      mission.PV = row.PV;
    }
  }
  // The unlock price follows from the fuel cost set above: a mission costing 2 fuel unlocks for
  // 10, one costing 6 for 30.
  for (CAMPAIGNDATA& campaign : campaignData)
    for (MISSIONDATA& mission : campaign.missionData) mission.unlockGold = 5 * mission.fuel;
}

// Derives prices and waits from the two factors. Aircraft 2 (price 5, time 10) costs 5 * 10000 =
// 50000 funds and takes 3 * 10 = 30 minutes to deliver.
void GameData::PlaneData() {
  for (size_t i = 0; i < planeData.size(); ++i) {
    const PlaneRow& row = kPlanes[i];
    PLANEDATA& plane = planeData[i];
    plane.priceFund = row.price * 10000;
    plane.priceDiamond = 0;
    plane.time = 3 * row.time * kTicksPerMinute;
    plane.spec.assign(std::begin(row.spec), std::end(row.spec));
    // Cost and wait both grow with the stage: aircraft 2 pays 5000, 10000 and 15000 funds and
    // waits 10, 20 and 30 minutes.
    for (int64_t s = 0; s < 3; ++s)  // stages 1 to 3: funds, on a timer
      plane.upgradeData[s] = {1000 * (s + 1) * row.price, 0, (s + 1) * row.time * kTicksPerMinute};
    // The stage number keeps counting from the funds stages, so aircraft 2 pays 4 * 5 = 20 and
    // then 5 * 5 = 25 diamonds.
    for (int64_t s = 3; s < 5; ++s)  // stages 4 and 5: diamonds, at once
      plane.upgradeData[s] = {0, (s + 1) * row.price, 0};
  }
}

}  // namespace ail
