// The campaign, mission and theatre pages in the shipped menu scene: the mission chosen on
// opening, paging, the early unlock, and opening theatres for watched adverts.
#include <gtest/gtest.h>

#include "HangarScene.h"
#include "data/GameMode.h"
#include "menu/MenuMission.h"

namespace ail::test {
namespace {

using Theatres = HangarScene;

// The stored choice is held to the missions that are open. With 4 done, missions 0 to 4 are open
// and a stored 7 becomes 4; with all 20 done, 7 stands, 99 falls to 19 and -3 rises to 0.
TEST_F(Theatres, OpeningACampaignChoosesItsLastOpenMission) {
  struct Case {
    int completed;  // missions 0 .. completed-1 of campaign 1 done, the next one open
    int stored;     // the mission chosen last ("MissionID1")
    int chosen;
  };
  for (const Case c : {Case{0, 7, 0}, Case{4, 7, 4}, Case{20, 7, 7}, Case{20, 99, 19}, Case{20, -3, 0}}) {
    SCOPED_TRACE(testing::Message() << c.completed << " done, " << c.stored << " stored");
    Start([&](GAMESAVE& s, SettingsStore& settings) {
      auto& states = s.campaignSave[1].missionState;
      // 1 marks a completed mission, 0 an open one and -1 a locked one. With 20 completed, no
      // mission is left at 0.
      for (int i = 0; i < 20; ++i) states[static_cast<size_t>(i)] = i < c.completed ? 1 : i == c.completed ? 0 : -1;
      settings.SetInt("MissionID1", c.stored);
    });
    menu().ButtonCampaigns();
    menu().ButtonCampaign(1);
    EXPECT_EQ(menu().missionID[1], c.chosen);
    EXPECT_EQ(menu().dotsMission.size(), 20u);
  }
}

TEST_F(Theatres, TheFirstFlightHintsShowOnTheTrainingUntilAMissionStarts) {
  struct Case {
    int campaign;
    int64_t starts;
    bool hints;
  };
  // Both conditions are needed: the second case fails on the campaign, the third on a mission
  // already started.
  for (const Case c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "campaign " << c.campaign << ", " << c.starts << " starts");
    Start([&](GAMESAVE& s, SettingsStore&) { s.missionStarts = c.starts; });
    menu().ButtonCampaign(c.campaign);
    ASSERT_EQ(menu().tutorialHints.size(), 4u);
    EXPECT_EQ(Shown(menu().tutorialHints[2]), c.hints);
    EXPECT_EQ(Shown(menu().tutorialHints[3]), c.hints);
  }
}

TEST_F(Theatres, UnlockingAMissionEarlyCostsItsDiamonds) {
  // The two amounts lie on either side of the price of 30: one pays exactly and ends at 0, the
  // other is a single diamond short.
  for (const int64_t diamonds : {30, 29}) {
    SCOPED_TRACE(diamonds);
    Start([&](GAMESAVE& s, SettingsStore&) { s.diamonds = diamonds; });
    menu().ButtonCampaign(1);
    for (int k = 0; k < 15; ++k) menu().ButtonMissionR();
    Frames(60);  // the card pages along
    ASSERT_EQ(menu().missionID[1], 15);
    EXPECT_TRUE(Shown(menu().groupMissionLocked));
    EXPECT_EQ(menu().textUnlockPrice->text, "30");
    menu().ButtonUnlockMission();
    Frames(1);
    const bool paid = diamonds >= 30;
    // Paying turns the mission from locked (-1) to open (0), not to completed. With 29 nothing is
    // deducted, the mission stays locked and the diamonds dialog comes up instead.
    EXPECT_EQ(save().campaignSave[1].missionState[15], paid ? 0 : -1);
    EXPECT_EQ(save().diamonds, paid ? 0 : diamonds);
    EXPECT_EQ(Shown(menu().groupMissionOpen), paid);
    EXPECT_EQ(DialogSet(), paid ? 0 : menu_dialog::kDiamonds);
  }
}

TEST_F(Theatres, ASwipePagesTheMissionCardBothWays) {
  Start([](GAMESAVE& s, SettingsStore& settings) { settings.SetInt("MissionID0", 3); });
  menu().ButtonCampaign(0);
  // Sets the choice by hand, whatever ButtonCampaign made of the stored value, then brings the
  // page and the card into line with it. The slide below has to start from 3 for its direction to
  // be known.
  menu().missionID[0] = 3;
  menu().UpdateMission();
  menu().menuMission->InitMission();
  menu().ButtonMissionR();
  Frames(1);
  EXPECT_EQ(menu().menuMission->dir, 1);  // from 3 to 4 the cards slide to the left
  // Long enough for the slide to end: dir falls back to 0 and lastMissionID takes the mission now
  // shown.
  Frames(90);
  EXPECT_EQ(menu().menuMission->dir, 0);
  EXPECT_EQ(menu().menuMission->lastMissionID, 4);
  // Two presses before the next frame ask for mission 2 while the card still shows 4, so the slide
  // runs the other way.
  menu().ButtonMissionL();
  menu().ButtonMissionL();
  Frames(1);
  EXPECT_EQ(menu().menuMission->dir, -1);
}

TEST_F(Theatres, AdvertsOpenTheatresOneToFourInOrder) {
  Start();
  menu().ButtonSurvival(game_mode::kSurvival);
  EXPECT_EQ(menu().menuID, menu_page::kSurvival);
  EXPECT_TRUE(Shown(menu().panelSceneOpen));  // theatre 0 is open from the start
  // One advert more than there are theatres to open this way. After the third, theatres 1 to 3 are
  // open; after the fifth, theatre 5 is still locked, because the count stops at 4.
  for (int k = 1; k <= 5; ++k) {
    menu().unlocklevel();
    Frames(2);
    for (int t = 1; t <= 5; ++t)
      EXPECT_EQ(save().sceneUnlock[static_cast<size_t>(t)], t <= std::min(k, 4) ? 1 : 0) << "after " << k << ", theatre " << t;
    EXPECT_EQ(menu().menuID, menu_page::kSurvival);  // the carousel opens again
  }
}

TEST_F(Theatres, TheSkyChosenOnTheCarouselGoesToTheMission) {
  Start();
  menu().ButtonSurvival(game_mode::kFreeFlight);
  ASSERT_GE(menu().toggleSky.size(), 2u);
  // The page is not told of the change directly: skyID follows from the toggle being switched on.
  menu().toggleSky[1]->SetIsOn(true);
  EXPECT_EQ(menu().skyID, 1);
  menu().ButtonTheatre();
  EXPECT_EQ(menu().menuID, menu_page::kFreeFlightHangar);
}

}  // namespace
}  // namespace ail::test
