// The menu played through its buttons, headless, with fingers on the shipped scene: buy an
// aircraft, wait out its delivery on the moved clock, upgrade it, then start a training mission.
#include <gtest/gtest.h>

#include "HangarScene.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"

namespace ail::test {
namespace {

using HangarThroughButtons = HangarScene;

TEST_F(HangarThroughButtons, BuyWaitUpgradeAndFly) {
  Start([](GAMESAVE& s, SettingsStore&) { s.funds = 30000; });
  Tap("Home/Row/Hangar");
  ASSERT_EQ(menu().menuID, menu_page::kHangar);
  ASSERT_EQ(menu().planeID, 0);
  Tap("Hangar/Aircraft/Buy/Buy");
  ASSERT_EQ(DialogSet(), menu_dialog::kBuy);
  Tap("Dialog/Box/DialBuy/Buy");
  EXPECT_EQ(DialogSet(), 0);
  EXPECT_EQ(save().funds, 10000);
  EXPECT_EQ(plane(0).state, 2);

  now += 3 * kTicksPerMinute + kTicksPerSecond;
  Pass();
  ASSERT_EQ(plane(0).state, 1);
  Tap("Hangar/Aircraft/Visit/Upgrade");
  ASSERT_EQ(menu().menuID, 42);
  Tap("Hangar/Upgrade/Row0/Buy");
  EXPECT_EQ(save().funds, 8000);
  EXPECT_EQ(plane(0).upgradeState[0], 2);
  now += kTicksPerMinute + kTicksPerSecond;
  Pass();
  EXPECT_EQ(plane(0).upgradeStage[0], 1);

  Tap("Top/Back");  // to the hangar
  Tap("Top/Back");  // home
  ASSERT_EQ(menu().menuID, menu_page::kHome);
  Tap("Home/Modes/Campaigns");
  Tap("Campaigns/Card0");
  ASSERT_EQ(menu().menuID, menu_page::kMissions);
  Tap("Missions/Bottom/Open/Go");
  ASSERT_EQ(menu().menuID, menu_page::kMissionHangar);
  EXPECT_EQ(menu().planeID, 4);  // the training campaign's aircraft
  Tap("Hangar/Aircraft/Training/Go");
  Frames(400);  // the fade-out and loading screen
  EXPECT_EQ(device().settings.GetInt("GameMode", -1), 0);
  EXPECT_EQ(device().settings.GetInt("PlaneID", -1), 4);
  EXPECT_EQ(device().settings.GetInt("MissionID0", -1), 0);
  EXPECT_NE(session->engine().FindObjectOfType<GameControl>(), nullptr);  // the mission scene runs
}

}  // namespace
}  // namespace ail::test
