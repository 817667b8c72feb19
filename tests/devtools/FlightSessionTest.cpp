// A test-field flight (--fly) is a scene like any other: its controller loads the player's stored
// save before anything can save, so a flight never writes a fresh save over the player's.
#include "devtools/fly/FlightSession.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "data/SaveStream.h"
#include "mission/GameControl.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

TEST(FlightSessionSave, AFlightThatLeavesTheFieldSavesThePlayersOwnSave) {
  test::TempDir dir;
  InstallDevice(std::make_unique<Device>(dir.path()));
  GameData::Init();
  GAMESAVE stored = *GameData::gameSave;
  GameData::gameSave.reset();
  stored.funds = 555555;
  stored.planeSave[2].state = 1;
  stored.sceneUnlock[1] = 1;
  ASSERT_TRUE(WriteFileAtomic(dir / "kvr032.bin", SaveToStream(stored)));

  Engine engine;
  const std::filesystem::path assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
  content::InstallLoaders(engine.assets(), assets);
  FlightSession session(engine);
  std::string error;
  ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
  ASSERT_TRUE(session.Start(4, true, error)) << error;
  ASSERT_TRUE(GameData::gameSave);
  EXPECT_EQ(*GameData::gameSave, stored);

  for (int k = 0; k < 30; ++k) session.Step({});
  session.control()->MissionFailOut();  // what the aircraft does on leaving the "Bound" volume
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(dir / "kvr032.bin", 1 << 20);
  ASSERT_TRUE(bytes);
  std::optional<GAMESAVE> written = SaveFromStream(*bytes, kCurrentLayout);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->funds, 555555);
  EXPECT_EQ(written->planeSave[2].state, 1);
  EXPECT_EQ(written->sceneUnlock[1], 1);
  EXPECT_GT(written->totalPlayTime, 0) << "the flight was counted in the player's save";

  GameData::gameSave.reset();
  InstallDevice(nullptr);
}

}  // namespace
}  // namespace ail
