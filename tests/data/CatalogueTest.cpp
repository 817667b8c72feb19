// The catalogue Init builds, row by row against the game's published economy tables.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameData.h"
#include "platform/device/Clock.h"

namespace ail {
namespace {

// Rebuilds the catalogue before each test under a fixed clock and puts the real clock back
// afterwards, so results do not depend on when the tests run.
class Catalogue : public ::testing::Test {
 protected:
  // In ticks, the unit kTicksPerMinute converts to. Being static constexpr, it can be read by the
  // captureless lambda in SetUp.
  static constexpr int64_t kNow = 638400000000000000;
  void SetUp() override {
    // The clock must be fixed before Init runs: FreshSave expects fuelTime to be exactly kNow plus
    // five minutes, which a moving clock would not give.
    SetClockForTests([] { return kNow; });
    GameData::Init();
  }
  void TearDown() override { ResetClock(); }
};

// Expected values for one aircraft. deliveryMinutes is scaled to ticks when compared, and
// powerValue is 25 times the sum of the four spec values: for the first row 25 x (0.16 + 0.18 +
// 0.16 + 0.14) = 25 x 0.64 = 16.
struct PlaneRow {
  int64_t priceFund;
  int64_t deliveryMinutes;
  std::vector<float> spec;
  int powerValue;
};

// A row's position is the aircraft's index in planeData, so rows must stay in catalogue order, and
// a new aircraft needs its row at the matching place.
const PlaneRow kPlanes[] = {
    {20000, 3, {0.16f, 0.18f, 0.16f, 0.14f}, 16},    {20000, 3, {0.16f, 0.20f, 0.14f, 0.14f}, 16},
    {50000, 30, {0.20f, 0.24f, 0.28f, 0.24f}, 24},   {50000, 30, {0.24f, 0.34f, 0.18f, 0.20f}, 24},
    {120000, 180, {0.32f, 0.26f, 0.38f, 0.32f}, 32}, {120000, 180, {0.36f, 0.32f, 0.28f, 0.32f}, 32},
    {300000, 720, {0.40f, 0.45f, 0.35f, 0.40f}, 40}, {300000, 720, {0.45f, 0.35f, 0.40f, 0.40f}, 40},
    {800000, 1440, {0.56f, 0.40f, 0.48f, 0.48f}, 48}, {800000, 1440, {0.48f, 0.58f, 0.42f, 0.44f}, 48},
    {100000, 120, {0.05f, 0.05f, 0.85f, 0.85f}, 45}, {100000, 120, {0.05f, 0.05f, 0.85f, 0.85f}, 45},
    {80000, 60, {0.05f, 0.05f, 0.70f, 0.0f}, 20},    {300000, 720, {0.40f, 0.40f, 0.40f, 0.40f}, 40},
};

TEST_F(Catalogue, AircraftRows) {
  // Fatal, because the loop below uses the table's length to index planeData.
  ASSERT_EQ(GameData::planeData.size(), std::size(kPlanes));
  for (size_t i = 0; i < std::size(kPlanes); ++i) {
    SCOPED_TRACE("aircraft " + std::to_string(i));
    const PLANEDATA& plane = GameData::planeData[i];
    const PlaneRow& row = kPlanes[i];
    EXPECT_EQ(plane.priceFund, row.priceFund);
    EXPECT_EQ(plane.priceDiamond, 0);
    EXPECT_EQ(plane.time, row.deliveryMinutes * kTicksPerMinute);
    // Exact float equality: the catalogue has to hold the very floats written in the table. Only
    // the sum below, which collects rounding errors, gets a tolerance.
    EXPECT_EQ(plane.spec, row.spec);
    EXPECT_EQ(plane.plus, std::vector<float>(4, 0.04f));
    float sum = plane.spec[0] + plane.spec[1] + plane.spec[2] + plane.spec[3];
    EXPECT_NEAR(25 * sum, row.powerValue, 1e-4);
    // Stages 1 to 3 cost 1000, 2000, 3000 x P funds and take T, 2T, 3T minutes; stages 4 and 5
    // cost 4 and 5 x P diamonds and finish at once (P = price / 10000, T = delivery / 3).
    const int64_t p = row.priceFund / 10000, t = row.deliveryMinutes / 3;
    ASSERT_EQ(plane.upgradeData.size(), 5u);
    // s counts from 0, so this checks stage s + 1. Aircraft 0 costs 20000 and takes 3 minutes,
    // giving P = 2 and T = 1: stage 2 costs 1000 x 2 x 2 = 4000 funds and takes 2 minutes, and
    // stage 5 costs 5 x 2 = 10 diamonds. Prices in the table are multiples of 10000 and deliveries
    // multiples of 3, so the divisions lose nothing.
    for (int64_t s = 0; s < 5; ++s) {
      const UPGRADEDATA& stage = plane.upgradeData[s];
      EXPECT_EQ(stage.priceFund, s < 3 ? 1000 * (s + 1) * p : 0) << "stage " << s + 1;
      EXPECT_EQ(stage.priceDiamond, s < 3 ? 0 : (s + 1) * p) << "stage " << s + 1;
      EXPECT_EQ(stage.time, s < 3 ? (s + 1) * t * kTicksPerMinute : 0) << "stage " << s + 1;
    }
  }
}

// Gives results as literal numbers, so an error in the formula of AircraftRows cannot hide behind
// the same error in Init. Aircraft 8 costs 800000 and takes 1440 minutes, so P = 80 and T = 480:
// its first stage is 80000 funds and 480 minutes, its fourth 4 x 80 = 320 diamonds.
TEST_F(Catalogue, UpgradeExamples) {
  auto stages = [](int plane) {
    std::vector<std::vector<int64_t>> out;
    // Each stage becomes {funds, diamonds, minutes}. The division drops any part of a minute,
    // which the tick comparison in AircraftRows would still catch.
    for (const UPGRADEDATA& s : GameData::planeData[plane].upgradeData)
      out.push_back({s.priceFund, s.priceDiamond, s.time / kTicksPerMinute});
    return out;
  };
  using Rows = std::vector<std::vector<int64_t>>;
  EXPECT_EQ(stages(0), (Rows{{2000, 0, 1}, {4000, 0, 2}, {6000, 0, 3}, {0, 8, 0}, {0, 10, 0}}));
  EXPECT_EQ(stages(8), (Rows{{80000, 0, 480}, {160000, 0, 960}, {240000, 0, 1440}, {0, 320, 0}, {0, 400, 0}}));
  // Index 3 is stage 4: 300000 / 10000 = 30, and 4 x 30 = 120 diamonds.
  EXPECT_EQ(stages(13)[3], (std::vector<int64_t>{0, 120, 0}));
}

// campaign and mission are zero-based indices into campaignData and its missionData, so rows are
// looked up by number and their order in the table does not matter.
struct MissionRow {
  int campaign, mission;
  std::vector<int32_t> planes;
  int64_t rewardFund;
  float bonusMul;
  int32_t fuel, unlockGold;
  float PV;
};

const MissionRow kMissions[] = {
    {0, 0, {4}, 1000, 0, 2, 10, 32},           {0, 1, {4}, 1500, 0, 2, 10, 32},
    {0, 2, {4}, 1500, 0, 3, 15, 32},           {0, 3, {4}, 2000, 0.25f, 3, 15, 32},
    {0, 4, {4}, 2000, 0.25f, 3, 15, 32},       {0, 5, {4}, 2000, 0.25f, 3, 15, 32},
    {0, 6, {4}, 2000, 0, 4, 20, 32},           {0, 7, {4}, 2500, 0, 4, 20, 32},
    {0, 8, {4}, 2500, 0.25f, 4, 20, 32},       {0, 9, {4}, 3000, 0.5f, 4, 20, 32},
    {1, 0, {0, 2}, 10000, 0.25f, 3, 15, 16},   {1, 1, {0, 2}, 10000, 0.25f, 3, 15, 18},
    {1, 2, {0, 2}, 20000, 0.25f, 3, 15, 20},   {1, 3, {0, 2}, 20000, 0.25f, 3, 15, 22},
    {1, 4, {2, 4, 13}, 30000, 0, 3, 15, 24},   {1, 5, {2, 4, 13}, 30000, 0.25f, 4, 20, 26},
    {1, 6, {2, 4, 13}, 40000, 0.25f, 4, 20, 28}, {1, 7, {2, 4, 13}, 40000, 0.25f, 4, 20, 30},
    {1, 8, {4, 13, 6}, 50000, 0.5f, 4, 20, 32}, {1, 9, {4, 13, 6}, 50000, 0.25f, 4, 20, 34},
    {1, 10, {4, 13, 6}, 60000, 0.25f, 5, 25, 36}, {1, 11, {12}, 60000, 0, 5, 25, 20},
    {1, 12, {4, 13, 6}, 70000, 0.5f, 5, 25, 40}, {1, 13, {10}, 70000, 0.5f, 5, 25, 45},
    {1, 14, {4, 13, 6}, 80000, 0.2f, 5, 25, 44}, {1, 15, {4, 13, 6, 8}, 80000, 0.5f, 6, 30, 46},
    {1, 16, {4, 13, 6, 8}, 90000, 0.5f, 6, 30, 48}, {1, 17, {13, 6, 8}, 90000, 0.5f, 6, 30, 50},
    {1, 18, {13, 6, 8}, 100000, 0.5f, 6, 30, 52}, {1, 19, {13, 6, 8}, 100000, 0.5f, 6, 30, 54},
    {2, 0, {1, 3}, 10000, 0.25f, 3, 15, 16},   {2, 1, {1, 3}, 10000, 0.25f, 3, 15, 18},
    {2, 2, {1, 3}, 20000, 0.25f, 3, 15, 20},   {2, 3, {1, 3}, 20000, 0.25f, 3, 15, 22},
    {2, 4, {1, 3, 5}, 30000, 0, 3, 15, 24},    {2, 5, {11}, 30000, 0.5f, 4, 20, 45},
    {2, 6, {3, 5}, 40000, 0.25f, 4, 20, 28},   {2, 7, {3, 5}, 40000, 0.5f, 4, 20, 30},
    {2, 8, {3, 5}, 50000, 0.25f, 4, 20, 32},   {2, 9, {3, 5, 7}, 50000, 0.25f, 4, 20, 34},
    {2, 10, {11}, 60000, 0, 5, 25, 45},        {2, 11, {3, 5, 7}, 60000, 0.25f, 5, 25, 38},
    {2, 12, {3, 5, 7}, 70000, 0.5f, 5, 25, 40}, {2, 13, {3, 5, 7}, 70000, 0.5f, 5, 25, 42},
    {2, 14, {3, 5, 7}, 80000, 0.25f, 5, 25, 44}, {2, 15, {5, 7, 9}, 80000, 0.5f, 6, 30, 46},
    {2, 16, {5, 7, 9}, 90000, 0.5f, 6, 30, 48}, {2, 17, {7, 9}, 90000, 0.5f, 6, 30, 50},
    {2, 18, {7, 9}, 100000, 0.5f, 6, 30, 52},  {2, 19, {7, 9}, 100000, 0.5f, 6, 30, 54},
};

TEST_F(Catalogue, MissionRows) {
  ASSERT_EQ(GameData::campaignData.size(), 3u);
  EXPECT_EQ(GameData::campaignData[0].missionData.size(), 10u);
  EXPECT_EQ(GameData::campaignData[1].missionData.size(), 20u);
  EXPECT_EQ(GameData::campaignData[2].missionData.size(), 20u);
  // 10 + 20 + 20 missions make 50, so with one row for each mission none goes unchecked.
  ASSERT_EQ(std::size(kMissions), 50u);
  for (const MissionRow& row : kMissions) {
    SCOPED_TRACE("campaign " + std::to_string(row.campaign) + " mission " + std::to_string(row.mission));
    const MISSIONDATA& m = GameData::campaignData[row.campaign].missionData[row.mission];
    EXPECT_EQ(m.hangerPlanes, row.planes);
    EXPECT_EQ(m.rewardFund, row.rewardFund);
    EXPECT_EQ(m.bonusMul, row.bonusMul);
    EXPECT_EQ(m.fuel, row.fuel);
    EXPECT_EQ(m.unlockGold, row.unlockGold);
    EXPECT_EQ(m.PV, row.PV);
    EXPECT_EQ(m.sec_weapon, 0);
    EXPECT_TRUE(m.descript.empty());
  }
}

// Both lists are compared as whole sequences, so their order and length count as much as their
// values.
TEST_F(Catalogue, TheatreAndRewardRules) {
  std::vector<std::pair<int, int>> unlock;
  for (const SCENEUNLOCK& r : GameData::sceneUnlock) unlock.push_back({r.gameMode, r.missionID});
  EXPECT_EQ(unlock, (std::vector<std::pair<int, int>>{{0, -1}, {1, 5}, {2, 5}, {1, 13}, {2, 13}}));

  std::vector<std::vector<int>> rewards;
  for (const GOLDREWARD& r : GameData::goldReward) rewards.push_back({r.gameMode, r.missionID, r.percent, r.gold});
  // percent follows from missionID, which counts from 0: mission 3 of a 20-mission campaign is the
  // fourth, 4 / 20 = 20 percent, and mission 1 of the 10-mission campaign is the second, 2 / 10 =
  // 20 percent.
  EXPECT_EQ(rewards, (std::vector<std::vector<int>>{
                         {0, 1, 20, 5}, {0, 3, 40, 5}, {0, 5, 60, 5}, {0, 7, 80, 5}, {0, 9, 100, 10},
                         {1, 3, 20, 10}, {1, 7, 40, 20}, {1, 11, 60, 30}, {1, 15, 80, 40}, {1, 19, 100, 50},
                         {2, 3, 20, 10}, {2, 7, 40, 20}, {2, 11, 60, 30}, {2, 15, 80, 40}, {2, 19, 100, 50}}));
  EXPECT_EQ(GameData::maxFuel, 20);
  EXPECT_EQ(GameData::fuelTicks, 5 * kTicksPerMinute);
}

TEST_F(Catalogue, FreshSave) {
  ASSERT_TRUE(GameData::gameSave);
  const GAMESAVE& s = *GameData::gameSave;
  EXPECT_EQ(s.funds, 20000);
  EXPECT_EQ(s.diamonds, 10);
  EXPECT_EQ(s.fuel, 20);
  EXPECT_EQ(s.fuelTime, kNow + 5 * kTicksPerMinute);
  EXPECT_TRUE(s.isAds);
  // The copy has the fields that this test checks separately cleared, so one comparison with a
  // default GAMESAVE covers the rest. A new field that starts at its default needs no line here.
  GAMESAVE zeroCounters = s;  // every counter and statistic starts at zero
  zeroCounters.funds = zeroCounters.diamonds = zeroCounters.fuelTime = 0;
  zeroCounters.fuel = 0;
  zeroCounters.isAds = false;
  zeroCounters.planeSave.clear();
  zeroCounters.campaignSave.clear();
  zeroCounters.sceneUnlock.clear();
  EXPECT_EQ(zeroCounters, GAMESAVE{});

  // The save has room beyond the catalogue: 50 aircraft against 14 rows above, and 10 campaigns
  // against 3.
  ASSERT_EQ(s.planeSave.size(), 50u);
  const PLANESAVE fresh{0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
  for (const PLANESAVE& p : s.planeSave) EXPECT_EQ(p, fresh);
  ASSERT_EQ(s.campaignSave.size(), 10u);
  for (size_t c = 0; c < 10; ++c) {
    // -1 marks a locked mission. Only mission 0 of the three catalogue campaigns starts at 0. The
    // parentheses matter, as braces would make a vector of two elements.
    std::vector<int32_t> states(c == 0 ? 10 : 20, -1);
    if (c < 3) states[0] = 0;
    EXPECT_EQ(s.campaignSave[c].missionState, states) << "campaign " << c;
  }
  std::vector<int32_t> flags(20, 0);
  flags[0] = 1;
  EXPECT_EQ(s.sceneUnlock, flags);
}

}  // namespace
}  // namespace ail
