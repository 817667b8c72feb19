// The menu played through its buttons, headless, with fingers on the shipped scene: buy an
// aircraft, wait out its delivery on the moved clock, upgrade it, start a training mission, fly it
// to its end under the autopilot, finish, and find its reward and the next mission at home.
#include <gtest/gtest.h>

#include "HangarScene.h"
#include "app/autopilot/Autopilot.h"
#include "data/SettingsKeys.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"

namespace ail::test {
namespace {

using HangarThroughButtons = HangarScene;

TEST_F(HangarThroughButtons, BuyWaitUpgradeFlyAndComeBack) {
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
  const GameControl* flight = session->engine().FindObjectOfType<GameControl>();
  ASSERT_NE(flight, nullptr) << "the mission scene runs";

  // The first training flight, flown as a player would, to its result screen.
  const int64_t funds = save().funds;
  app::Autopilot autopilot;
  session->hands = [&](InputState& in) { autopilot.Feed(session->engine(), in); };
  for (int k = 0; k < 30 * 400 && !game_state::IsOver(flight->gameState); ++k) Frames(1);
  session->hands = nullptr;
  ASSERT_EQ(flight->gameState, game_state::kComplete);
  Frames(100);  // the result panel comes up
  TapIn("End", "Result/Panel/Finish");
  bool stamped = false;  // the completion stamp of the reward sequence, once the menu is back
  for (int k = 0; k < 300 && !stamped; ++k) {
    Frames(1);
    stamped = MenuControl::Instance.get() && Shown(menu().imageCompleted);
  }
  ASSERT_TRUE(MenuControl::Instance.get()) << "back in the menu";
  EXPECT_TRUE(stamped);
  EXPECT_EQ(menu().menuID, menu_page::kMissions) << "the campaign's page";
  EXPECT_GT(save().funds, funds) << "the flight was paid";
  EXPECT_EQ(save().campaignSave[0].missionState[0], 1);
  EXPECT_EQ(save().campaignSave[0].missionState[1], 0) << "the next mission is open";
  Frames(120);
  EXPECT_EQ(menu().missionID[0], 1) << "the sequence turns to the next mission";
}

}  // namespace
}  // namespace ail::test
