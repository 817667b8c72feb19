// The mission controller through the engine's loop: the start rule (the first controller of a
// process builds the catalogue and loads the stored save) and the step counter's place at the end
// of every physics step.
#include <gtest/gtest.h>

#include <vector>

#include "data/GameData.h"
#include "data/SaveStream.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

// Writes down the controller's step counter as each step and frame sees it.
class StepWitness : public Behaviour {
 public:
  Ref<GameControl> gc;
  std::vector<int64_t> steps, frames;
  void OnStep() override { steps.push_back(gc->frame_i); }
  void OnFrame() override { frames.push_back(gc->frame_i); }
};

TEST(MissionStepOrder, EveryActorReadsTheStepNumberAndTheCounterRisesAtTheEnd) {
  Engine engine;
  // One actor made before the controller and one after, as the player's aircraft is.
  auto* before = engine.CreateObject("before")->AddComponent<StepWitness>();
  auto* gc = engine.CreateObject("GameControl")->AddComponent<GameControl>();
  auto* after = engine.CreateObject("aircraft")->AddComponent<StepWitness>();
  before->gc = after->gc = gc;
  for (int frame = 0; frame < 3; ++frame) engine.RunFrame(1.0f / 30);
  const std::vector<int64_t> expected{0, 1, 2};
  EXPECT_EQ(after->steps, expected) << "the aircraft's first step is step 0";
  EXPECT_EQ(before->steps, expected);
  EXPECT_EQ(after->frames, (std::vector<int64_t>{1, 2, 3})) << "a frame sees the steps done so far";
  EXPECT_EQ(gc->frame_i, 3);
  GameData::gameSave.reset();
}

// A data directory with a stored save, and a scene whose controller starts the process's data.
class MissionStart : public ::testing::Test {
 protected:
  void SetUp() override {
    GameData::gameSave.reset();
    InstallDevice(std::make_unique<Device>(dir_.path()));
    engine_.AddScene({"Mission", [](Engine& e) {
                        auto* gc = e.CreateObject("GameControl")->AddComponent<GameControl>();
                        gc->gameMode = 1;
                        gc->gameState = 2;
                      }});
  }
  void TearDown() override {
    InstallDevice(nullptr);
    GameData::gameSave.reset();
  }
  void Store(const std::vector<uint8_t>& bytes) const { ASSERT_TRUE(WriteFileAtomic(dir_ / "kvr032.bin", bytes)); }
  std::vector<uint8_t> Stored() const { return ReadFileBytes(dir_ / "kvr032.bin", 1 << 20).value_or(std::vector<uint8_t>{}); }
  GameControl* StartMission() {
    engine_.LoadScene("Mission");
    return engine_.FindObjectOfType<GameControl>();
  }

  test::TempDir dir_;
  Engine engine_;
};

GAMESAVE PlayerSave() {
  GameData::Init();
  GAMESAVE save = *GameData::gameSave;
  GameData::gameSave.reset();
  save.funds = 987654;
  save.missionFails = 4;
  save.planeSave[4].state = 1;
  // Codes this release does not list: a later release's, kept as they are.
  save.planeSave[4].upgradeState[1] = 1;
  save.planeSave[4].upgradeStage[2] = 6;
  save.planeSave[5].state = 3;
  save.sceneUnlock[3] = 2;
  return save;
}

TEST_F(MissionStart, TheMissionPlaysOnThePlayersSaveAndSavesItBackWithItsValues) {
  const GAMESAVE stored = PlayerSave();
  Store(SaveToStream(stored));
  GameControl* gc = StartMission();
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(GameData::gameSave);
  EXPECT_EQ(*GameData::gameSave, stored) << "the stored save is in force, not a fresh one";
  ASSERT_EQ(GameData::planeData.size(), 14u) << "the catalogue is built";

  for (int k = 0; k < 90; ++k) engine_.RunFrame(1.0f / 30);
  gc->MissionFail("shot down");
  std::optional<GAMESAVE> written = SaveFromStream(Stored(), kCurrentLayout);
  ASSERT_TRUE(written) << "the save on disk is whole";
  GAMESAVE expected = stored;
  expected.missionFails = 5;
  expected.totalPlayTime = written->totalPlayTime;
  EXPECT_GT(written->totalPlayTime, 0);
  expected.fuel = written->fuel;
  expected.fuelTime = written->fuelTime;
  EXPECT_EQ(*written, expected);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "kvr032.bin.bad"));

  GameData::gameSave->funds = 1;
  StartMission();
  EXPECT_EQ(GameData::gameSave->funds, 1) << "once per process: a later scene keeps the save in force";
}

TEST_F(MissionStart, AnUnreadableSaveIsKeptAsideBeforeTheFirstSave) {
  const std::vector<uint8_t> damaged(kCurrentSaveBytes, 0x5A);
  Store(damaged);
  GameControl* gc = StartMission();
  ASSERT_NE(gc, nullptr);
  gc->MissionFail("shot down");
  EXPECT_EQ(ReadFileBytes(dir_ / "kvr032.bin.bad", 1 << 20), damaged);
  ASSERT_TRUE(SaveFromStream(Stored(), kCurrentLayout)) << "a fresh save replaced the damaged one";
}

}  // namespace
}  // namespace ail
