// A survival run on the test field from start to end: the player's aircraft, flown by the chase
// behaviour and unkillable for the test, shoots the waves down; then it is shot down, and the run's
// waves, kills and reward reach the save.
#include <gtest/gtest.h>

#include <cmath>

#include "SurvivalField.h"
#include "data/GameData.h"
#include "mission/GameState.h"
#include "platform/device/TempDir.h"

namespace ail::test {
namespace {

constexpr int kFighter = 2;
constexpr int kWavesToClear = 5;
constexpr int kFrameLimit = 30 * 60 * 8;  // 8 minutes of game time

TEST(SurvivalRun, TheHuntersWavesKillsAndRewardReachTheSaveWhenItIsShotDown) {
  TempDir dir;
  survival_field::SurvivalField field(dir.path(), kFighter);
  ASSERT_TRUE(field.Start());
  GameControl& gc = *field.control;
  const int64_t funds = GameData::gameSave->funds;

  int frames = 0;
  while (gc.wave < kWavesToClear && frames < kFrameLimit) field.Frame(), ++frames;
  ASSERT_GE(gc.wave, kWavesToClear) << "after " << frames << " frames, kills " << gc.planeKills;
  EXPECT_EQ(gc.gameState, game_state::kPlaying);
  EXPECT_GT(gc.planeKills, 0);
  EXPECT_LE(gc.planeKills, kWavesToClear + 1) << "waves 1 to 5 hold one aircraft each";

  field.Release();
  Airplane* plane = field.player();
  plane->Hit(plane->blood + 1, nullptr);
  for (int k = 0; k < 30 && gc.gameState != game_state::kFailed; ++k) field.Frame();
  ASSERT_EQ(gc.gameState, game_state::kFailed);

  const GAMESAVE& save = *GameData::gameSave;
  const int kills = gc.planeKills;
  EXPECT_EQ(save.maxSurvivalWaves, gc.wave);
  EXPECT_EQ(save.totalSurvivalWaves, gc.wave);
  EXPECT_EQ(save.maxSurvivalKills, kills);
  EXPECT_EQ(save.totalSurvivalKills, kills);
  const auto reward = static_cast<int64_t>(std::pow(static_cast<double>(kills), 1.3)) * 400;
  EXPECT_EQ(save.funds - funds, reward);
  EXPECT_EQ(save.totalDeath, 1);
}

}  // namespace
}  // namespace ail::test
