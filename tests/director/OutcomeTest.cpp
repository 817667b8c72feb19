// The end of a mission through the engine's loop: the completed mission's reward, unlocks and
// statistics, a replay that leaves the save alone, the end buttons with the scenes and settings
// keys they leave for, the retry's fuel check with its dialog, and the host's advert answer.
#include <gtest/gtest.h>

#include "director/MissionOutcome.h"
#include "director/MissionScene.h"
#include "data/SettingsKeys.h"
#include "host/HostSystem.h"
#include "host/JSInterface.h"
#include "host/LocalGamesService.h"
#include "mission/GameState.h"
#include "platform/core/Log.h"
#include "platform/format/NumberFormat.h"
#include "platform/ui/Button.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

// The mission scene with the splash and menu scenes before it, so the mission is scene 2, and
// the outcome's widgets and component on the controller. A campaign mode completes the mission
// a few steps in; another mode flies on until `EndByTimeLimit` fails it.
class Outcome : public MissionScene {
 public:
  // Plain pointers into the scene that is loaded, owned by the engine. MakeWidgets fills them
  // while the scene is built and Wire then hands them to the controller, so they mean nothing
  // before Start.
  struct Widgets {
    ui::Button *finish, *retry, *replay, *refill, *advert, *cancel, *ok, *freeDiamonds, *rewardBomb;
    GameObject *dialog, *offers, *full, *offerPanel, *bombCard;
    ui::Text *title, *desc, *reward, *bonus, *missionTime, *distance, *clock;
  };

  // Set mode, missionIndex and withBridge before Start: the two lambdas in SetUp read them through
  // `this` when the scene is built, so a later change misses the scene already standing.
  int mode = game_mode::kTraining;
  int missionIndex = 0;
  bool withBridge = false;
  Widgets w{};
  JSInterface* bridge = nullptr;
  TempDir hostDir_;  // the simulated host's data

  void SetUp() override {
    // The order fixes the indexes the tests compare with: Splash is 0, Menu is 1, and the mission
    // scene comes after them, so both must be added before the base class sets up.
    engine.AddScene({"Splash", [](Engine&) {}});
    engine.AddScene({"Menu", [](Engine&) {}});
    MissionScene::SetUp();
    describe = [this](Engine& e, Mission& m) {
      if (withBridge) bridge = e.CreateObject("JSInterface")->AddComponent<JSInterface>();
      // The start marker is objective 0, so an objective index of 1 or more tells RunToEnd that
      // play has begun. In a campaign mode the next objective completes the mission as soon as it
      // is reached.
      m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart), 3));
      if (game_mode::IsCampaign(mode)) {
        m.objectives.push_back(Of(ot::kComplete));
      } else {
        Objective fly = Of(ot::kFlyTo);
        fly.waypoint = Marker(e, m, "WP", {0, 500, 9000});
        fly.radius = 10;
        m.objectives.push_back(fly);
      }
      MakeWidgets(e);
    };
    control = [this](GameControl& hub) {
      hub.gameMode = mode;
      // A campaign's mode value is also its index into missionID, and into campaignSave in the
      // tests below.
      if (game_mode::IsCampaign(mode)) hub.missionID[static_cast<size_t>(mode)] = missionIndex;
      // Wire reads the widgets that MakeWidgets stored and dereferences `ok`, so the objects must
      // exist by now. The outcome component is added last, when the controller's fields are
      // already filled.
      Wire(hub);
      hub.gameObject().AddComponent<MissionOutcome>();
    };
  }
  // The host and the games service are installed outside the fixture and would outlast it.
  // Clearing them keeps them from the next test and lets go of the host before its temporary
  // directory is removed.
  void TearDown() override {
    InstallHost(nullptr);
    InstallGamesService(nullptr);
    MissionScene::TearDown();
  }

  // Looks the save up through the global pointer at each call, so a check made after LoadGame sees
  // the save that was loaded.
  GAMESAVE& save() const { return *GameData::gameSave; }
  // The host `name` ("sim", "sim-nofill") around the game, its answers delivered every frame.
  void UseHost(const char* name) {
    // Call this before Start, as the tests do. A fatal assertion in a helper returns from the
    // helper alone, and the test that called it carries on.
    std::string error;
    std::unique_ptr<HostApp> host = CreateHost(name, hostDir_.path(), error);
    ASSERT_TRUE(host) << error;
    InstallHost(std::move(host));
    engine.AddSystem(std::make_unique<HostSystem>());
  }
  // Runs until the mission has ended; a mission of another mode than a campaign is failed by
  // its time limit once play has begun.
  void RunToEnd() {
    // A campaign mission can be over by the time the first wait ends, hence the second condition.
    // Lowering the time limit only after this wait lets the other modes get into play before they
    // fail.
    RunUntil([&] { return objective() >= 1 || game_state::IsOver(gc->gameState); }, 20);
    if (!game_mode::IsCampaign(mode)) mission->timeLimit = 0.01f;
    RunUntil([&] { return game_state::IsOver(gc->gameState); }, 20);
    // Both waits are bounded, so this tells a mission that ended from a wait that ran out.
    ASSERT_TRUE(game_state::IsOver(gc->gameState));
  }
  // Presses a button as a lifted finger does, then runs the frame that follows.
  void Press(ui::Button* button) {
    // Calls the handler directly, so a button works here even while its panel is hidden or still
    // waiting to appear. If the handler loads a scene, the new one is active when Press returns,
    // and `gc` may then point at a controller that is gone.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->onClick) << button->gameObject().name << " is not wired";
    button->onClick();
    Frame();
  }
  // A key that was not written reads as its `whenAbsent` value, which is what EndButtons compares
  // MenuID with when the menu page is -1.
  int Key(const keys::Key<int32_t>& key) const { return keys::Get(device().settings, key); }

 private:
  // The parents matter. The refill and advert buttons sit under `offers`, so one switch hides
  // both, and the Take button goes with its bomb card.
  void MakeWidgets(Engine& e) {
    auto text = [&](const char* name, GameObject* parent = nullptr) {
      return e.CreateObject(name, parent ? &parent->transform() : nullptr)->AddComponent<ui::Text>();
    };
    auto button = [&](const char* name, GameObject* parent = nullptr) {
      return e.CreateObject(name, parent ? &parent->transform() : nullptr)->AddComponent<ui::Button>();
    };
    w.finish = button("Finish");
    w.retry = button("Retry");
    w.replay = button("Replay");
    w.dialog = e.CreateObject("Dialog");
    w.title = text("Title", w.dialog);
    w.desc = text("Desc", w.dialog);
    w.clock = text("Clock", w.dialog);
    w.offers = e.CreateObject("Offers", &w.dialog->transform());
    w.refill = button("Refill", w.offers);
    w.advert = button("Advert", w.offers);
    w.full = e.CreateObject("Full", &w.dialog->transform());
    w.ok = button("OK", w.dialog);
    w.cancel = button("Cancel", w.dialog);
    // Starts hidden, so that finding it active after a retry shows the game opened it. The offer
    // panel below is left active for the opposite reason: EndOffers expects the game to have
    // hidden it.
    w.dialog->SetActive(false);
    w.offerPanel = e.CreateObject("Offer");
    w.freeDiamonds = button("FreeDiamonds", w.offerPanel);
    w.bombCard = e.CreateObject("Bomb", &w.offerPanel->transform());
    w.rewardBomb = button("Take", w.bombCard);
    w.reward = text("Reward");
    w.bonus = text("Bonus");
    w.missionTime = text("MissionTime");
    w.distance = text("Distance");
  }
  // Mostly one field to one widget, but the finish, retry and replay fields take a list, and
  // buttonDialOK takes the button's object instead of the button. buttonDialFuel is the whole
  // group of offers, shown in turn with buttonDialFuelFull.
  void Wire(GameControl& hub) const {
    hub.buttonFinish = {w.finish};
    hub.buttonRetry = {w.retry};
    hub.buttonReplay = {w.replay};
    hub.buttonRefill = w.refill;
    hub.buttonAdvert = w.advert;
    hub.buttonCancel = w.cancel;
    hub.getjtpanel = w.offerPanel;
    hub.buttonFreeDiamonds = w.freeDiamonds;
    hub.buttonRewardBomb = w.rewardBomb;
    hub.bombobject = w.bombCard;
    hub.buttonDialOK = &w.ok->gameObject();
    hub.dialog = w.dialog;
    hub.buttonDialFuel = w.offers;
    hub.buttonDialFuelFull = w.full;
    hub.dialogTitle = w.title;
    hub.dialogDesc = w.desc;
    hub.textTime = w.clock;
    hub.textReward = w.reward;
    hub.textBonus = w.bonus;
    hub.textMissionTime = w.missionTime;
    hub.textDistance = w.distance;
  }
};

// ---- the completed mission's reward and unlocks -------------------------------------------------

struct RewardCase {
  const char* name;
  int campaign, mission;
  int health;         // of 100
  bool passedBefore;  // the mission's state is already 1
  int64_t reward, bonus;
  // A mission's state is -1 while closed, 0 once opened and 1 when passed. The value -2 keeps the
  // test from reading past the end of missionState after a campaign's last mission.
  int nextState;  // the next mission's state afterwards, or -2 when the campaign has none
  int theatre;    // the theatre the mission's rule opens, or -1
};

// GoogleTest finds this by argument type and prints the case's name on failure instead of the
// struct's bytes, so it has to stay in the struct's namespace.
void PrintTo(const RewardCase& c, std::ostream* os) { *os << c.name; }

class Rewards : public Outcome, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Rewards, PaysTheRewardAndTheBonusForTheHealthLeftAndOpensWhatTheRulesOpen) {
  const RewardCase& c = GetParam();
  mode = c.campaign;
  missionIndex = c.mission;
  Start();
  // A reference into the live save, so it shows what the mission writes. It is used up to the
  // LoadGame near the end and not after it.
  std::vector<int32_t>& states = save().campaignSave[static_cast<size_t>(c.campaign)].missionState;
  if (c.passedBefore) states[static_cast<size_t>(c.mission)] = 1;
  // A full copy, taken after the passed flag is set, so the differences checked below come from
  // the mission alone.
  const GAMESAVE before = save();
  // With fullblood at 100, blood reads as a percentage. Both are set before the mission runs,
  // since the bonus depends on the health left when it completes.
  player()->fullblood = 100;
  player()->blood = c.health;
  RunToEnd();

  EXPECT_EQ(gc->gameState, game_state::kComplete);
  EXPECT_EQ(save().funds, before.funds + c.reward + c.bonus);
  EXPECT_EQ(save().totalFundsEarned, before.totalFundsEarned + c.reward + c.bonus);
  EXPECT_EQ(save().missionCompletes, before.missionCompletes + 1);
  EXPECT_GT(save().totalPlayTime, before.totalPlayTime);
  EXPECT_EQ(w.reward->text, FormatNumber(c.reward, "#,##0"));
  EXPECT_EQ(w.bonus->text, FormatNumber(c.bonus, "#,##0"));
  EXPECT_EQ(objectiveLine->text, Line(game_text::kObjectiveComplete));
  EXPECT_EQ(states[static_cast<size_t>(c.mission)], 1);
  // The key marks a first pass: completing a mission whose state was already 1 leaves it at 0.
  EXPECT_EQ(Key(keys::kMissionPassed), c.passedBefore ? 0 : 1);
  if (c.nextState != -2) {
    EXPECT_EQ(states[static_cast<size_t>(c.mission) + 1], c.nextState);
  }
  // Theatre 0 is open from the start. A case with theatre -1 matches no index, so all the others
  // must still be closed.
  for (size_t k = 0; k < save().sceneUnlock.size(); ++k)
    EXPECT_EQ(save().sceneUnlock[k], k == 0 || static_cast<int>(k) == c.theatre ? 1 : 0) << "theatre " << k;
  // At 30 steps a second, 90 steps are the three seconds.
  EXPECT_EQ(gc->resultCount, 90) << "the result panel follows three seconds later";
  EXPECT_EQ(camera->mode, 1);
  EXPECT_EQ(camera->CineCamMode, 1) << "the completion view";
  EXPECT_GE(gc->objectives[0].initTrans->transform().position().y, 1000) << "the aircraft flies on, climbing";

  // Kept in a local because LoadGame brings back the stored save; a reward held only in memory
  // would be lost there and the sums would differ.
  const int64_t funds = save().funds;
  ASSERT_TRUE(GameData::LoadGame());
  EXPECT_EQ(save().funds, funds) << "the reward is in the stored save";
}

// The bonus is a share of the reward scaled by health. 900 at 60 % would be 1,500 at full health,
// half of 3,000; 7,500 at full health is a quarter of 30,000; 17,500 at 50 % would be 35,000, half
// of 70,000.
const RewardCase kRewards[] = {
    {"training's last mission, 60 % health", 0, 9, 60, false, 3000, 900, -2, -1},
    {"campaign 1 mission 5, full health, opens theatre 1", 1, 5, 100, false, 30000, 7500, 0, 1},
    {"campaign 2 mission 13, half health, opens theatre 4", 2, 13, 50, false, 70000, 17500, 0, 4},
    {"a mission without a bonus factor", 1, 4, 100, false, 30000, 0, 0, -1},
    {"a passed mission pays again and opens nothing", 1, 5, 100, true, 30000, 7500, -1, -1},
};
// GoogleTest allows only letters, digits and underscores in these names, so the index stands in
// for the descriptive text: Case0, Case1 and so on.
INSTANTIATE_TEST_SUITE_P(Rules, Rewards, ::testing::ValuesIn(kRewards),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Outcome, ACompletionOutsideTheCatalogueShowsTheScreenAndPaysNothing) {
  mode = game_mode::kCampaign1;
  // Valid indexes run from 0 to 19, which makes 20 the first one outside.
  missionIndex = 20;  // campaign 1 has 20 missions
  LogCapture log;
  Start();
  const GAMESAVE before = save();
  RunToEnd();
  EXPECT_EQ(gc->gameState, game_state::kComplete);
  EXPECT_EQ(save().funds, before.funds);
  EXPECT_EQ(w.reward->text, "0");
  EXPECT_TRUE(log.Contains("no such mission"));
}

// ---- a replay ---------------------------------------------------------------------------------

TEST_F(Outcome, AReplayThatEndsAndIsLeftWritesNothingAndReportsNothing) {
  auto games = std::make_unique<LocalGamesService>(std::filesystem::path());
  // Taken before the pointer is moved. The move hands over ownership without moving the object, so
  // the reference holds until TearDown removes the service.
  LocalGamesService& service = *games;
  InstallGamesService(std::move(games));
  // Must be written before Start, because the controller takes its replay flag from this key when
  // the scene begins.
  keys::Set(device().settings, keys::kReplay, 1);
  mode = game_mode::kCampaign1;
  Start();
  // Comparing the whole save as bytes catches a change in any stored field, not just in funds or
  // unlocks.
  const std::vector<uint8_t> before = GameData::GameSaveToBytes();
  // An ordinary mission would bank this on leaving, 90000 / 30000 = 3, so the unchanged save shows
  // that a replay skips that step too.
  gc->distance = 90000;
  RunToEnd();
  EXPECT_EQ(gc->gameState, game_state::kComplete);
  EXPECT_EQ(w.reward->text, "10,000") << "the screen still shows what the mission pays";
  Press(w.finish);
  EXPECT_EQ(engine.activeSceneIndex(), 1);
  EXPECT_TRUE(GameData::GameSaveToBytes() == before);
  ASSERT_TRUE(GameData::LoadGame());
  EXPECT_TRUE(GameData::GameSaveToBytes() == before) << "nor in the stored save";
  EXPECT_TRUE(service.record().achievements.empty());
  EXPECT_TRUE(service.record().bestScores.empty());
}

TEST_F(Outcome, LeavingACompletedMissionReportsTheSavesCountersToTheGamesService) {
  auto games = std::make_unique<LocalGamesService>(std::filesystem::path());
  LocalGamesService& service = *games;
  InstallGamesService(std::move(games));
  Start();
  RunToEnd();
  Press(w.finish);
  EXPECT_EQ(service.record().bestScores.at("missions"), 1);
  EXPECT_EQ(service.record().achievements.at("missions_1"), 100);
  // One passed mission of training's ten does not finish the campaign, so its achievement must be
  // absent, not merely incomplete.
  EXPECT_FALSE(service.record().achievements.contains("campaign_0"));
}

// ---- the end buttons ----------------------------------------------------------------------------

struct EndCase {
  const char* name;
  int mode;
  int button;  // 0 finish, 1 retry, 2 replay
  int scene;
  int menuPage;  // the "MenuID" key afterwards, or -1 when it is not written
  int replay;    // the "Replay" key afterwards
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndButtons : public Outcome, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndButtons, LoadTheirSceneWithTheirSettingsKeys) {
  const EndCase& c = GetParam();
  mode = c.mode;
  Start();
  RunToEnd();
  const double distance = save().totalDistance;
  // Replaces what was really flown with a known figure. The save counts in units of 30000, so
  // 45000 adds 1.5.
  gc->distance = 45000;
  // The order must match the numbering of EndCase::button.
  ui::Button* buttons[] = {w.finish, w.retry, w.replay};
  Press(buttons[c.button]);
  EXPECT_EQ(engine.activeSceneIndex(), c.scene);
  EXPECT_EQ(Key(keys::kReplay), c.replay);
  EXPECT_EQ(Key(keys::kMenuID), c.menuPage < 0 ? keys::kMenuID.whenAbsent : c.menuPage);
  EXPECT_DOUBLE_EQ(save().totalDistance, distance + 1.5) << "the leaving step banks the distance";
  // The finish cases end here, in the menu scene. Retry and replay load the mission scene afresh,
  // so the controller has to be looked up again before it is read.
  if (c.scene != 2) return;
  gc = engine.FindObjectOfType<GameControl>();
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->isReplay, c.replay) << "the mission scene starts again from the key";
  Frame();
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
}

const EndCase kEndCases[] = {
    {"finish a campaign mission", game_mode::kCampaign1, 0, 1, 10, 0},
    {"finish free flight", game_mode::kFreeFlight, 0, 1, 3, 0},
    {"finish a survival run", game_mode::kSurvival, 0, 1, 2, 0},
    {"retry", game_mode::kTraining, 1, 2, -1, 0},
    {"replay", game_mode::kTraining, 2, 2, -1, 1},
};
INSTANTIATE_TEST_SUITE_P(Buttons, EndButtons, ::testing::ValuesIn(kEndCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(Outcome, ASurvivalRunOf500KillsEndedInTheLoopPaysTheCap) {
  mode = game_mode::kSurvival;
  Start();
  // Play must have begun before the kills are set. RunToEnd then finds its first wait already met
  // and goes straight to the time limit.
  RunUntil([&] { return objective() >= 1; }, 20);
  const int64_t funds = save().funds;
  gc->planeKills = 500;
  RunToEnd();
  EXPECT_EQ(gc->gameState, game_state::kFailed);
  // A survival run ends as failed and still pays. The payment stops at 128,000, while the record
  // below keeps the full 500 kills.
  EXPECT_EQ(save().funds, funds + 128000);
  EXPECT_EQ(save().maxSurvivalKills, 500);
}

// ---- the retry's fuel check and the fuel dialog -------------------------------------------------

// Training mission 9 costs 4 fuel; the retry finds 2.
class FuelDialog : public Outcome {
 public:
  void OpenByRetry() {
    missionIndex = 9;
    Start();
    // Set after Start, when the save is in place, and before the mission completes. Completion
    // stores the save, so the stored fuel is 2 as well, which AdvertOffer relies on when no advert
    // is shown.
    save().fuel = 2;
    RunToEnd();
    // The same controller after the press means that the scene was not loaded again.
    GameControl* ended = gc;
    Press(w.retry);
    ASSERT_EQ(engine.FindObjectOfType<GameControl>(), ended) << "the retry did not happen";
  }
};

TEST_F(FuelDialog, ARetryWithTooLittleFuelOpensTheDialogInstead) {
  OpenByRetry();
  EXPECT_TRUE(w.dialog->activeSelf());
  EXPECT_EQ(w.title->text, Line(10));
  EXPECT_EQ(w.desc->text, Line(11) + "4" + Line(12));
  EXPECT_TRUE(w.offers->activeSelf());
  EXPECT_FALSE(w.full->activeSelf());
  EXPECT_FALSE(w.ok->gameObject().activeSelf());
  EXPECT_EQ(save().fuel, 2) << "the mission scene deducts nothing";
  Press(w.cancel);
  EXPECT_FALSE(w.dialog->activeSelf());
}

TEST_F(FuelDialog, ARefillForFiveDiamondsFillsTheTankAndTheRetryGoesAhead) {
  OpenByRetry();
  // Exactly the price, so this is the least that can pay; the next test tries one fewer.
  save().diamonds = 5;
  Press(w.refill);
  EXPECT_EQ(save().diamonds, 0);
  EXPECT_EQ(save().totalGoldSpent, 5);
  EXPECT_EQ(save().fuel, GameData::maxFuel);
  EXPECT_EQ(w.desc->text, Line(14));
  EXPECT_FALSE(w.clock->gameObject().activeSelf());
  EXPECT_TRUE(w.full->activeSelf());
  EXPECT_FALSE(w.offers->activeSelf());
  const Ref<GameControl> ended = gc;  // a handle: a new controller may reuse the old one's memory
  Press(w.retry);
  EXPECT_EQ(ended.get(), nullptr) << "the mission scene loaded again";
  EXPECT_EQ(engine.activeSceneIndex(), 2);
}

TEST_F(FuelDialog, ARefillWithoutFiveDiamondsSaysSoAndChangesNothing) {
  OpenByRetry();
  save().diamonds = 4;
  Press(w.refill);
  EXPECT_EQ(save().diamonds, 4);
  EXPECT_EQ(save().fuel, 2);
  EXPECT_EQ(w.title->text, Line(33));
  EXPECT_EQ(w.desc->text, Line(34));
  EXPECT_TRUE(w.ok->gameObject().activeSelf());
  EXPECT_FALSE(w.offers->activeSelf());
  Press(w.ok);
  EXPECT_FALSE(w.dialog->activeSelf());
}

// The advert button asks the simulated host, whose answer comes back through the bridge on the
// next frame: a watched advert is one fuel unit; no advert changes the dialog's text.
class AdvertOffer : public FuelDialog, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdvertOffer, TheHostsAnswerReachesTheDialog) {
  const bool fills = std::string(GetParam()) == "sim";
  UseHost(GetParam());
  // Needed before the scene is built, since the bridge is created with it. Without the bridge the
  // host's answer would have no way to the controller.
  withBridge = true;
  OpenByRetry();
  ASSERT_EQ(bridge->gameControl.get(), gc);
  const std::string offer = w.desc->text;
  Press(w.advert);
  // Press has already run one frame; this second one leaves room for the answer, which arrives a
  // frame after the request.
  Frame();
  EXPECT_EQ(save().fuel, fills ? 3 : 2);
  EXPECT_EQ(w.desc->text, fills ? offer : Line(15));
  ASSERT_TRUE(GameData::LoadGame());
  EXPECT_EQ(save().fuel, fills ? 3 : 2) << "the unit is in the stored save";
}

// The names are compared as std::string because == on two char pointers compares addresses. The
// hyphen in "sim-nofill" is not allowed in a test name, hence the mapping.
INSTANTIATE_TEST_SUITE_P(Hosts, AdvertOffer, ::testing::Values("sim", "sim-nofill"),
                         [](const auto& info) { return std::string(info.param == std::string("sim") ? "Sim" : "SimNoFill"); });

// The end screens' offer panel shows a second after the end; its offers pay only for a watched
// video: 20 diamonds, saved, and the ordnance card goes.
class EndOffers : public Outcome, public ::testing::WithParamInterface<const char*> {};

TEST_P(EndOffers, PayOnlyForAWatchedVideo) {
  const bool fills = std::string(GetParam()) == "sim";
  UseHost(GetParam());
  Start();
  RunToEnd();
  EXPECT_FALSE(w.offerPanel->activeSelf());
  // One second is 30 steps; the extra frame carries the run past the moment the panel appears.
  Frames(31);
  EXPECT_TRUE(w.offerPanel->activeSelf()) << "a second after the end";
  // Read just before the press, so whatever the mission itself paid stays out of the comparison.
  const int64_t diamonds = save().diamonds, earned = save().totalGoldEarned;
  Press(w.freeDiamonds);
  EXPECT_EQ(save().diamonds, diamonds + (fills ? 20 : 0));
  EXPECT_EQ(save().totalGoldEarned, earned + (fills ? 20 : 0));
  ASSERT_TRUE(GameData::LoadGame());
  EXPECT_EQ(save().diamonds, diamonds + (fills ? 20 : 0)) << "the diamonds are in the stored save";
  Press(w.rewardBomb);
  EXPECT_EQ(w.bombCard->activeSelf(), !fills);
}

INSTANTIATE_TEST_SUITE_P(Hosts, EndOffers, ::testing::Values("sim", "sim-nofill"),
                         [](const auto& info) { return std::string(info.param == std::string("sim") ? "Sim" : "SimNoFill"); });

}  // namespace
}  // namespace ail::test
