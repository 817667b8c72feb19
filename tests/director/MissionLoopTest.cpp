// The mission loop around the objectives: the failure tests in their order, survival waves,
// the back key during a cinematic, and the start-up and first frame.
#include <gtest/gtest.h>

#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullBackend.h"
#include "director/MissionScene.h"
#include "host/JSInterface.h"
#include "mission/GameState.h"

namespace ail::test {
namespace {

namespace ot = objective_type;

// ---- failure tests: the first that holds gives the reason ------------------------------------

struct FailureCase {
  const char* name;
  // Each flag makes one failure condition true. Several may be set at once, because the test is
  // about which one wins.
  bool playerDead, missionTimeOver, ceilingExceeded, criticalLost;
  int expectedLine;  // -1: the mission's failText
};

// Joins the mission fixture to a table row. Every row gets its own fixture object, so no engine or
// mission state passes from one case to the next.
class FailureOrder : public MissionScene, public ::testing::WithParamInterface<FailureCase> {};

// Starts a mission that cannot finish on its own, sets all the failure conditions of the row
// between two frames, then runs a single frame. With every condition new in the same step, only
// the order of the director's tests decides the reason.
TEST_P(FailureOrder, TheFirstFailureThatHoldsGivesTheReason) {
  const FailureCase& c = GetParam();
  // Filled by the describe function, which runs inside Start() while the scene is built. It is
  // null before that.
  GameObject* critical = nullptr;
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    Objective fly = Of(ot::kFlyTo);
    fly.waypoint = Marker(e, m, "WP", {0, 500, 9000});
    // The waypoint is 9000 ahead with a radius of 10, so the few frames below cannot reach it and
    // complete the objective.
    fly.radius = 10;
    m.objectives.push_back(fly);
    critical = Building(e, m, "Convoy", {0, 10, 300});
    m.criticals.emplace_back(critical);
    // Must be set here, before the start-up, and only for the row that expects it. The other rows
    // keep the default text.
    if (c.expectedLine < 0) m.failText = "the convoy was lost";
  };
  Start();
  RunUntil([&] { return objective() >= 1; }, 10);
  Frames(3);
  // Guards the setup: a mission that had already failed would make the checks below meaningless.
  ASSERT_EQ(gc->gameState, game_state::kPlaying);
  // Every condition of the case comes true before the same step.
  if (c.playerDead) player()->isDead = true;
  if (c.missionTimeOver) mission->timeLimit = 0.01f;
  // On this fly-to objective initVel.y acts as a height limit, not as a speed. The start height of
  // 500 m is 500 x 3.28 = 1640 ft, which is above 1000.
  if (c.ceilingExceeded) gc->objectives[1].initVel.y = 1000;  // ft; the aircraft flies at about 1640
  // Kill only marks the target dead. The object stays in the scene, so the pointer is still valid.
  if (c.criticalLost) Kill(critical);
  Frame();
  ASSERT_EQ(gc->gameState, game_state::kFailed) << c.name;
  EXPECT_EQ(gc->failReason, c.expectedLine < 0 ? "the convoy was lost" : Line(c.expectedLine)) << c.name;
}

// Each of the first four rows drops the condition that won in the row before, so the next one in
// the order shows. The last row repeats the flags of the fourth and differs only in the mission's
// own text.
const FailureCase kFailures[] = {
    {"dead player before every other", true, true, true, true, game_text::kFailDestroyed},
    {"time over before the ceiling and the critical object", false, true, true, true, game_text::kFailTimeOver},
    {"a ceiling objective skips the critical test", false, false, true, true, game_text::kFailCeiling},
    {"critical object lost, default text", false, false, false, true, game_text::kFailLost},
    {"critical object lost, the mission's own text", false, false, false, true, -1},
};
// Test names may hold only letters, digits and underscores, so the index is used here and the
// readable name goes into the failure output.
INSTANTIATE_TEST_SUITE_P(Order, FailureOrder, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(MissionScene, AnObjectiveTimeLimitOfMinusOneKeepsThePreviousClock) {
  describe = [&](Engine& e, Mission& m) {
    // With a countdown of 15, objective 1 begins well after the mission clock has started. That
    // gap is what the test measures.
    Objective first = PlaceInAir(Marker(e, m, "Start", kAirStart), 15);
    first.timeLimit = 1;
    m.objectives.push_back(first);
    Objective hold = Of(ot::kHold);
    hold.timeLimit = -1;
    m.objectives.push_back(hold);
  };
  Start();
  Frames(20);
  EXPECT_EQ(objective(), 1);
  // The -1 has been replaced by the limit of objective 0, so later code reads a real limit here.
  EXPECT_FLOAT_EQ(gc->objectives[1].timeLimit, 1);
  // Now 35 frames have run since the start, but only about 20 since objective 1 began. The 1 s
  // limit is passed on the first count and not on the second, so a clock restarted at objective 1
  // would still be playing.
  Frames(15);
  EXPECT_EQ(gc->gameState, game_state::kFailed) << "1 s from objective 0's start, not objective 1's";
  EXPECT_EQ(gc->failReason, Line(game_text::kFailTimeOver));
}

// ---- survival ---------------------------------------------------------------------------------

TEST_F(MissionScene, SurvivalRepeatsTheLastThreeOfTenWaves) {
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    m.objectives.push_back(Of(ot::kSurvivalSpawn, 3));
    m.objectives.push_back(Of(ot::kSurvivalFight));
    m.enemyTrans.emplace_back(Marker(e, m, "Spawn", {0, 800, 3000}));
    // The plane's spec is 0.1 times the record's index, which lets the loop below tell from the
    // spawned aircraft which record was used.
    for (int k = 0; k < 10; ++k)
      m.survivalWaves.push_back({.enemyCount = 1, .planeID = {0}, .transID = {0}, .planeSpec = {0.1f * k}, .ai_strenth = {0.5f}});
    m.waveRepeat = 3;
  };
  // The mode has to be set through control, which runs before the director is added to the scene.
  control = [](GameControl& hub) { hub.gameMode = game_mode::kSurvival; };
  Start();
  std::vector<int> fought;
  // Each wave: wait for the fight, note the record, shoot the wave down.
  while (fought.size() < 16) {
    // RunUntil returns its limit when the condition never came true, so a result below 20 means
    // the fight began. The ASSERT also ends the loop if a wave never arrives.
    ASSERT_LT(RunUntil([&] { return objective() == 2; }, 20), 20) << "wave " << fought.size();
    // waveClamp is the index of the record in use, while wave goes on counting. The two part once
    // the ten records are used up.
    fought.push_back(gc->waveClamp);
    const std::vector<Ref<GameObject>>& wave = gc->objectives[2].enemy;
    ASSERT_EQ(wave.size(), 1u);
    auto* plane = wave[0]->GetComponent<Airplane>();
    EXPECT_TRUE(wave[0]->activeSelf());
    EXPECT_EQ(wave[0]->tag, "AirR");
    EXPECT_FLOAT_EQ(plane->spec[0], 0.1f * gc->waveClamp);
    // The authored strength of 0.5 reaches this field as 0.35, not unchanged.
    EXPECT_FLOAT_EQ(plane->ai_strenthP, 0.35f);
    // The object is removed, not just marked dead, so plane must not be used after this line.
    engine.Destroy(wave[0].get());
    // Gives the director a step to see the empty wave. Without it objective() would still be 2,
    // and the next turn would record the same wave again.
    Frame();
  }
  // From wave 10 on the record is 7 + (wave - 10) % 3: wave 12 uses record 9 and wave 13 goes back
  // to 7.
  EXPECT_EQ(fought, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 7, 8, 9, 7, 8, 9}));
  EXPECT_EQ(gc->wave, 16);
}

// One wave of three aircraft that differ in their authored strength, so each takes another role: 0
// patrols, -1 patrols as a turret, and 0.5 chases.
TEST_F(MissionScene, AWaveSpawnsPatrolsTurretsAndChasersAtTheirDistances) {
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    m.objectives.push_back(Of(ot::kSurvivalSpawn, 3));
    m.objectives.push_back(Of(ot::kSurvivalFight));
    // The spawn points stand 300 apart, at x = 0, 300 and 600, and transID gives each aircraft its
    // own.
    for (int k = 0; k < 3; ++k) m.enemyTrans.emplace_back(Marker(e, m, "Spawn", {300.0f * k, 800, 3000}));
    m.survivalWaves.push_back(
        {.enemyCount = 3, .planeID = {0, 0, 0}, .transID = {0, 1, 2}, .planeSpec = {0.2f, 0.2f, 0.2f}, .ai_strenth = {0, -1, 0.5f}});
  };
  control = [](GameControl& hub) { hub.gameMode = game_mode::kSurvival; };
  Start();
  ASSERT_LT(RunUntil([&] { return objective() == 2; }, 20), 20);
  const auto& wave = gc->objectives[2].enemy;
  ASSERT_EQ(wave.size(), 3u);
  const int states[] = {ai_state::kPatrol, ai_state::kPatrol, ai_state::kChase};
  const bool turrets[] = {false, true, false};
  for (size_t k = 0; k < 3; ++k) {
    auto* a = wave[k]->GetComponent<Airplane>();
    EXPECT_EQ(a->ai_state, states[k]) << k;
    EXPECT_EQ(a->isTurret, turrets[k]) << k;
    // The distance grows by 40 with the place in the wave: 80, 120 and 160.
    EXPECT_FLOAT_EQ(a->chaseDistance, 80.0f + 40.0f * static_cast<float>(k));
    // Each aircraft's first waypoint is the marker it spawned at. at() throws on an empty list, so
    // a missing waypoint fails the test and does not read past the end.
    EXPECT_EQ(a->waypoint.at(0).get(), mission->enemyTrans[k].get());
  }
  auto* chaser = wave[2]->GetComponent<Airplane>();
  // The authored 0.5 arrives unchanged in ai_strenthR, while ai_strenthP gets the reduced 0.35.
  EXPECT_FLOAT_EQ(chaser->ai_strenthR, 0.5f);
  EXPECT_FLOAT_EQ(chaser->ai_strenthP, 0.35f);
}

// ---- the back key ---------------------------------------------------------------------------

TEST_F(MissionScene, TheBackKeyPausesPlayButNotACinematic) {
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    Objective cine = Of(ot::kCinematic, 30);
    cine.initTrans = Marker(e, m, "Look", {0, 0, 0});
    m.objectives.push_back(cine);
    m.objectives.push_back(Of(ot::kHold));
  };
  Start();
  RunUntil([&] { return objective() == 1; }, 10);
  // The tap is pressed and released within this one frame, so no held key is left over for the
  // later frames.
  Frame(true);
  EXPECT_EQ(gc->gameState, game_state::kPlaying) << "the cinematic goes on";
  // The limit of 40 leaves room for the cinematic's countdown of 30. The ASSERT after it makes
  // sure that the second tap falls in normal play.
  RunUntil([&] { return objective() == 2; }, 40);
  ASSERT_EQ(objective(), 2);
  Frame(true);
  EXPECT_EQ(gc->gameState, game_state::kPaused);
  EXPECT_EQ(engine.time().timeScale, 0.0f);
  // frame_i counts mission steps, not engine frames: the five frames below still run, but must
  // leave it alone.
  const int64_t steps = gc->frame_i;
  Frames(5);
  EXPECT_EQ(gc->frame_i, steps) << "no steps while paused";
  gc->ResumeGame();
  Frame();
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
}

TEST_F(MissionScene, F10AsksTheRendererForANumberedScreenshotInTheDataFolder) {
  // The engine owns the renderer and the raw pointer is only for the checks. The null backend
  // cannot save an image, so its error text is the proof that a request arrived.
  auto* renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullBackend>()));
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    m.objectives.push_back(Of(ot::kHold));
  };
  Start();
  Frame();
  // Frame() can only tap Escape, so the input is built by hand in the same order: begin, set keys,
  // end, run. F10 is not released, which leaves it held for the next frame.
  Input::state().BeginFrame();
  Input::state().SetKey(KeyCode::F10, true);
  Input::state().EndFrame(Time::kStep);
  engine.RunFrame(Time::kStep);
  // The counter that numbers the screenshots has moved by one. It must stay there while the key is
  // merely held.
  EXPECT_EQ(gc->updatecount, 1);
  EXPECT_TRUE(std::filesystem::is_directory(device().dataDir / "capture"));
  EXPECT_EQ(renderer->screenshotError(), "this renderer has no pixels to save") << "the request reached the renderer";
  Frame();  // the key is held, not pressed again
  EXPECT_EQ(gc->updatecount, 1);
}

// ---- start-up and begin play --------------------------------------------------------------------

TEST_F(MissionScene, StartUpMakesThePlayerFromTheSettingsAndTheFirstFrameBeginsPlay) {
  // The settings must be written before Start(), since the start-up reads them while the scene
  // loads.
  SettingsStore& s = device().settings;
  keys::Set(s, keys::kGameMode, game_mode::kFreeFlight);
  keys::Set(s, keys::kPlaneID, 0);
  // Four different values, so that a swapped index would show in the comparison below.
  const float spec[] = {0.4f, 0.3f, 0.6f, 0.2f};
  for (size_t k = 0; k < 4; ++k) keys::Set(s, keys::kPlayerSpec[k], spec[k]);
  GameObject* start = nullptr;
  describe = [&](Engine& e, Mission& m) {
    start = Marker(e, m, "Start", {100, 600, -200});
    start->transform().SetRotation(Euler({0, 90, 0}));
    m.objectives.push_back(PlaceInAir(start));
    m.objectives.push_back(Of(ot::kHold));
    // The mission asks for bombs, so the unarmed result below must come from the free flight mode
    // and not from an empty mission field.
    m.sec_weapon = sec_weapon::kBomb;
  };
  Start();
  // Loading alone leaves the mission in the starting state. Play begins with the first frame, so
  // everything up to Frame() checks the start-up by itself.
  EXPECT_EQ(gc->gameState, game_state::kStarting);
  Airplane* plane = player();
  ASSERT_NE(plane, nullptr);
  EXPECT_FALSE(plane->isAI);
  EXPECT_EQ(plane->type, -1);
  EXPECT_EQ(plane->GCtrl.get(), gc);
  EXPECT_EQ(plane->spec, (std::array<float, 4>{0.4f, 0.3f, 0.6f, 0.2f}));
  EXPECT_EQ(plane->sec_weapon, sec_weapon::kUnarmed) << "free flight: no weapons";
  EXPECT_EQ(gc->fuelcost, 0);
  EXPECT_EQ(plane->calibrate, glm::vec2(-0.7071f, -0.7071f)) << "no CalibX key";
  EXPECT_LT(glm::length(plane->transform().position() - start->transform().position()), 1e-3f);
  EXPECT_EQ(camera->target.get(), &plane->gameObject());
  EXPECT_EQ(camera->ThirdCam, plane->ThirdCam);
  ASSERT_EQ(plane->waypoint.size(), 1u);
  EXPECT_EQ(plane->waypoint[0].get(), start);

  Frame();
  EXPECT_EQ(gc->gameState, game_state::kPlaying);
  EXPECT_EQ(gc->fadeCount, 59) << "the fade in started at 60 and ran one frame";
  EXPECT_EQ(info[0]->text, Line(19)) << "free flight shows the flight time";
}

// Settings from outside are checked where they are used: an aircraft number the scene does not
// have stops the start-up with a message, and the scene runs on without a mission.
TEST_F(MissionScene, AnUnknownAircraftInTheSettingsStopsTheStartUpWithAMessage) {
  keys::Set(device().settings, keys::kPlaneID, 99);
  keys::Set(device().settings, keys::kSkyID, -4);
  describe = [&](Engine& e, Mission& m) { m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart))); };
  // Must exist before Start(), because the message is written during loading.
  LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains("no aircraft 99 (the scene has 1)"));
  EXPECT_EQ(player(), nullptr);
  Frames(5);
  // In a good start one frame is enough to begin play. Here the state is still none after five.
  EXPECT_EQ(gc->gameState, game_state::kNone);
}

// The mission scene binds itself to the host bridge, so the host's advert answers reach it.
TEST_F(MissionScene, TheHostsAdvertAnswersReachTheMissionThroughTheBridge) {
  JSInterface* bridge = nullptr;
  ui::Text* dialog = nullptr;
  // The bridge is created with the mission's objects, before the hub and its director, so it is
  // already in the scene when the director starts.
  describe = [&](Engine& e, Mission& m) {
    bridge = e.CreateObject("JSInterface")->AddComponent<JSInterface>();
    dialog = e.CreateObject("DialogDesc")->AddComponent<ui::Text>();
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
  };
  control = [&](GameControl& hub) {
    hub.gameMode = game_mode::kSurvival;  // a survival start costs 3
    hub.dialogDesc = dialog;
  };
  LogCapture log;  // no host system in this engine: the bridge says so
  Start();
  // The binding goes both ways: the bridge knows the hub for incoming answers, and the hub knows
  // the bridge.
  EXPECT_EQ(bridge->gameControl.get(), gc);
  EXPECT_EQ(gc->jsInterface.get(), bridge);

  // SetUp cleared gameSave, so this line relies on the start-up having made a new one. One below
  // the maximum lets the first reward fill the tank and the second test the cap.
  GameData::gameSave->fuel = GameData::maxFuel - 1;
  bridge->jsHandleReward();
  EXPECT_EQ(GameData::gameSave->fuel, GameData::maxFuel);
  bridge->jsHandleReward();
  EXPECT_EQ(GameData::gameSave->fuel, GameData::maxFuel) << "a full tank stays full";
  bridge->jsHandleFill();
  // The dialog text is put together around the survival cost of 3.
  EXPECT_EQ(dialog->text, Line(11) + "3" + Line(12));
  bridge->jsHandleNoFill();
  EXPECT_EQ(dialog->text, Line(15));
  engine.Destroy(&bridge->gameObject());
}

// The mission's text in the scene's language replaces the authored texts, line by line.
TEST_F(MissionScene, TheMissionTextOfThePlayersLanguageFillsTheObjectivesAndTheFailText) {
  device().settings.SetString("lang", "zh");  // chosen on the menu's settings page
  auto reference = std::make_shared<TextAsset>(TextAsset{"\nreference\nreference\n\n"});
  auto translated = std::make_shared<TextAsset>(TextAsset{"\nHead\\nline\nfirst\nsecond\nthe last stand fell\n"});
  describe = [&](Engine& e, Mission& m) {
    m.objectives.push_back(PlaceInAir(Marker(e, m, "Start", kAirStart)));
    Objective o = Of(ot::kHold);
    o.texts = "authored";
    o.msgs = {"authored", "authored"};
    m.objectives.push_back(o);
    m.texts = reference;
  };
  // The mission holds the same reference asset that stands in the first language row. The
  // translation has the same place in the second row.
  control = [&](GameControl& hub) { hub.gameText->missionLangs = {{{reference}}, {{translated}}}; };
  Start();
  const Objective& hold = gc->objectives[1];
  EXPECT_EQ(hold.texts, "Head\nline") << "a loaded text's backslash-n is a line break";
  EXPECT_EQ(hold.msgs, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(mission->failText, "the last stand fell");
  RunUntil([&] { return objective() == 1; }, 10);
  EXPECT_EQ(message->text, "Head\nline");
}

// The template the start-up makes for each choice; touch control of the training campaign's first
// two missions picks their own versions.
struct NameCase {
  // The mission number is written to all three missionID entries. In the table below, map picks
  // the name for modes 10 and 20.
  int mode, mission, map, controlMode;
  std::string expected;  // empty: the choice names none and the scene stays without a mission
};
class TemplateNames : public MissionScene, public ::testing::WithParamInterface<NameCase> {};

// No describe function is set, so the scene is built without a Mission object, and one can only
// come from a template.
TEST_P(TemplateNames, TheChoiceMakesItsTemplate) {
  const NameCase& c = GetParam();
  // The position of a row matters, since the director picks the row by mode and control and then
  // the name by mission or map number.
  const std::vector<MAPSTRINGS> names = {{{"C0M0", "C0M1", "C0M2"}}, {{"C1M0"}}, {{"C2M0"}},
                                         {{"Free0", "Free1"}},       {{"Surv0"}}, {{"Touch0", "Touch1"}}};
  for (const MAPSTRINGS& row : names)
    for (const std::string& name : row.names) {
      // The smallest mission that can start: one objective whose initTrans refers to the child
      // Start by its path, such as C0M1/Start.
      const nlohmann::json tree = {{"objects",
                                    {{{"name", name},
                                      {"components", {{{"type", "Mission"}, {"objectives", {{{"initTrans", {{"ref", name + "/Start"}}}}}}}}},
                                      {"children", {{{"name", "Start"}, {"position", {0, 500, 0}}}}}}}}};
      std::string error;
      auto parsed = content::ParseTemplate(tree, name, engine.assets(), error);
      ASSERT_TRUE(parsed) << error;
      engine.assets().Add<ObjectTemplate>("Missions/" + name, std::make_shared<ObjectTemplate>(std::move(*parsed)));
    }
  control = [&](GameControl& hub) {
    // Build sets isTest to true before it calls control, so this overrides it and lets the
    // start-up make a template.
    hub.isTest = false;
    hub.gameMode = c.mode;
    hub.missionID = {c.mission, c.mission, c.mission};
    hub.mapID = c.map;
    hub.mapStrings = names;
  };
  keys::Set(device().settings, keys::kControlMode, c.controlMode);
  LogCapture log;
  Start();
  Mission* made = gc->mission.get();
  if (c.expected.empty()) {
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(gc->gameState, game_state::kNone) << "start-up cannot continue";
    EXPECT_TRUE(log.Contains("names no mission template"));
    return;
  }
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject().name, c.expected);
  EXPECT_EQ(gc->gameState, game_state::kStarting);
}

// Touch control changes mission 1 to Touch1 but leaves mission 2 as C0M2, since the touch row has
// only two names. The three empty results are map 3 in a row of one, mission 7 in a row of three,
// and mode 30, which has no row.
INSTANTIATE_TEST_SUITE_P(Choices, TemplateNames,
                         ::testing::Values(NameCase{0, 1, 0, 1, "Touch1"}, NameCase{0, 1, 0, 0, "C0M1"},
                                           NameCase{0, 2, 0, 1, "C0M2"}, NameCase{1, 0, 0, 1, "C1M0"},
                                           NameCase{20, 0, 1, 0, "Free1"}, NameCase{10, 0, 0, 0, "Surv0"},
                                           NameCase{10, 0, 3, 0, ""}, NameCase{0, 7, 0, 0, ""},
                                           NameCase{30, 0, 0, 0, ""}));

}  // namespace
}  // namespace ail::test
