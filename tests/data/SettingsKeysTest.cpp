/*
 * Reads typed keys from an empty memory-only store, then writes some and reads them back. Both
 * halves share one store, so the default checks have to run before the writes.
 */
#include "data/SettingsKeys.h"

#include <gtest/gtest.h>

namespace ail {
namespace {

TEST(SettingsKeys, AbsentKeysReadTheirDefaultsAndWrittenOnesTheirValue) {
  SettingsStore store;  // memory only
  EXPECT_EQ(keys::Get(store, keys::kControlMode), 1);
  EXPECT_EQ(keys::Get(store, keys::kRPM), 1);
  EXPECT_EQ(keys::Get(store, keys::kGameMode), 0);
  // The two music keys share one stored value but keep separate defaults, 0.6 and 1.0.
  EXPECT_FLOAT_EQ(keys::Get(store, keys::kVolumeMusicInMenu), 0.6f);
  EXPECT_FLOAT_EQ(keys::Get(store, keys::kVolumeMusicInMission), 1.0f);
  EXPECT_FLOAT_EQ(keys::Get(store, keys::kCalibY), -0.7071f);
  EXPECT_EQ(keys::Get(store, keys::kMissionID[2], 7), 7) << "an absent mission choice keeps the reader's value";
  EXPECT_EQ(keys::Get(store, keys::kLang), "");

  keys::Set(store, keys::kVolumeMusicInMenu, 0.25f);
  keys::Set(store, keys::kMissionID[2], 13);
  keys::Set(store, keys::kPlayerSpec[3], 0.52f);
  keys::Set(store, keys::kLang, "zh");
  EXPECT_FLOAT_EQ(keys::Get(store, keys::kVolumeMusicInMission), 0.25f) << "one key serves both scenes";
  EXPECT_EQ(keys::Get(store, keys::kMissionID[2], 7), 13);
  EXPECT_FLOAT_EQ(keys::Get(store, keys::kPlayerSpec[3], 0.0f), 0.52f);
  // An indexed key's stored name ends in its index, so renumbering would lose saved values.
  EXPECT_TRUE(store.HasKey("MissionID2"));
  EXPECT_TRUE(store.HasKey("playerSpec3"));
  EXPECT_EQ(store.GetString("lang"), "zh");
}

}  // namespace
}  // namespace ail
