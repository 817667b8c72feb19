// The first-completion reward sequence on the mission page, the fuel refill and the cloud load, in
// the shipped menu scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>

#include "HangarScene.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "platform/device/Files.h"

namespace ail::test {
namespace {

using Rewards = HangarScene;

// The menu opened by the mission scene after the first completion of a campaign mission that
// leaves `done` missions of `campaign` completed.
void CompleteAndReturn(HangarScene& t, int campaign, int done, const char* lang = "en") {
  t.Start([&](GAMESAVE& s, SettingsStore& settings) {
    settings.SetString("lang", lang);
    auto& states = s.campaignSave[static_cast<size_t>(campaign)].missionState;
    for (size_t i = 0; i < states.size(); ++i) states[i] = static_cast<int>(i) < done ? 1 : i == static_cast<size_t>(done) ? 0 : -1;
    settings.SetInt("GameMode", campaign);
    settings.SetInt("MissionID" + std::to_string(campaign), done - 1);
    settings.SetInt("MissionPassed", 1);
    settings.SetInt("MenuID", 10);
  });
}

// Runs the sequence to its end, closing each dialog as the player does; the dialogs met, in order.
std::vector<int> RunSequence(HangarScene& t) {
  std::vector<int> dialogs;
  for (int k = 0; k < 600 && t.menu().rewardState != 0; ++k) {
    t.Frames(1);
    if (const int set = t.DialogSet(); set > 0) {
      dialogs.push_back(set);
      t.menu().ButtonCancel();
    }
  }
  return dialogs;
}

TEST_F(Rewards, TheSequenceOfAFirstCompletion) {
  struct Case {
    const char* what;
    int campaign, done;
    int64_t diamonds;     // paid
    std::vector<int> dialogs;
    int theatre;          // opened, or -1
    int page;             // where the sequence ends
  };
  const Case cases[] = {
      {"second training mission", 0, 2, 5, {menu_dialog::kReward}, -1, menu_page::kMissions},
      {"all ten training missions", 0, 10, 10, {menu_dialog::kReward}, -1, menu_page::kCampaigns},
      {"fourth mission of campaign 1", 1, 4, 10, {menu_dialog::kReward}, -1, menu_page::kMissions},
      {"five missions: the rating prompt", 1, 5, 0, {menu_dialog::kRate}, -1, menu_page::kMissions},
      {"campaign 1 mission 5: theatre 1", 1, 6, 0, {menu_dialog::kUnlock}, 1, menu_page::kMissions},
      {"campaign 2 mission 13: theatre 4", 2, 14, 0, {menu_dialog::kUnlock}, 4, menu_page::kMissions},
      {"third mission: nothing to pay", 1, 3, 0, {}, -1, menu_page::kMissions},
      {"the twentieth: credits", 1, 20, 50, {menu_dialog::kReward}, -1, menu_page::kCredits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CompleteAndReturn(*this, c.campaign, c.done);
    ASSERT_EQ(menu().menuID, menu_page::kMissions);
    ASSERT_EQ(menu().rewardState, 1);
    const int64_t before = save().diamonds;
    EXPECT_EQ(RunSequence(*this), c.dialogs);
    EXPECT_EQ(menu().rewardState, 0);
    EXPECT_EQ(save().diamonds - before, c.diamonds);
    EXPECT_EQ(save().totalGoldEarned, c.diamonds);
    EXPECT_EQ(device().settings.GetInt("MissionPassed", -1), 0);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(save().sceneUnlock[static_cast<size_t>(k)], k == c.theatre ? 1 : 0) << k;
    EXPECT_EQ(menu().menuID, c.page);
    if (c.page == menu_page::kMissions) {
      EXPECT_EQ(menu().missionID[static_cast<size_t>(c.campaign)], c.done);  // the next mission is chosen
    }
    // Once only: the menu opened again on the mission page pays nothing more.
    Restart();
    menu().ButtonCampaign(c.campaign);
    Frames(120);
    EXPECT_EQ(menu().rewardState, 0);
    EXPECT_EQ(save().diamonds - before, c.diamonds);
  }
}

TEST_F(Rewards, TheUnlockDialogNamesTheOpenedTheatre) {
  struct Case {
    int campaign, done;
    const char* lang;
    const char* name;
  };
  const Case cases[] = {{1, 6, "en", "Channel"}, {1, 6, "zh", "海峡"}, {2, 14, "en", "Riviera"}, {2, 14, "zh", "里维埃拉"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + c.name);
    CompleteAndReturn(*this, c.campaign, c.done, c.lang);
    for (int k = 0; k < 600 && DialogSet() != menu_dialog::kUnlock; ++k) Frames(1);
    ASSERT_EQ(DialogSet(), menu_dialog::kUnlock);
    ASSERT_TRUE(Shown(menu().textSceneUnlocked));
    EXPECT_EQ(menu().textSceneUnlocked->text, c.name);
  }
}

// The fuel dialog as each way opens it: what it says, and whether its box is the taller one that
// holds the tank and the count-down between the description and the buttons.
TEST_F(Rewards, TheFuelDialogSaysWhyItOpenedAndKeepsItAfterAnAdvertNotice) {
  enum class Opened { kCounter, kStart };
  struct Case {
    const char* what;
    Opened opened;
    int fuel;
    int descLine;  // of the dynamic table
    bool offer;    // the refill and video buttons, the tank and the count-down
  };
  const Case cases[] = {{"from the counter", Opened::kCounter, 5, 56, true},
                        {"from the counter, tank full", Opened::kCounter, 20, 19, false},
                        {"refused at start", Opened::kStart, 2, -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start([&](GAMESAVE& s, SettingsStore&) { s.fuel = c.fuel; });
    MenuControl& m = menu();
    if (c.opened == Opened::kCounter) {
      m.ButtonFuel();
    } else {
      m.ButtonSurvival(game_mode::kSurvival);
      m.ButtonScene(0);
      Frames(2);
      m.ButtonStart();
    }
    Frames(1);
    ASSERT_EQ(DialogSet(), menu_dialog::kFuel);
    const std::string said = c.descLine >= 0 ? m.Dynamic(c.descLine) : m.Dynamic(33) + "3" + m.Dynamic(34);
    EXPECT_FALSE(said.empty());
    EXPECT_EQ(m.dialogDesc->text, said);
    EXPECT_EQ(Shown(m.textTime), c.offer);
    EXPECT_EQ(Shown(m.buttonDialFuel), c.offer);
    EXPECT_EQ(m.dialogBox->sizeDelta.y, c.offer ? m.dialogHeightFuel : m.dialogHeight);
    m.DialogNoFill();
    EXPECT_EQ(m.dialogDesc->text, m.Dynamic(22));
    m.DialogFill();
    EXPECT_EQ(m.dialogDesc->text, said);
    m.ButtonCancel();
    m.ButtonQuit();  // the next dialog has the usual box
    EXPECT_EQ(m.dialogBox->sizeDelta.y, m.dialogHeight);
  }
}

TEST_F(Rewards, RefillFillsTheTankForFiveDiamondsAndKeepsTheClock) {
  struct Case {
    int64_t diamonds;
    int fuel;
  };
  for (const Case c : {Case{5, 20}, Case{4, 3}}) {
    SCOPED_TRACE(c.diamonds);
    Start([&](GAMESAVE& s, SettingsStore&) {
      s.diamonds = c.diamonds;
      s.fuel = 3;
    });
    const int64_t due = save().fuelTime;
    menu().ButtonFuel();
    EXPECT_EQ(DialogSet(), menu_dialog::kFuel);
    menu().ButtonRefill();
    Frames(1);
    EXPECT_EQ(save().fuel, c.fuel);
    EXPECT_EQ(save().diamonds, c.diamonds >= 5 ? c.diamonds - 5 : c.diamonds);
    EXPECT_EQ(save().fuelTime, due);
    // Neither the full tank nor the diamonds refusal shows the offer's figures: the usual box.
    EXPECT_EQ(menu().dialogBox->sizeDelta.y, menu().dialogHeight);
    if (c.diamonds < 5) {
      EXPECT_EQ(DialogSet(), menu_dialog::kDiamonds);
    }
  }
}

TEST_F(Rewards, AdvertFuelAddsAUnitBelowAFullTank) {
  for (const int fuel : {19, 20}) {
    SCOPED_TRACE(fuel);
    Start([&](GAMESAVE& s, SettingsStore&) { s.fuel = fuel; });
    menu().ButtonFuel();
    menu().ShowRewardedAd();
    Frames(3);
    EXPECT_EQ(save().fuel, 20);
  }
}

TEST_F(Rewards, ACloudCopyThatIsNoSaveLeavesTheSaveInForce) {
  Start([](GAMESAVE& s, SettingsStore&) { s.funds = 12345; });
  const std::vector<uint8_t> bad(8800, 0x5a);
  ASSERT_TRUE(WriteFileAtomic(dir.path() / "cloud-save.bin", bad));
  const std::vector<uint8_t> file = *ReadFileBytes(dir.path() / "kvr032.bin", 1 << 20);
  menu().ButtonCloudLoad();
  EXPECT_FALSE(menu().buttonCloud[1]->interactable);
  Frames(3);
  EXPECT_EQ(save().funds, 12345);
  EXPECT_EQ(*ReadFileBytes(dir.path() / "kvr032.bin", 1 << 20), file);
  EXPECT_TRUE(menu().buttonCloud[1]->interactable);
  // A good copy replaces it.
  menu().ButtonCloudSave();
  Frames(3);
  save().funds = 1;
  menu().ButtonCloudLoad();
  Frames(3);
  EXPECT_EQ(save().funds, 12345);
}

TEST_F(Rewards, StatisticsShowOneFigurePerLine) {
  Start([](GAMESAVE& s, SettingsStore&) {
    s.totalPlayTime = 90061.7;  // a day, an hour, a minute and a second (and a fraction, dropped)
    s.totalDistance = 1234.56;
    s.planeKills = 1234567;
    s.totalGoldSpent = 42;
    s.campaignSave[0].missionState[0] = 1;  // 10 % of the training: 2 % overall
  });
  menu().ButtonStats();
  EXPECT_EQ(menu().menuID, menu_page::kStats);
  const std::string& text = menu().textStats->text;
  EXPECT_EQ(text.substr(0, text.find("0\n0\n")),
            "2.0%\n1.01:01:01\n1,234.6 km\n");
  EXPECT_NE(text.find("\n1,234,567\n"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), "42\n");
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 19);
  // A play time no clock can reach shows zero rather than a wrapped count.
  save().totalPlayTime = std::numeric_limits<double>::infinity();
  menu().ButtonStats();
  EXPECT_EQ(text.substr(text.find('\n') + 1, 9), "00:00:00\n");
}

}  // namespace
}  // namespace ail::test
