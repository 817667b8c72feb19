// The menu's shell as it ships, stepped by the engine: the start button's refusals and its
// hand-over to the mission scene, the way back from every page, the fuel clock, the language of
// the tables and the settings page.
#include <gtest/gtest.h>

#include <filesystem>

#include "aircraft/Airplane.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "menu/AddButton.h"
#include "menu/HangarScene.h"
#include "menu/MenuAction.h"
#include "menu/MissionHandOver.h"
#include "platform/audio/AudioSystem.h"
#include "platform/device/Files.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/RectTransform.h"
#include "text/MenuText.h"

namespace ail::test {
namespace {

namespace mp = menu_page;

class MenuShell : public HangarScene {
 public:
  // The back key (Escape) pressed and released, as the platform's back key is.
  void Back() {
    // The hands are asked for input once a frame, and the counter kept inside the lambda spreads
    // the key over two of them: down in frame 0, up in frame 1. The third frame leaves the menu
    // time to act before the hands are taken away.
    session->hands = [frame = 0](InputState& in) mutable {
      if (frame == 0) in.SetKey(KeyCode::Escape, true);
      if (frame == 1) in.SetKey(KeyCode::Escape, false);
      ++frame;
    };
    Frames(3);
    session->hands = nullptr;
  }
  // Reads the settings store itself and not the controller's copy, so a test can tell a value that
  // is merely changed on the page from one that has been stored.
  int Key(const keys::Key<int32_t>& key) const { return keys::Get(device().settings, key); }
  std::string Title() { return menu().textTitle ? menu().textTitle->text : std::string(); }
  std::string Dynamic(int entry) { return menu().Dynamic(entry); }
};

// ---- the start button --------------------------------------------------------------------------

struct StartCase {
  const char* name;
  int mode, index;  // the choice: a campaign's mission, or a theatre
  int fuel;
  bool upgraded;    // every stage of the shown aircraft completed
  int refusalTitle; // dynamic entry of the refusal dialog's title; -1 when the mission starts
  // The DialogButton number of the refusal. It is compared only when refusalTitle is 0 or more, so
  // the cases that start leave it at 0.
  int dialogSet;
};

class StartButton : public MenuShell, public ::testing::WithParamInterface<StartCase> {};

// Opens the hangar of the choice through the pages, as a player reaches its start button.
void OpenHangarOf(MenuShell& t, const StartCase& c) {
  MenuControl& m = t.menu();
  if (game_mode::IsCampaign(c.mode)) {
    m.ButtonCampaigns();
    m.ButtonCampaign(c.mode);
    // Written between the two calls, because ButtonMission opens the hangar for the mission chosen
    // at that moment.
    m.missionID[static_cast<size_t>(c.mode)] = c.index;
    m.ButtonMission();
  } else {
    m.ButtonSurvival(c.mode);
    m.ButtonScene(c.index);
  }
  t.Frames(2);
}

TEST_P(StartButton, RefusesOrHandsTheChoiceOver) {
  const StartCase& c = GetParam();
  // Missions in state 0 are open and aircraft in state 1 are owned, so the hangar offers a start
  // and not a purchase, and the case's fuel and upgrades decide the outcome. Stage 5 is the last
  // upgrade stage.
  Start([&](GAMESAVE& save, SettingsStore&) {
    save.fuel = c.fuel;
    save.fuelTime = kStart + 4 * kTicksPerMinute;  // no unit arrives during the test
    for (auto& campaign : save.campaignSave) std::fill(campaign.missionState.begin(), campaign.missionState.end(), 0);
    for (PLANESAVE& p : save.planeSave) {
      p.state = 1;
      if (c.upgraded) std::fill(p.upgradeStage.begin(), p.upgradeStage.end(), 5);
    }
  });
  OpenHangarOf(*this, c);
  const int64_t starts = save().missionStarts;
  // Training missions start from the training panel, the others from the start panel.
  Tap(c.mode == game_mode::kTraining ? "Hangar/Aircraft/Training/Go" : "Hangar/Aircraft/Start/Go");
  MenuControl& m = menu();
  if (c.refusalTitle >= 0) {
    EXPECT_EQ(DialogSet(), c.dialogSet);
    EXPECT_EQ(m.dialogTitle->text, Dynamic(c.refusalTitle));
    EXPECT_NE(m.fadeDir, 1) << "a refused start must not fade out";
    // The data directory is new for this test, so a file found here could come only from the start
    // that was refused.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "Mission.dat"));
    EXPECT_EQ(save().fuel, c.fuel) << "fuel is tested, never taken";
    return;
  }
  EXPECT_EQ(m.fadeDir, 1);
  EXPECT_EQ(Key(keys::kGameMode), c.mode);
  EXPECT_EQ(Key(keys::kReplay), 0);
  EXPECT_EQ(Key(keys::kPlaneID), m.planeID);
  // The specification is worked out again from the save and compared with what the start stored
  // for the mission. A key that was not written reads as -1 and fails.
  const std::array<float, 4> spec = EffectiveSpec(m.planeID);
  for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(keys::Get(device().settings, keys::kPlayerSpec[i], -1.0f), spec[i]);
  // Campaign starts are counted; a start in survival or free flight leaves the counter as it was.
  EXPECT_EQ(save().missionStarts, starts + (game_mode::IsCampaign(c.mode) ? 1 : 0));
  EXPECT_EQ(save().fuel, c.fuel) << "fuel is tested, never taken";
  // The hand-over file holds the choice in 44 bytes, and reads back as the same choice.
  auto bytes = ReadFileBytes(dir.path() / "Mission.dat", 1024);
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 44u);
  const std::optional<MenuChoice> read = MenuChoiceFromBytes(*bytes);
  ASSERT_TRUE(read);
  // Compared before the loading screen ends, while the controller still holds the choice it wrote.
  EXPECT_EQ(*read, m.CurrentChoice());
  // After the loading screen the mission scene takes over.
  Frames(370);
  // Scene 2 is the mission scene. The menu's controller went with its own scene, so `m` must not
  // be used from here on.
  EXPECT_EQ(session->engine().activeSceneIndex(), 2);
}

// Fuel is tried on both sides of its limit: survival is refused with 2 and starts with 3, and free
// flight starts with none. Title 30 is the refusal for a weak aircraft, closed with OK; title 32
// is the one for fuel. The training start with aircraft that have no upgrades shows that power is
// not asked for there.
INSTANTIATE_TEST_SUITE_P(
    Menu, StartButton,
    ::testing::Values(
        StartCase{"TrainingIgnoresPower", game_mode::kTraining, 9, 20, false, -1, 0},
        StartCase{"WeakAircraftInAFullCampaign", game_mode::kCampaign1, 19, 20, false, 30, menu_dialog::kOK},
        StartCase{"UpgradedAircraftInAFullCampaign", game_mode::kCampaign1, 0, 20, true, -1, 0},
        StartCase{"SurvivalNeedsThreeFuel", game_mode::kSurvival, 0, 2, false, 32, menu_dialog::kFuel},
        StartCase{"SurvivalWithThreeFuel", game_mode::kSurvival, 0, 3, false, -1, 0},
        StartCase{"FreeFlightNeedsNoFuel", game_mode::kFreeFlight, 0, 0, false, -1, 0},
        StartCase{"CampaignMissionBeyondTheFuel", game_mode::kTraining, 0, 1, false, 32, menu_dialog::kFuel}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShell, LoadMissionReplaysTheLastStartWithoutCountingIt) {
  Start([](GAMESAVE& save, SettingsStore&) { save.fuel = 20; });
  MenuControl& m = menu();
  m.ButtonSurvival(game_mode::kFreeFlight);
  m.ButtonScene(4);
  Frames(2);
  m.ButtonStart();
  // Copied now, since the controller is gone once the mission scene has loaded.
  const MenuChoice started = m.CurrentChoice();
  Frames(370);
  ASSERT_EQ(session->engine().activeSceneIndex(), 2);
  keys::Set(device().settings, keys::kGameMode, game_mode::kTraining);  // a later start elsewhere
  // Taken after the first start, so the comparison at the end concerns the replay alone.
  const int64_t starts = save().missionStarts;
  ASSERT_TRUE(session->engine().LoadScene(kMenuScene));
  Frames(2);
  menu().LoadMission();
  // The stored mode was overwritten with training above, so getting free flight back shows that
  // the replay does not take its choice from that key. LoadMission then writes the mode and the
  // map to the settings again, with the replay mark at 1 where an ordinary start stores 0.
  EXPECT_EQ(menu().CurrentChoice(), started);
  EXPECT_EQ(Key(keys::kGameMode), game_mode::kFreeFlight);
  EXPECT_EQ(Key(keys::kMapID), 4);
  EXPECT_EQ(Key(keys::kReplay), 1);
  EXPECT_EQ(menu().fadeDir, 1);
  EXPECT_EQ(save().missionStarts, starts);
}

// ---- back ------------------------------------------------------------------------------------

struct BackCase {
  const char* name;
  std::function<void(MenuControl&)> open;
  // The first page is asserted before the key is pressed, so an opening that fails is not mistaken
  // for a fault of the back key.
  int page, pageAfterBack;
};

class BackKey : public MenuShell, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, ReturnsToTheParentPage) {
  const BackCase& c = GetParam();
  Start();
  c.open(menu());
  Frames(2);
  ASSERT_EQ(menu().menuID, c.page);
  Back();
  EXPECT_EQ(menu().menuID, c.pageAfterBack);
  EXPECT_EQ(menu().menuBackID, c.pageAfterBack);
  // One press goes one step: a press that lands on the home page must not also open the quit
  // dialog, which is what back does when it is pressed there.
  EXPECT_EQ(DialogSet(), 0);
}

// Pages 12, 22, 32 and 42 are the upgrade pages of the mission, survival, free flight and visited
// hangars. Having one for each hangar lets back return to the hangar the upgrade was opened from.
INSTANTIATE_TEST_SUITE_P(
    Menu, BackKey,
    ::testing::Values(
        BackCase{"Campaigns", [](MenuControl& m) { m.ButtonCampaigns(); }, mp::kCampaigns, mp::kHome},
        BackCase{"Survival", [](MenuControl& m) { m.ButtonSurvival(10); }, mp::kSurvival, mp::kHome},
        BackCase{"FreeFlight", [](MenuControl& m) { m.ButtonSurvival(20); }, mp::kFreeFlight, mp::kHome},
        BackCase{"Hangar", [](MenuControl& m) { m.ButtonHanger(); }, mp::kHangar, mp::kHome},
        BackCase{"Settings", [](MenuControl& m) { m.ButtonSettings(); }, mp::kSettings, mp::kHome},
        BackCase{"Credits", [](MenuControl& m) { m.ButtonSettings(); m.ButtonCredit(); }, mp::kCredits, mp::kSettings},
        BackCase{"Stats", [](MenuControl& m) { m.ButtonStats(); }, mp::kStats, mp::kHome},
        BackCase{"Missions", [](MenuControl& m) { m.ButtonCampaigns(); m.ButtonCampaign(0); }, mp::kMissions, mp::kCampaigns},
        BackCase{"MissionHangar", [](MenuControl& m) { m.ButtonCampaign(0); m.ButtonMission(); }, mp::kMissionHangar, mp::kMissions},
        BackCase{"MissionUpgrade", [](MenuControl& m) { m.ButtonCampaign(1); m.ButtonMission(); m.ButtonUpgrade(); }, 12, mp::kMissionHangar},
        BackCase{"SurvivalHangar", [](MenuControl& m) { m.ButtonSurvival(10); m.ButtonScene(0); }, mp::kSurvivalHangar, mp::kSurvival},
        BackCase{"SurvivalUpgrade", [](MenuControl& m) { m.ButtonSurvival(10); m.ButtonScene(0); m.ButtonUpgrade(); }, 22, mp::kSurvivalHangar},
        BackCase{"FreeFlightHangar", [](MenuControl& m) { m.ButtonSurvival(20); m.ButtonScene(2); }, mp::kFreeFlightHangar, mp::kFreeFlight},
        BackCase{"FreeFlightUpgrade", [](MenuControl& m) { m.ButtonSurvival(20); m.ButtonScene(2); m.ButtonUpgrade(); }, 32, mp::kFreeFlightHangar},
        BackCase{"HangarUpgrade", [](MenuControl& m) { m.ButtonHanger(); m.ButtonUpgrade(); }, 42, mp::kHangar}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShell, BackOnTheHomePageAsksToQuitAndBackAgainStays) {
  Start();
  Back();
  EXPECT_EQ(DialogSet(), menu_dialog::kQuit);
  Back();
  EXPECT_EQ(DialogSet(), 0) << "back closes a dialog and does nothing else";
  EXPECT_EQ(menu().menuID, mp::kHome);
  EXPECT_FALSE(device().quitRequested());
  // The home page's own button leads to the same dialog. Tap fails on a hidden widget, so the
  // second tap also proves that the dialog's quit buttons are up.
  Tap("Home/Row/Quit");
  Tap("Dialog/Box/DialQuit/Quit");
  EXPECT_TRUE(device().quitRequested());
}

TEST_F(MenuShell, BackDoesNothingWhileARewardSequenceRuns) {
  Start();
  menu().ButtonCampaigns();
  menu().ButtonCampaign(0);
  // The sequence is set by hand, which spares the test a whole flight. Without it, back would lead
  // from here to the campaigns page, as the Missions case of BackKey shows.
  menu().rewardState = 2;
  Back();
  EXPECT_EQ(menu().menuID, mp::kMissions);
}

TEST_F(MenuShell, TheHangarShortcutReturnsToTheMenusHangarFromAnotherScene) {
  Start([](GAMESAVE& save, SettingsStore&) { save.fuel = 20; });
  ASSERT_TRUE(addbutton::Instance.get()) << "the shortcut comes with the scenes and stays";
  ASSERT_TRUE(session->engine().LoadScene(2));
  Frames(2);
  // Called while the mission scene is active, so the menu scene has to be loaded before its hangar
  // can open. The frames that follow give it time for both.
  addbutton::Instance->BackMenu();
  Frames(3);
  ASSERT_EQ(session->engine().activeSceneName(), "MainMenu");
  EXPECT_EQ(menu().menuID, mp::kHangar);
  EXPECT_EQ(menu().gameMode, game_mode::kHangarVisit);
}

TEST_F(MenuShell, AStoredChoiceThatNamesNothingOpensAPageThatExists) {
  const struct {
    // In turn: a mission page for a mode that has none, a theatre number far out of range, a page
    // number that does not exist, and a valid choice for comparison. The second keeps its page and
    // has the theatre brought into 0 to 5; the first and third fall back to the home page.
    int menuID, gameMode, mapID, page;
  } cases[] = {{mp::kMissions, 7, 0, mp::kHome}, {mp::kSurvival, 10, 77, mp::kSurvival}, {99, 0, 0, mp::kHome},
               {mp::kMissions, 1, 0, mp::kMissions}};
  for (const auto& c : cases) {
    Start([&](GAMESAVE&, SettingsStore& s) {
      keys::Set(s, keys::kMenuID, c.menuID);
      keys::Set(s, keys::kGameMode, c.gameMode);
      keys::Set(s, keys::kMapID, c.mapID);
    });
    EXPECT_EQ(menu().menuID, c.page) << "MenuID " << c.menuID << ", GameMode " << c.gameMode;
    EXPECT_TRUE(Shown(menu().menuID == mp::kHome ? menu().canvasMain
                      : menu().menuID == mp::kSurvival ? menu().canvasScene : menu().canvasMission));
    EXPECT_GE(menu().mapID, 0);
    EXPECT_LE(menu().mapID, 5);
    // The stored page is cleared once it has been used; otherwise later loads of the menu would
    // open it again.
    EXPECT_EQ(Key(keys::kMenuID), 0) << "the page is opened once";
  }
}

TEST_F(MenuShell, TheCreditsRollToTheirEndAndLeadBackWhereTheyCameFrom) {
  for (const bool endOfCampaign : {false, true}) {
    Start();
    MenuControl& m = menu();
    m.ButtonSettings();
    m.ButtonCredit();
    m.isEndCredit = endOfCampaign;
    Frames(30 * 30);  // (2150 - 320) / 60 units a second is 30.5 s
    ASSERT_EQ(m.menuID, mp::kCredits) << "still rolling";
    EXPECT_NEAR(m.creditText->gameObject().GetComponent<ui::Text>()->color.a, 0.78f, 1e-4f);
    // At 30 frames a second the roll lasts about 915 frames: the 900 above stop just short of its
    // end, and these 30 carry it past.
    Frames(30);
    EXPECT_EQ(m.menuID, endOfCampaign ? mp::kCampaigns : mp::kSettings);
    // The flag chooses the page the credits lead to and is cleared when they end. Left set, it
    // would send the next viewing from the settings page to the campaigns.
    EXPECT_FALSE(m.isEndCredit);
  }
}

TEST_F(MenuShell, AFlickOnTheTheatreCarouselMovesItOneTheatreAndItSettlesThere) {
  Start([](GAMESAVE& save, SettingsStore&) { std::fill(save.sceneUnlock.begin(), save.sceneUnlock.end(), 1); });
  MenuControl& m = menu();
  m.ButtonSurvival(game_mode::kSurvival);
  Frames(40);
  ASSERT_EQ(m.mapID, 0);
  // The finger goes down at x 900, moves left by 50 in each of five frames to 650, and lifts in
  // frame 6. Moving left brings in the next theatre.
  session->hands = [frame = 0](InputState& in) mutable {
    if (frame == 0) in.TouchDown(0, {900, 400});
    if (frame > 0 && frame <= 5) in.TouchMove(0, {900.0f - 50.0f * static_cast<float>(frame), 400});
    if (frame == 6) in.TouchUp(0);
    ++frame;
  };
  Frames(8);
  session->hands = nullptr;
  Frames(90);
  EXPECT_EQ(m.mapID, 1);
  // Six theatres are spread over scroll positions 0 to 1, so neighbours lie 1/5 apart and theatre
  // 1 sits at 0.2. dragSnap is the exact target, while the scroll position glides towards it and
  // gets a wider tolerance.
  EXPECT_NEAR(m.dragSnap, 0.2f, 1e-5f);
  EXPECT_NEAR(m.sceneScroll->horizontalNormalizedPosition(), 0.2f, 0.02f) << "the carousel glides onto the theatre";
}

// ---- settings ----------------------------------------------------------------------------------

TEST_F(MenuShell, SettingsAreStoredByBackOnlyAndTouchComesBackOnEveryEntry) {
  // Control mode 0 is tilt and 1 is touch. Tilt is stored here so that the change to touch on
  // entering the menu can be seen.
  Start([](GAMESAVE&, SettingsStore& s) { keys::Set(s, keys::kControlMode, 0); });
  EXPECT_EQ(menu().controlMode, 1) << "the menu always starts in touch control";
  EXPECT_EQ(Key(keys::kControlMode), 1);
  Tap("Home/Row/Settings");
  ASSERT_EQ(menu().menuID, mp::kSettings);
  Tap("Settings/Panel/Body/Controls/Steer/Tilt");
  Tap("Settings/Panel/Body/Controls/Invert");
  EXPECT_EQ(Key(keys::kControlMode), 1) << "nothing is stored before the page is left with back";
  Tap("Top/Back");
  EXPECT_EQ(menu().menuID, mp::kHome);
  EXPECT_EQ(Key(keys::kControlMode), 0);
  EXPECT_EQ(Key(keys::kInvertY), 1);
  // Left another way (a new scene), the page stores nothing.
  menu().ButtonSettings();
  Frames(1);
  // The store holds 1 from the visit above, so a 0 written without back would show after the
  // restart.
  menu().ToggleInvertY(false);
  Restart();
  EXPECT_EQ(Key(keys::kInvertY), 1);
  // Back did store tilt earlier, yet the new menu starts in touch again.
  EXPECT_EQ(menu().controlMode, 1);
}

TEST_F(MenuShell, TheSoundVolumeIsEverySoundsAndOutlivesTheScene) {
  Start();
  AudioSystem* audio = session->engine().system<AudioSystem>();
  ASSERT_NE(audio, nullptr);
  EXPECT_FLOAT_EQ(audio->masterVolume(), 1.0f);
  Tap("Home/Row/Settings");
  Tap("Settings/Panel/Tabs/Audio");
  Tap("Settings/Panel/Body/Audio/Sound");  // the middle of the bar
  // Where exactly the tap lands on the bar depends on the layout, so it is checked loosely here;
  // the value it gave is then followed exactly through the store and the restart.
  const float chosen = audio->masterVolume();
  EXPECT_NEAR(chosen, 0.5f, 0.05f);
  Back();
  EXPECT_FLOAT_EQ(keys::Get(device().settings, keys::kVolumeSound), chosen);
  // The audio system belongs to the engine and keeps its volume from scene to scene. Without this
  // reset the last check would pass even if the menu did not read the stored volume.
  audio->SetMasterVolume(1.0f);  // as in a new process
  Restart();
  EXPECT_FLOAT_EQ(audio->masterVolume(), chosen);
}

// ---- the fuel clock ----------------------------------------------------------------------------

struct FuelCase {
  const char* name;
  int fuel;
  // Negative when the unit is already overdue.
  int64_t dueMinutes;    // the next unit's due instant, from now
  int fuelAfter;
  int64_t nextDueTicks;  // from now, after the pass
};

class FuelClock : public MenuShell, public ::testing::WithParamInterface<FuelCase> {};

TEST_P(FuelClock, RefillsWhatTheMissedPeriodsBroughtUpToTheTank) {
  const FuelCase& c = GetParam();
  Start([&](GAMESAVE& save, SettingsStore&) {
    save.fuel = c.fuel;
    save.fuelTime = kStart + c.dueMinutes * kTicksPerMinute;
  });
  Pass();
  EXPECT_EQ(save().fuel, c.fuelAfter);
  // The clock moves only when the test moves it, so the frames run by Pass() take no wall time and
  // the due instant can be compared to the tick.
  EXPECT_EQ(save().fuelTime - now, c.nextDueTicks);
  // What the pass found is saved: a new process reads it back.
  Restart();
  EXPECT_EQ(save().fuel, c.fuelAfter);
  EXPECT_EQ(menu().fuel, c.fuelAfter) << "the counter starts at the save's value";
}

// A unit comes every 5 minutes. Seven minutes late, the units due 7 and 2 minutes ago arrive, 5
// becomes 7, and the next is due in 3 minutes. Twelve minutes late brings three, but 19 stops at
// 20, and a full tank starts a whole new period. A due instant 65 minutes ahead, left by a clock
// set back, is pulled in to one period.
INSTANTIATE_TEST_SUITE_P(
    Menu, FuelClock,
    ::testing::Values(FuelCase{"TwelveMinutesLateNearlyFull", 19, -12, 20, 5 * kTicksPerMinute},
                      FuelCase{"SevenMinutesLate", 5, -7, 7, 3 * kTicksPerMinute},
                      FuelCase{"AYearOfMissedPeriods", 0, -365LL * 24 * 60, 20, 5 * kTicksPerMinute},
                      FuelCase{"FullTankStartsANewPeriod", 20, -1, 20, 5 * kTicksPerMinute},
                      FuelCase{"NotDueYet", 5, 3, 5, 3 * kTicksPerMinute},
                      FuelCase{"ClockSetBackAnHour", 5, 65, 5, 5 * kTicksPerMinute}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShell, FuelCounterClimbsToTheSaveOneUnitAFrame) {
  Start([](GAMESAVE& save, SettingsStore&) {
    save.fuel = 2;
    save.fuelTime = kStart + 4 * kTicksPerMinute;
  });
  // The units due at minutes 4, 9 and so on up to 64 make 13, which takes the save from 2 to 15,
  // still below the full tank of 20.
  now += 64 * kTicksPerMinute;  // an hour overdue: 13 units at the next timer pass
  int shown = menu().fuel, rises = 0;
  // The timer pass comes within 30 frames and the climb takes 13 more, so 60 cover both. The save
  // gets its units at once; menu().fuel is the displayed counter that follows it.
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    ASSERT_LE(menu().fuel - shown, 1);
    rises += menu().fuel - shown;
    shown = menu().fuel;
  }
  EXPECT_EQ(save().fuel, 15);
  EXPECT_EQ(rises, 13);
  EXPECT_EQ(menu().textFuel->text, "15/20");
}

// ---- the display and the loading screen -----------------------------------------------------------

float Yaw(const MenuControl& m) { return m.Orbit->transform().localEulerAngles().y; }

TEST_F(MenuShell, TheDisplayOrbitsByItselfAndFollowsADrag) {
  Start();
  MenuControl& m = menu();
  ASSERT_TRUE(m.player) << "the chosen aircraft stands on display";
  const glm::vec3 standing = m.player->transform().position();
  // Angles are compared as plain numbers, so the turns measured here must stay clear of the point
  // where the angle wraps round.
  float before = Yaw(m);
  Frames(30);
  EXPECT_GT(Yaw(m), before) << "idle, the display turns one way";
  EXPECT_EQ(m.player->transform().position(), standing) << "the display aircraft stays where it stands";
  // A finger dragged leftwards over the aircraft turns the orbit the other way, and it keeps that way.
  session->hands = [frame = 0](InputState& in) mutable {
    if (frame == 0) in.TouchDown(0, {700, 300});
    if (frame > 0 && frame <= 10) in.TouchMove(0, {700.0f - 20.0f * static_cast<float>(frame), 300});
    if (frame == 11) in.TouchUp(0);
    ++frame;
  };
  before = Yaw(m);
  // These three frames hold the touch and two moves, so the finger is still down. The nine after
  // them bring the other eight moves and the lift in frame 11.
  Frames(3);
  EXPECT_TRUE(m.dragPlane) << "the finger holds the display";
  Frames(9);
  session->hands = nullptr;
  EXPECT_LT(Yaw(m), before);
  EXPECT_EQ(m.dir, -1);
  EXPECT_FALSE(m.dragPlane);
}

TEST_F(MenuShell, TheLoadingScreenShowsTheNextTipAndRemembersIt) {
  Start([](GAMESAVE& save, SettingsStore& s) {
    save.fuel = 20;
    keys::Set(s, keys::kTipsI, 7);  // the last of the eight tips
  });
  MenuControl& m = menu();
  m.ButtonSurvival(game_mode::kFreeFlight);
  m.ButtonScene(0);
  Frames(2);
  m.ButtonStart();
  Frames(61);
  ASSERT_TRUE(Shown(m.loadingScreen));
  // The stored number is the tip to show now. It is moved on when the tip is shown: after 7 comes
  // 0.
  EXPECT_EQ(m.textTip->text, m.menuText->tips[7]);
  EXPECT_EQ(Key(keys::kTipsI), 0) << "the tips go round";
  // The picture follows the count of mission starts, modulo 3. A free flight does not raise that
  // count, so it has the same value here as when the picture was chosen.
  EXPECT_EQ(m.loadingPicture->sprite, m.loadingPics[static_cast<size_t>(save().missionStarts % 3)]);
}

// ---- the scene's controls --------------------------------------------------------------------------

void EachAction(Transform& t, const std::function<void(MenuAction&)>& visit) {
  // The walk goes through hidden objects as well, and the caller has to tell them apart.
  if (auto* a = t.gameObject().GetComponent<MenuAction>()) visit(*a);
  for (Transform* child : t.children()) EachAction(*child, visit);
}

TEST_F(MenuShell, EveryControlOfTheSceneNamesAnOperationThatFitsIt) {
  Start();
  // Every page once shown, so each control has bound itself.
  MenuControl& m = menu();
  for (const Ref<GameObject>* page : {&m.canvasMain, &m.canvasScene, &m.canvasHanger, &m.canvasCampaign, &m.canvasMission,
                                      &m.canvasSetting, &m.canvasCredit, &m.canvasStats, &m.dialog})
    if (GameObject* p = page->get()) p->SetActive(true);
  for (const Ref<GameObject>& panel : m.settingPanels) panel->SetActive(true);
  Frames(1);
  int count = 0;
  EachAction(session->engine().Find("Canvas")->transform(), [&](MenuAction& a) {
    ++count;
    EXPECT_TRUE(MenuAction::Exists(a.action)) << a.gameObject().name << ": " << a.action;
    // A control binds itself once it is shown, so one that is still hidden is held only to naming
    // an operation that exists.
    if (a.gameObject().activeInHierarchy()) {
      EXPECT_TRUE(a.bound()) << a.gameObject().name << ": " << a.action;
    }
  });
  // A walk that found no controls would pass the checks above without testing anything.
  EXPECT_GT(count, 40);
}

// ---- languages ---------------------------------------------------------------------------------

struct LanguageCase {
  const char* name;
  const char* system;
  const char* stored;  // "lang", or empty for none
  int lang;
  const char* firstTitle;  // dynamic entry 0 as shown
};

class MenuLanguageChoice : public MenuShell, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(MenuLanguageChoice, FollowsTheDeviceUnlessThePlayerChose) {
  const LanguageCase& c = GetParam();
  // Set before Start, since the menu settles its language while the scene loads.
  device().systemLanguage = c.system;
  Start([&](GAMESAVE&, SettingsStore& s) {
    // With an empty entry the key stays unset, which leaves the choice to the device's language.
    if (*c.stored) keys::Set(s, keys::kLang, c.stored);
  });
  const MenuText* text = menu().menuText.get();
  ASSERT_NE(text, nullptr);
  // The French and Japanese cases show the same first title, so it is this number that tells them
  // apart.
  EXPECT_EQ(text->lang_i, c.lang);
  EXPECT_EQ(text->Dynamic(0), c.firstTitle);
  EXPECT_EQ(text->tarrStatic.size(), text->menuTexts.size());
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuLanguageChoice,
    ::testing::Values(LanguageCase{"TraditionalChinese", "ChineseTraditional", "", 1, "战役"},
                      LanguageCase{"French", "French", "", 0, "Campaigns"},
                      LanguageCase{"JapaneseFallsBackToEnglishTables", "Japanese", "", 2, "Campaigns"},
                      LanguageCase{"ThePlayersChoiceWins", "English", "zh", 1, "战役"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShell, ChoosingChineseOnTheSettingsPageRelabelsTheMenuAndIsKept) {
  // With an English device, the Chinese texts below can come only from the tap.
  device().systemLanguage = "English";
  Start();
  Tap("Home/Row/Settings");
  Tap("Settings/Panel/Body/Controls/Lang/Chinese");
  // Unlike the steering and invert settings, the language is stored as soon as it is chosen: the
  // page has not been left with back, here or before the restart.
  EXPECT_EQ(keys::Get(device().settings, keys::kLang), "zh");
  EXPECT_EQ(Title(), "设置");
  GameObject* canvas = session->engine().Find("Canvas");
  // This label is on the home page while the settings page is open, so the change reaches more
  // than the page in view.
  EXPECT_EQ(canvas->transform().Find("Home/Modes/Campaigns/Name")->gameObject().GetComponent<ui::Text>()->text, "战役");
  Restart();
  EXPECT_EQ(menu().menuText->lang_i, 1);
}

}  // namespace
}  // namespace ail::test
