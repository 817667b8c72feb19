// The hangar in the shipped menu scene: buying, the timed delivery across a restart and a clock
// set back, finishing it for diamonds, and the upgrade stages.
#include <gtest/gtest.h>

#include <functional>

#include "HangarScene.h"
#include "data/GameData.h"
#include "menu/HangarPrices.h"
#include "platform/ui/Text.h"

namespace ail::test {
namespace {

constexpr int64_t kSecond = kTicksPerSecond, kMinute = kTicksPerMinute, kHour = kTicksPerHour;

TEST(FinishCost, GrowsWithTheCubeRootOfTheMinutesLeft) {
  struct Case {
    int64_t left;
    int64_t diamonds;
  };
  const Case cases[] = {{30 * kSecond, 1}, {59 * kSecond, 1}, {kMinute, 2},      {3 * kMinute, 2},  {30 * kMinute, 6},
                        {3 * kHour, 11},   {12 * kHour, 17},  {24 * kHour, 22}, {-kMinute, 1}};
  for (const Case& c : cases) EXPECT_EQ(hangar::FinishCost(c.left), c.diamonds) << c.left / kSecond << " s";
}

using Hangar = HangarScene;

// The hangar visited from the home page, showing aircraft `planeID` (reached by paging, as the
// player does).
void OpenHangarOn(HangarScene& t, int planeID) {
  t.menu().ButtonHanger();
  for (int k = 0; k < 14 && t.menu().planeID != planeID; ++k) t.menu().ButtonRight();
  ASSERT_EQ(t.menu().planeID, planeID);
}

TEST_F(Hangar, BuyingNeedsThePriceOnHand) {
  struct Case {
    int64_t funds;
    bool bought;
  };
  for (const Case c : {Case{20000, true}, Case{19999, false}}) {
    SCOPED_TRACE(c.funds);
    Start([&](GAMESAVE& s, SettingsStore&) { s.funds = c.funds; });
    OpenHangarOn(*this, 0);
    EXPECT_TRUE(Shown(menu().panelBuy));
    menu().ButtonBuyPlane();
    Frames(1);
    EXPECT_EQ(DialogSet(), c.bought ? menu_dialog::kBuy : menu_dialog::kFunds);
    if (c.bought) menu().ButtonDialBuy();
    Frames(1);
    EXPECT_EQ(save().funds, c.bought ? 0 : c.funds);
    EXPECT_EQ(plane(0).state, c.bought ? 2 : 0);
    EXPECT_EQ(Shown(menu().panelDelivery), c.bought);
    EXPECT_EQ(save().totalFundsSpent, c.bought ? 20000 : 0);
  }
}

// Aircraft 0 is delivered 3 minutes after it is bought, whatever happens to the game and the
// clock meanwhile.
TEST_F(Hangar, DeliveryRunsOnTheWallClock) {
  struct Case {
    const char* what;
    int64_t move;  // the clock's change after the purchase
    bool restart;
    int state;         // after the next timer pass
    int64_t finishBD;  // diamonds to finish it then
  };
  const Case cases[] = {
      {"2 minutes later", 2 * kMinute, false, 2, 2},
      {"closed for 3 minutes", 3 * kMinute + kSecond, true, 1, 0},
      {"closed for a day", kTicksPerDay, true, 1, 0},
      {"the clock set back a day", -kTicksPerDay, false, 2, 2},
      {"the clock set back a day, then a restart", -kTicksPerDay, true, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    now = kStart;
    Start();
    OpenHangarOn(*this, 0);
    menu().ButtonBuyPlane();
    menu().ButtonDialBuy();
    Pass();
    now += c.move;
    if (c.restart) {
      Restart();
      menu().ButtonHanger();
    }
    Pass();
    EXPECT_EQ(plane(0).state, c.state);
    if (c.state == 2) {
      EXPECT_EQ(menu().finishBD, c.finishBD);
      // However far back the clock went, the delivery is never further off than its length.
      EXPECT_LE(plane(0).finishTime - now, GameData::planeData[0].time);
    } else {
      EXPECT_EQ(plane(0).finishTime, 0);
      EXPECT_TRUE(Shown(menu().panelUpgrade));  // owned: the upgrade entry of the home page's hangar
    }
  }
}

TEST_F(Hangar, FinishingADeliveryChargesItsPriceOnce) {
  Start([](GAMESAVE& s, SettingsStore&) {
    s.funds = 800000;
    s.diamonds = 22;
  });
  OpenHangarOn(*this, 8);
  menu().ButtonBuyPlane();
  menu().ButtonDialBuy();
  Pass();
  EXPECT_EQ(menu().finishBD, 22);  // a day to wait
  EXPECT_EQ(menu().textFinishPrice->text, "22");
  now += 12 * kHour;
  Pass();
  EXPECT_EQ(menu().finishBD, 17);
  menu().ButtonBuyFin();
  Frames(1);
  EXPECT_EQ(plane(8).state, 1);
  EXPECT_EQ(save().diamonds, 5);
  EXPECT_EQ(save().totalGoldSpent, 17);
  EXPECT_TRUE(Shown(menu().panelUpgrade));
}

TEST_F(Hangar, UpgradeStagesRunForFundsAndCompleteAtOnceForDiamonds) {
  Start([](GAMESAVE& s, SettingsStore&) {
    s.planeSave[0].state = 1;
    s.planeSave[0].upgradeStage[1] = 3;
    s.planeSave[0].upgradeStage[3] = 5;
    s.diamonds = 9;
  });
  OpenHangarOn(*this, 0);
  menu().ButtonUpgrade();
  EXPECT_EQ(menu().menuID, 42);
  // Engine power, stage 1: 2,000 funds and a minute.
  EXPECT_TRUE(Shown(menu().buttonUpgradeBuy[0]));
  menu().ButtonBuyUpgrade(0);
  EXPECT_EQ(save().funds, 18000);
  EXPECT_EQ(plane(0).upgradeState[0], 2);
  EXPECT_TRUE(Shown(menu().buttonUpgradeFin[0]));
  now += kSecond;
  Pass();
  EXPECT_EQ(menu().finishUD, 1);  // 59 seconds left
  // Agility, stage 4: 4 x P = 8 diamonds, at once.
  EXPECT_TRUE(Shown(menu().buttonUpgradeBuyGold[1]));
  EXPECT_EQ(menu().textUPriceGold[1]->text, "8");
  menu().ButtonBuyUpgradeGold(1);
  EXPECT_EQ(plane(0).upgradeStage[1], 4);
  EXPECT_EQ(save().diamonds, 1);
  // Gun strength at stage 5 offers nothing more.
  EXPECT_FALSE(Shown(menu().buttonUpgradeBuy[3]));
  EXPECT_FALSE(Shown(menu().buttonUpgradeBuyGold[3]));
  EXPECT_FALSE(Shown(menu().buttonUpgradeFin[3]));
  EXPECT_EQ(menu().textUTime[3]->text, "");
  // The running stage completes on the first pass after a restart once its minute is over.
  now += kMinute;
  Restart();
  Pass();
  EXPECT_EQ(plane(0).upgradeState[0], 0);
  EXPECT_EQ(plane(0).upgradeStage[0], 1);
  EXPECT_EQ(plane(0).upgradeTime[0], 0);
  EXPECT_FLOAT_EQ(menu().planePV[0], 16 + 1 + 4 + 5);
}

TEST_F(Hangar, EachChoiceOpensItsHangarList) {
  struct Case {
    const char* what;
    std::function<void(MenuControl&)> open;
    size_t planes;
    int shown;  // the aircraft shown first
    int page;
  };
  const Case cases[] = {
      {"survival theatre 2", [](MenuControl& m) { m.ButtonSurvival(10), m.ButtonScene(2); }, 11, 0, menu_page::kSurvivalHangar},
      {"free flight", [](MenuControl& m) { m.ButtonSurvival(20), m.ButtonTheatre(); }, 14, 0, menu_page::kFreeFlightHangar},
      {"campaign 1, mission 8", [](MenuControl& m) { m.ButtonCampaign(1), m.missionID[1] = 8, m.ButtonMission(); }, 3, 13,
       menu_page::kMissionHangar},
      {"training", [](MenuControl& m) { m.ButtonCampaign(0), m.ButtonMission(); }, 1, 4, menu_page::kMissionHangar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start([](GAMESAVE& s, SettingsStore&) {
      s.planeSave[4].state = 1;
      s.planeSave[13].state = 1;  // the last owned of mission 8's 4, 13, 6
      s.sceneUnlock[2] = 1;
    });
    c.open(menu());
    EXPECT_EQ(menu().menuID, c.page);
    EXPECT_EQ(menu().hangerPlanes.size(), c.planes);
    EXPECT_EQ(menu().planeID, c.shown);
    EXPECT_EQ(menu().dots.size(), c.planes > 1 ? c.planes : 0);
    EXPECT_EQ(Shown(menu().buttonLeft), c.planes > 1);
    const bool owned = plane(c.shown).state == 1;
    const bool training = c.planes == 1;
    EXPECT_EQ(Shown(menu().panelTraining), training);
    EXPECT_EQ(Shown(menu().panelStart), owned && !training);
    EXPECT_EQ(Shown(menu().panelBuy), !owned && !training);
    EXPECT_EQ(Shown(menu().panelInfo), c.page == menu_page::kMissionHangar);
  }
}

TEST_F(Hangar, TheAdvertAircraftIsTheFirstNotOwnedOrDiamondsOnceAllAre) {
  struct Case {
    int owned;  // aircraft 0 .. owned-1 owned or in delivery
    int granted;
    int64_t diamonds;
  };
  for (const Case c : {Case{0, 0, 10}, Case{5, 5, 10}, Case{14, -1, 30}}) {
    SCOPED_TRACE(c.owned);
    Start([&](GAMESAVE& s, SettingsStore&) {
      for (int p = 0; p < c.owned; ++p) s.planeSave[static_cast<size_t>(p)].state = p % 2 ? 2 : 1;
    });
    const std::vector<PLANESAVE> before = save().planeSave;
    menu().getfreeplane();
    Frames(2);  // the host answers that the video was watched
    EXPECT_EQ(save().diamonds, c.diamonds);
    for (int p = 0; p < 14; ++p) {
      const PLANESAVE& now = plane(p);
      if (p == c.granted) {
        EXPECT_EQ(now.state, 2);
        EXPECT_EQ(now.finishTime, this->now + GameData::planeData[static_cast<size_t>(p)].time);
      } else {
        EXPECT_EQ(now, before[static_cast<size_t>(p)]) << p;
      }
    }
  }
}

TEST_F(Hangar, AircraftThatCannotBeUpgradedNeverOfferIt) {
  Start([](GAMESAVE& s, SettingsStore&) {
    for (int p : {4, 10, 12, 11}) s.planeSave[static_cast<size_t>(p)].state = 1;
  });
  for (int p : {4, 10, 12, 11}) {  // in paging order
    SCOPED_TRACE(p);
    OpenHangarOn(*this, p);
    EXPECT_EQ(Shown(menu().upgradeEnabled[1]), p == 4);
    EXPECT_EQ(Shown(menu().upgradeDisabled[1]), p != 4);
    menu().ButtonBack();
  }
}

}  // namespace
}  // namespace ail::test
