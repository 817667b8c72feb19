// The bridge object through real scene loads: its life, the messages it sends, and the host's
// answers reaching the running scene's controller.
#include <gtest/gtest.h>

#include "HostScene.h"
#include "data/SampleSave.h"
#include "data/SaveStream.h"
#include "host/Constant.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

namespace ail::test {
namespace {

using HostBridge = HostScene;

// Loads whole scenes and checks that one bridge object outlives them, passing the game's requests
// to a simulated host and the host's answers back to the controller of the scene now running. An
// answer is delivered by the frame after the request, so the tests call Frame() between asking and
// checking. What the controllers were told collects in heard_, and the cloud and stored saves are
// compared as files, byte for byte.
TEST_F(HostBridge, ASecondBridgeFromALaterLoadRemovesItselfAndTheFirstStaysLive) {
  // One layer pair is switched off beforehand, so that the check further down proves the loads
  // switched it back on.
  engine_.system<PhysicsWorld>()->IgnoreLayerCollision(2, 10);
  Load("Menu");
  Ref<JSInterface> first = &Bridge();
  // With the first load this makes four, ending in a mission, which is why the mission controller
  // must be the one registered at the end.
  for (const char* scene : {"Mission", "Menu", "Mission"}) Load(scene);

  std::vector<JSInterface*> bridges;
  engine_.FindObjectsOfType(bridges);
  ASSERT_EQ(bridges.size(), 1u);
  EXPECT_EQ(bridges[0], first.get()) << "the first bridge survives every load";
  EXPECT_EQ(bridges[0]->init, 1);
  // The host system must still point at the survivor and not at a bridge that has removed itself.
  EXPECT_EQ(engine_.system<HostSystem>()->bridge.get(), first.get());
  std::vector<LayerController*> layerControllers;
  engine_.FindObjectsOfType(layerControllers);
  EXPECT_EQ(layerControllers.size(), 1u);
  EXPECT_FALSE(engine_.system<PhysicsWorld>()->GetIgnoreLayerCollision(2, 10)) << "every layer pair collides";
  EXPECT_TRUE(first->gameControl) << "the mission controller registered last";
  EXPECT_FALSE(first->menuControl);
}

TEST_F(HostBridge, SaveGameSendsTimeThenProgressThenTheSaveBytes) {
  Load("Menu");
  GameData::gameSave = SampleSave(kCurrentLayout);  // totalPlayTime 3600.25, totalPercent 42.5
  LogCapture log;
  Bridge().jsSaveGame();
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"host: csSetTime double 3600.25", "host: csSetProgress float 42.5",
                                                   "host: csSaveGame 8800 bytes"}));
  std::string error;
  auto cloud = ReadFileBytes(File("cloud-save.bin"), 1 << 20, &error);
  ASSERT_TRUE(cloud) << error;
  EXPECT_EQ(*cloud, GameData::GameSaveToBytes()) << "the host keeps the save's own stream";

  // Until a frame has run, the answer to the save is still waiting and the menu has heard nothing.
  Frame();
  EXPECT_EQ(heard_.cloudButtons, cloud_state::kSaved) << "the host's answer reaches the menu";
}

TEST_F(HostBridge, TheHostsAnswersReachTheRunningScenesController) {
  struct Case {
    const char* host;
    int rewards, noFills, videosWatched;
  } cases[] = {{"sim", 1, 0, 1}, {"sim-nofill", 0, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    // The counts start again for each host, but run on across the two scene loads below.
    heard_ = {};
    UseHost(c.host);
    Load("Menu");
    Bridge().jsShowReward();
    int videosWatched = 0;
    // The callback holds a reference to the local counter, so the answer has to arrive while this
    // round of the loop is still running; the Frame() below sees to that.
    Constant::openVideo([&videosWatched] { ++videosWatched; });
    EXPECT_EQ(heard_.menuRewards + heard_.noFills, 0) << "answers arrive in the loop, not inside the request";
    Frame();
    EXPECT_EQ(heard_.menuRewards, c.rewards);
    EXPECT_EQ(heard_.noFills, c.noFills);
    EXPECT_EQ(videosWatched, c.videosWatched);

    Load("Mission");
    Bridge().jsShowReward();
    Frame();
    EXPECT_EQ(heard_.missionRewards, c.rewards) << "after the load the mission controller hears";
    EXPECT_EQ(heard_.menuRewards, c.rewards);
    // Both scenes add to the same no-fill count, so the host without videos reaches 1 in the menu
    // and 2 after the mission. The menu's reward count must stay as it was.
    EXPECT_EQ(heard_.noFills, 2 * c.noFills);
  }
}

TEST_F(HostBridge, AnAnswerWithNoControllerRegisteredDoesNothing) {
  // This scene holds a bridge but neither a menu nor a mission controller, so the answer comes
  // back with nobody to hand it to.
  engine_.AddScene({"Bare", [](Engine& e) { e.CreateObject("JSInterface")->AddComponent<JSInterface>(); }});
  Load("Bare");
  Bridge().jsShowReward();
  Frame();
  EXPECT_EQ(heard_.menuRewards + heard_.missionRewards, 0);
}

TEST_F(HostBridge, ACloudCopyThatIsNotASaveLeavesTheSaveInForceByteForByte) {
  GameData::gameSave = SampleSave(kCurrentLayout);
  ASSERT_TRUE(GameData::SaveGame());
  const std::vector<uint8_t> inForce = GameData::GameSaveToBytes();
  // The garbage has exactly a save's length, so a length check cannot catch it and the refusal has
  // to come from reading the contents.
  std::string garbage(kCurrentSaveBytes, '\x5a');
  std::vector<uint8_t> tooLong = inForce;
  // One extra byte makes 8801, so a valid save followed by a stray byte must be refused too, not
  // cut to size.
  tooLong.push_back(0);
  struct Case {
    const char* name;
    std::vector<uint8_t> cloud;
    const char* why;
  } cases[] = {
      {"empty", {}, "not 0"},
      {"one byte too long", tooLong, "not 8801"},
      {"garbage of a save's length", {garbage.begin(), garbage.end()}, "cloud save ignored"},
  };
  Load("Menu");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(WriteFileAtomic(File("cloud-save.bin"), c.cloud));
    LogCapture log;
    Bridge().jsLoadGame();
    Frame();
    // Both copies are compared, since a bad cloud file could spoil the save in memory, the one on
    // disk, or both.
    EXPECT_EQ(GameData::GameSaveToBytes(), inForce);
    EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), inForce) << "the stored save stays too";
    EXPECT_TRUE(log.Contains("cloud save ignored, the save in force stays")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(log.Contains(c.why)) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(heard_.cloudButtons, cloud_state::kFailed) << "the menu is told the load failed, not that it was done";
  }
}

TEST_F(HostBridge, AGoodCloudCopyReplacesTheSaveAndIsStored) {
  Load("Menu");
  GAMESAVE cloud = SampleSave(kCurrentLayout);
  // The changed funds mark the cloud's copy, so finding 77 in force shows that the save was really
  // replaced.
  cloud.funds = 77;
  const std::vector<uint8_t> cloudBytes = SaveToStream(cloud);
  ASSERT_TRUE(WriteFileAtomic(File("cloud-save.bin"), cloudBytes));
  Bridge().jsLoadGame();
  Frame();
  EXPECT_EQ(GameData::gameSave->funds, 77);
  EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), cloudBytes);
  EXPECT_EQ(heard_.cloudButtons, cloud_state::kLoaded);
}

}  // namespace
}  // namespace ail::test
