// A failed mission: the end screen of its mode, the statistics and survival reward in the save
// (not in a replay), once only; the fuel clock and the time display.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/device/Clock.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Text.h"
#include "text/GameText.h"

namespace ail {
namespace {

// Builds a controller with bare widgets and labels, ends the mission by a direct call, and reads
// the outcome from three places: the controller's fields, the active flags and texts of the
// widgets, and the save held in GameData. Steps advances the engine where mission time matters.
// The save and the clock lie outside the fixture and outlive it, so each test starts on a fresh
// save and TearDown puts both back; otherwise a fixed clock would carry over into the next test.
class MissionFail : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::gameSave = GAMESAVE{};
    GameData::maxFuel = 20;
    // In ticks of 100 ns, 10,000,000 to the second, so a unit of fuel takes 300 s. kUnit in the
    // fuel clock test must stay equal to this.
    GameData::fuelTicks = 3'000'000'000;
    gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
    gc->gameState = 2;
    // Each widget starts opposite to what a campaign failure should leave, except canvasSurvival,
    // which must stay hidden, so the checks see a real change.
    gc->canvasControl = Widget("canvasControl", true);
    gc->canvasDead = Widget("canvasDead", false);
    gc->canvasSurvival = Widget("canvasSurvival", false);
    gc->panelTop = Widget("panelTop", false);
    gc->getjtpanel = Widget("getjtpanel", false);
    gc->ui_reason = Label("reason");
    gc->textFail = Label("textFail");
    gc->textSuvivalReward = Label("reward");
    gc->textSuvivalTime = Label("time");
  }
  void TearDown() override {
    GameData::gameSave.reset();
    ResetClock();
  }
  GameObject* Widget(const std::string& name, bool shown) {
    GameObject* o = engine.CreateObject(name);
    o->SetActive(shown);
    return o;
  }
  ui::Text* Label(const std::string& name) { return engine.CreateObject(name)->AddComponent<ui::Text>(); }
  // Thirty steps make one second of mission time.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  GAMESAVE& save() { return *GameData::gameSave; }

  Engine engine;
  GameControl* gc = nullptr;
};

TEST_F(MissionFail, ACampaignFailureShowsTheReasonAndCountsOnce) {
  gc->gameMode = 1;
  Steps(90);  // three seconds of mission
  gc->MissionFail("Time is up");
  EXPECT_EQ(gc->gameState, 4);
  EXPECT_FLOAT_EQ(gc->gameEndTime, 3.0f);
  EXPECT_EQ(gc->ui_reason->text, "Time is up");
  EXPECT_FALSE(gc->canvasControl->activeSelf());
  EXPECT_TRUE(gc->canvasDead->activeSelf());
  EXPECT_TRUE(gc->textFail->gameObject().activeSelf());
  EXPECT_FALSE(gc->canvasSurvival->activeSelf());
  EXPECT_TRUE(gc->panelTop->activeSelf());
  EXPECT_EQ(save().missionFails, 1);
  EXPECT_DOUBLE_EQ(save().totalPlayTime, 3.0);
  EXPECT_EQ(save().totalDeath, 0) << "no player aircraft, so nobody died";

  // The mission is already in state 4, so this call must leave the count and the reason alone.
  gc->MissionFail("again");
  EXPECT_EQ(save().missionFails, 1) << "the first ending stands";
  EXPECT_EQ(gc->ui_reason->text, "Time is up");

  EXPECT_FALSE(gc->getjtpanel->activeSelf());
  Steps(30);
  EXPECT_TRUE(gc->getjtpanel->activeSelf()) << "the offer panel follows a second later";
}

TEST_F(MissionFail, FreeFlightHidesTheFailureLineAndCountsNoFailure) {
  gc->gameMode = 20;
  gc->MissionFail("x");
  EXPECT_TRUE(gc->canvasDead->activeSelf());
  EXPECT_FALSE(gc->textFail->gameObject().activeSelf());
  EXPECT_EQ(save().missionFails, 0);
}

TEST_F(MissionFail, ASurvivalRunPaysForItsKillsAndKeepsTheBestFigures) {
  // Ten kills: 10^1.3 is about 19.95, cut to 19, and 19 x 400 = 7,600. A hundred kills would give
  // 398 x 400 = 159,200, which the cap brings down to 128,000.
  struct Case { int kills; int64_t reward; };
  // 400 per truncated kills^1.3, at most 128,000.
  const Case cases[] = {{0, 0}, {1, 400}, {2, 800}, {10, 7600}, {100, 128000}};
  for (const Case& c : cases) {
    // A fresh save for each case, so the totals equal what that one run added. The stored best of
    // 4 waves beats the 3 flown and must stay, while the kill record takes the run's figure.
    GameData::gameSave = GAMESAVE{};
    save().maxSurvivalWaves = 4;
    // The previous case left state 4, in which a further failure is ignored.
    gc->gameState = 2;
    gc->gameMode = 10;
    gc->planeKills = c.kills;
    gc->wave = 3;
    gc->MissionFail("");
    EXPECT_EQ(gc->textSuvivalReward->text, FormatNumber(c.reward, "#,##0")) << c.kills;
    EXPECT_EQ(save().funds, c.reward) << c.kills;
    EXPECT_EQ(save().totalFundsEarned, c.reward);
    EXPECT_EQ(save().maxSurvivalWaves, 4);
    EXPECT_EQ(save().maxSurvivalKills, c.kills);
    EXPECT_EQ(save().totalSurvivalWaves, 3);
    EXPECT_EQ(save().totalSurvivalKills, c.kills);
    EXPECT_EQ(save().missionFails, 0);
  }
  EXPECT_TRUE(gc->canvasSurvival->activeSelf());
  EXPECT_FALSE(gc->canvasDead->activeSelf());
}

TEST_F(MissionFail, AReplayChangesNothingInTheSave) {
  constexpr int64_t kNow = 640'000'000'000'000'000;
  SetClockForTests([] { return kNow; });
  for (int mode : {1, 10}) {  // a campaign failure and a survival run, each with something to count
    GameData::gameSave = GAMESAVE{};
    // A full tank alone would not do: once fuelTime has passed, the fuel clock moves it on even at
    // capacity, and the save would differ from the copy for a reason unrelated to the failure.
    save().fuel = 20;
    save().fuelTime = kNow + 60 * 10'000'000LL;  // the fuel clock has nothing to credit
    const GAMESAVE before = save();
    gc->gameState = 2;
    gc->gameMode = mode;
    gc->isReplay = 1;
    gc->planeKills = 10;
    // Without elapsed time, play time wrongly added to the save would be zero and pass unnoticed.
    Steps(90);  // three seconds of replayed mission
    gc->MissionFail("");
    EXPECT_EQ(gc->gameState, 4);
    EXPECT_GT(gc->gameEndTime, 0) << "the replay ran for a while";
    EXPECT_TRUE(save() == before) << "mode " << mode << ": play time " << save().totalPlayTime << ", failures "
                                  << save().missionFails << ", funds " << save().funds;
  }
  EXPECT_EQ(gc->textSuvivalReward->text, "7,600") << "the screen still shows what the run earned";
}

TEST_F(MissionFail, LeavingTheAreaFailsWithItsReasonOnlyWhileTheMissionRuns) {
  auto* text = engine.CreateObject("GameText")->AddComponent<GameText>();
  // The reason is entry 35, so the table needs at least 36 entries.
  text->tarrDynamic.assign(36, "");
  text->tarrDynamic[35] = "You left the combat area";
  gc->gameText = text;
  for (int state : {1, 3, 10}) {
    gc->gameState = state;
    gc->MissionFailOut();
    EXPECT_EQ(gc->gameState, state);
  }
  gc->gameState = 2;
  gc->MissionFailOut();
  EXPECT_EQ(gc->gameState, 4);
  EXPECT_EQ(gc->ui_reason->text, "You left the combat area");
}

// Seconds are cut, not rounded: 61.5 gives 01:01. Minutes run past 59 without an hours field, and
// at 3660 s dashes replace the time.
TEST(MissionClockText, DisplayTimeShowsMinutesAndSecondsUpTo61Minutes) {
  EXPECT_EQ(GameControl::DisplayTime(0), "00:00");
  EXPECT_EQ(GameControl::DisplayTime(61.5f), "01:01");
  EXPECT_EQ(GameControl::DisplayTime(3659), "60:59");
  EXPECT_EQ(GameControl::DisplayTime(3660), "--:--");
}

TEST_F(MissionFail, TheFuelClockCreditsTheUnitsDueAndStopsAtTheCapacity) {
  constexpr int64_t kNow = 640'000'000'000'000'000;
  constexpr int64_t kUnit = 3'000'000'000;
  SetClockForTests([] { return kNow; });
  gc->textTime = Label("textTime");
  gc->textFuelDial = Label("textFuelDial");

  save().fuel = 5;
  save().fuelTime = kNow + 90 * 10'000'000LL;  // next unit in 90 s
  gc->UpdateTime();
  EXPECT_EQ(save().fuel, 5);
  EXPECT_EQ(gc->textTime->text, "00:01:30");
  EXPECT_EQ(gc->textFuelDial->text, "<color=brown><size=80>5</size></color>/20");

  // One unit fell due at fuelTime and two more in the whole periods since: 5 + 1 + 2 = 8. fuelTime
  // moves on by the same three periods, so the odd second still counts toward the next unit.
  save().fuelTime = kNow - 2 * kUnit - 10'000'000;  // two units and a second overdue
  gc->UpdateTime();
  EXPECT_EQ(save().fuel, 8) << "the due unit and one per whole period since";
  EXPECT_EQ(save().fuelTime, kNow + kUnit - 10'000'000);

  // Five periods and 40 s overdue: six units, the next due in a period less 40 s, unless that
  // overfills the tank, which is then full with the next unit a whole period away.
  struct Case { int32_t fuel; int64_t overdue; int32_t fuelAfter; int64_t nextIn; };
  constexpr int64_t k40s = 40 * 10'000'000LL;
  const Case cases[] = {{14, 5 * kUnit + k40s, 20, kUnit - k40s},  // exactly full: the clock keeps its phase
                        {19, 5 * kUnit + k40s, 20, kUnit},
                        {20, k40s, 20, kUnit}};                    // a full tank only restarts the clock
  // Six units are due in the first two cases: 14 + 6 is exactly 20, so the 40 s carry over, while
  // 19 + 6 = 25 is cut to 20 and the remainder is dropped. In the third, the single due unit
  // already overfills the tank.
  for (const Case& c : cases) {
    save().fuel = c.fuel;
    save().fuelTime = kNow - c.overdue;
    gc->UpdateTime();
    EXPECT_EQ(save().fuel, c.fuelAfter) << c.fuel;
    EXPECT_EQ(save().fuelTime, kNow + c.nextIn) << c.fuel;
  }
}

}  // namespace
}  // namespace ail
