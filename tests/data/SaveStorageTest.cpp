// The save file, the byte form for cloud copies, and migration of old-layout saves.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sys/wait.h>

#include <csignal>

#include "SampleSave.h"
#include "data/GameData.h"
#include "data/SaveStream.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Gives each test an empty directory as the device's storage, a fixed clock and a fresh save that
// counts as loaded. fresh_ keeps a copy of that save to compare with after a refused or failed
// load.
class SaveStorage : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClockForTests([] { return int64_t{638400000000000000}; });
    InstallDevice(std::make_unique<Device>(dir_.path()));
    GameData::Init();
    // There is no file yet, but the call is still needed: SaveGame refuses to write until LoadGame
    // has run, as ASaveThatWasNeverLoadedIsNotWrittenOverTheFile shows. The device must be
    // installed first, since it decides where files are looked for.
    GameData::LoadGame();
    fresh_ = *GameData::gameSave;
  }
  void TearDown() override {
    InstallDevice(nullptr);
    ResetClock();
  }
  std::filesystem::path File(const std::string& name) const { return dir_ / name; }
  // The ASSERT only leaves this helper, not the test that called it, though the test is still
  // marked as failed.
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const { ASSERT_TRUE(WriteFileAtomic(File(name), bytes)); }

  test::TempDir dir_;
  GAMESAVE fresh_;
};

TEST_F(SaveStorage, SavedFileLoadsBackIdentical) {
  GameData::gameSave = test::SampleSave(kCurrentLayout);
  ASSERT_TRUE(GameData::SaveGame());
  EXPECT_EQ(std::filesystem::file_size(File("kvr032.bin")), kCurrentSaveBytes);
  // Puts a fresh save back in force, so the values compared below can only have come from the
  // file.
  GameData::Init();
  EXPECT_TRUE(GameData::LoadGame());
  EXPECT_EQ(*GameData::gameSave, test::SampleSave(kCurrentLayout));
}

TEST_F(SaveStorage, BytesRoundTrip) {
  GameData::gameSave = test::SampleSave(kCurrentLayout);
  const std::vector<uint8_t> bytes = GameData::GameSaveToBytes();
  ASSERT_EQ(bytes.size(), kCurrentSaveBytes);
  GameData::Init();
  EXPECT_TRUE(GameData::BytesToGameSave(bytes));
  EXPECT_EQ(*GameData::gameSave, test::SampleSave(kCurrentLayout));
  EXPECT_FALSE(std::filesystem::exists(File("kvr032.bin"))) << "a restore is not written until the next save";
}

TEST_F(SaveStorage, NoFileKeepsTheFreshSave) {
  // The return value tells whether a save file was found, not whether its contents were used:
  // LoadGame also returns true for a file it cannot read.
  EXPECT_FALSE(GameData::LoadGame());
  EXPECT_EQ(*GameData::gameSave, fresh_);
}

// What migration must give for SampleSave(kOldLayout): its progress in the first entries, fresh
// entries after them.
void ExpectMigrated(const GAMESAVE& s, const GAMESAVE& fresh) {
  const GAMESAVE old = test::SampleSave(kOldLayout);
  // Replacing the three lists in a copy leaves only the scalars to differ, so one comparison
  // covers them all, including scalars added later.
  GAMESAVE scalars = s;  // every scalar copied
  scalars.planeSave = old.planeSave;
  scalars.campaignSave = old.campaignSave;
  scalars.sceneUnlock = old.sceneUnlock;
  EXPECT_EQ(scalars, old);

  ASSERT_EQ(s.planeSave.size(), 50u);
  // The old layout has 13 aircraft. Entries 13 to 49 must equal those of a fresh save.
  for (size_t i = 0; i < 50; ++i) EXPECT_EQ(s.planeSave[i], i < 13 ? old.planeSave[i] : fresh.planeSave[i]) << "aircraft " << i;
  ASSERT_EQ(s.campaignSave.size(), 10u);
  for (size_t c = 0; c < 10; ++c) {
    std::vector<int32_t> expected(c == 0 ? 10 : 20, -1);  // campaigns 3 to 9: all locked
    if (c < 3) expected = old.campaignSave[c].missionState;
    EXPECT_EQ(s.campaignSave[c].missionState, expected) << "campaign " << c;
  }
  // A fresh save has 0 here, so -1 shows that migration copies the old state and does not merge it
  // with the fresh one.
  EXPECT_EQ(s.campaignSave[0].missionState[0], -1) << "a mission 0 locked in the old save stays locked";
  std::vector<int32_t> flags(20, 0);
  std::copy(old.sceneUnlock.begin(), old.sceneUnlock.end(), flags.begin());
  EXPECT_EQ(s.sceneUnlock, flags);
  EXPECT_FALSE(GameData::oldSave);
}

// Runs the same old save through both ways in, the file kvr.bin and the byte form, and then a file
// written by the peer.
TEST_F(SaveStorage, MigratesTheOldLayout) {
  const std::vector<uint8_t> ours = SaveToStream(test::SampleSave(kOldLayout));
  ASSERT_EQ(ours.size(), kOldSaveBytes);
  const auto peer = ReadFileBytes(std::filesystem::path(AILERON_SOURCE_DIR) / "tests/data/golden/peer_old.bin", 1 << 20);
  ASSERT_TRUE(peer);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    bool asFile;
  };
  for (const Case& c : {Case{"old file", ours, true}, Case{"old payload", ours, false}, Case{"old file by a .NET peer", *peer, true}}) {
    SCOPED_TRACE(c.name);
    GameData::Init();
    if (c.asFile) {
      Write("kvr.bin", c.bytes);
      EXPECT_TRUE(GameData::LoadGame());
      // Loading migrates in memory only. This also keeps the cases apart: with a current file
      // present, the third case would load that and not kvr.bin.
      EXPECT_FALSE(std::filesystem::exists(File("kvr032.bin")));
    } else {
      EXPECT_TRUE(GameData::BytesToGameSave(c.bytes));
    }
    ExpectMigrated(*GameData::gameSave, fresh_);
  }
  // Once the current file exists the old one is not read again.
  ASSERT_TRUE(GameData::SaveGame());
  // A save with other contents than the migrated one, so the comparison below can tell which of
  // the two files was read.
  GameData::gameSave = test::SampleSave(kCurrentLayout);
  ASSERT_TRUE(GameData::SaveGame());
  GameData::Init();
  EXPECT_TRUE(GameData::LoadGame());
  EXPECT_EQ(*GameData::gameSave, test::SampleSave(kCurrentLayout));
}

// The first two cases are one byte off a valid length, 8801 against 8800 and 2985 against 2986.
// The padded and noise cases have exactly the current length, so the contents must be checked as
// well.
TEST_F(SaveStorage, PayloadsThatAreNotASaveChangeNothing) {
  const std::vector<uint8_t> current = SaveToStream(test::SampleSave(kCurrentLayout));
  const std::vector<uint8_t> old = SaveToStream(test::SampleSave(kOldLayout));
  std::vector<uint8_t> longer = current;
  longer.push_back(0);
  std::vector<uint8_t> shorter(old.begin(), old.end() - 1);
  std::vector<uint8_t> currentSizedOld = old;  // an old-layout stream padded to the current length
  currentSizedOld.resize(kCurrentSaveBytes);
  std::vector<uint8_t> noise(kCurrentSaveBytes);
  // Computed from the index, not random, so a failure repeats with the same bytes.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 2654435761u >> 13);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  for (const Case& c : {Case{"8801 bytes", longer}, Case{"2985 bytes", shorter}, Case{"padded old layout", currentSizedOld},
                        Case{"noise", noise}, Case{"empty", {}}}) {
    std::string why;
    EXPECT_FALSE(GameData::BytesToGameSave(c.bytes, &why)) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
    EXPECT_EQ(*GameData::gameSave, fresh_) << c.name;
  }
}

TEST_F(SaveStorage, AnUnreadableFileIsKeptAsideAndChangesNothing) {
  const std::vector<uint8_t> broken = Bytes("not a save at all");
  Write("kvr032.bin", broken);
  // True because a file was found, even though the fresh save stays in force.
  EXPECT_TRUE(GameData::LoadGame());
  EXPECT_EQ(*GameData::gameSave, fresh_);
  EXPECT_EQ(ReadFileBytes(File("kvr032.bin.bad"), 1 << 20), broken);
}

// Codes the game does not list are a later release's, not damage: the save loads with them and
// saves them back unchanged.
TEST_F(SaveStorage, ValuesOutsideTheListedCodesLoadAndSaveBackUnchanged) {
  // edit is a plain function pointer, which works because the lambdas in the table capture
  // nothing.
  struct Case {
    const char* name;
    void (*edit)(GAMESAVE&);
  };
  const Case cases[] = {
      {"upgradeState 1", [](GAMESAVE& s) { s.planeSave[3].upgradeState[1] = 1; }},
      {"upgrade stage 6", [](GAMESAVE& s) { s.planeSave[5].upgradeStage[0] = 6; }},
      {"negative upgrade stage", [](GAMESAVE& s) { s.planeSave[6].upgradeStage[2] = -1; }},
      {"plane state 3", [](GAMESAVE& s) { s.planeSave[7].state = 3; }},
      {"theatre flag 2", [](GAMESAVE& s) { s.sceneUnlock[2] = 2; }},
      {"mission state 2", [](GAMESAVE& s) { s.campaignSave[1].missionState[4] = 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GAMESAVE stored = test::SampleSave(kCurrentLayout);
    c.edit(stored);
    const std::vector<uint8_t> bytes = SaveToStream(stored);
    Write("kvr032.bin", bytes);
    // Drops the save loaded in the previous case, so a load that changed nothing would be noticed.
    GameData::Init();
    EXPECT_TRUE(GameData::LoadGame());
    EXPECT_EQ(*GameData::gameSave, stored);
    ASSERT_TRUE(GameData::SaveGame());
    // Comparing the file's bytes shows that the unlisted code was written back as it was, not
    // reset to a known one.
    EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), bytes);
    EXPECT_FALSE(std::filesystem::exists(File("kvr032.bin.bad")));
    EXPECT_TRUE(GameData::BytesToGameSave(bytes)) << "a cloud copy with the same values is taken too";
  }
}

// Contents may hold unlisted codes, but list lengths are fixed: four upgrade stages per aircraft,
// and the added one makes five. SaveToStream writes the list as it is, and the refusal comes on
// reading.
TEST_F(SaveStorage, ArraysOfTheWrongLengthAreStillRefused) {
  GAMESAVE stored = test::SampleSave(kCurrentLayout);
  stored.planeSave[2].upgradeStage.push_back(0);
  std::string why;
  EXPECT_FALSE(SaveFromStream(SaveToStream(stored), kCurrentLayout, &why));
  EXPECT_NE(why.find("planeSave[2].upgradeStage has 5 entries"), std::string::npos) << why;
}

TEST_F(SaveStorage, ASaveThatWasNeverLoadedIsNotWrittenOverTheFile) {
  const std::vector<uint8_t> stored = SaveToStream(test::SampleSave(kCurrentLayout));
  Write("kvr032.bin", stored);
  // Undoes the load done in SetUp. Saving now would replace the stored progress with a fresh save,
  // so SaveGame must refuse.
  GameData::Init();  // a fresh save, the stored one not yet read
  LogCapture log;
  EXPECT_FALSE(GameData::SaveGame());
  EXPECT_TRUE(log.Contains("not loaded")) << "the refusal is logged";
  EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), stored);
  // Does nothing while a save is in force, here the fresh one. Only after the reset below does the
  // same call read the file, and then saving is allowed again.
  GameData::InitAndLoad();
  EXPECT_NE(*GameData::gameSave, test::SampleSave(kCurrentLayout)) << "a save in force is not replaced";
  GameData::gameSave.reset();
  GameData::InitAndLoad();
  EXPECT_EQ(*GameData::gameSave, test::SampleSave(kCurrentLayout));
  EXPECT_TRUE(GameData::SaveGame());
}

// An interrupted save leaves its temporary file beside the intact save. Files of processes that
// are gone are removed at the next start and the next save; a live writer's file is left alone.
TEST_F(SaveStorage, TemporaryFilesOfInterruptedSavesAreRemoved) {
  // Obtains the number of a process that is certainly gone. The child leaves through _exit, which
  // skips exit handlers and buffered output inherited from the test, and the wait below reaps it,
  // since an unreaped child still counts as existing.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  // The name holds the file being written, then the writer's process number, which is what lets
  // the cleanup tell a dead writer from a live one.
  const std::string stale = "kvr032.bin.tmp-" + std::to_string(gone) + "-0";
  const std::string live = "kvr032.bin.tmp-1-4";  // pid 1 outlives every test
  const std::string other = "settings.json.tmp-" + std::to_string(gone) + "-0";
  for (const std::string& name : {stale, live, other}) Write(name, Bytes("half a save"));
  ASSERT_TRUE(GameData::SaveGame());
  EXPECT_FALSE(std::filesystem::exists(File(stale))) << "removed at the next save";
  EXPECT_TRUE(std::filesystem::exists(File(live)));
  EXPECT_TRUE(std::filesystem::exists(File(other))) << "only the save's own temporary files";

  // Put back because the save above removed it; this time the load has to clear it away.
  Write(stale, Bytes("half a save"));
  GameData::Init();
  EXPECT_TRUE(GameData::LoadGame());
  EXPECT_FALSE(std::filesystem::exists(File(stale))) << "removed at start";
  EXPECT_EQ(*GameData::gameSave, fresh_);
}

// Makes writes into `dir` fail: a read-only directory, and (as root ignores permissions) a file
// size limit far below a save.
class FailingWrites {
 public:
  explicit FailingWrites(const std::filesystem::path& dir) : dir_(dir) {
    ::chmod(dir_.c_str(), 0555);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. Ignored, it
    // lets the write fail with an error instead, so it has to be ignored before the limit is
    // lowered.
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved_;
    // Only the soft limit changes, so the destructor can raise it again without special rights.
    // Files can then grow to 16 bytes at most.
    small.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // Restores the limit before the signal handler, so no write can meet the low limit with the
  // default action in place.
  ~FailingWrites() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, handler_);
    ::chmod(dir_.c_str(), 0755);
  }

 private:
  std::filesystem::path dir_;
  rlimit saved_{};
  void (*handler_)(int) = nullptr;
};

TEST_F(SaveStorage, AFailedWriteKeepsTheFileAndTheSave) {
  ASSERT_TRUE(GameData::SaveGame());
  const auto before = ReadFileBytes(File("kvr032.bin"), 1 << 20);
  GameData::gameSave->funds = 777;
  {
    // Lives only in this block, so later reads, saves and the removal of the directory happen
    // under normal conditions.
    FailingWrites failing(dir_.path());
    EXPECT_FALSE(GameData::SaveGame());
  }
  EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), before);
  EXPECT_EQ(GameData::gameSave->funds, 777);
  // The one entry is kvr032.bin itself.
  EXPECT_EQ(dir_.EntryCount(), 1u) << "a temporary file was left behind";
  // Shows that a failed save does not block later ones: the changed funds were kept in memory and
  // now reach the file.
  ASSERT_TRUE(GameData::SaveGame());
  GameData::Init();
  GameData::LoadGame();
  EXPECT_EQ(GameData::gameSave->funds, 777);
}

TEST_F(SaveStorage, AnUnreadableFileThatCannotBeKeptAsideIsNeverSavedOver) {
  // The length matters: a shorter text would fit within the 16 bytes FailingWrites still allows,
  // so for root a copy of it could succeed.
  const std::vector<uint8_t> broken = Bytes("not a save, but longer than sixteen bytes");
  Write("kvr032.bin", broken);
  GameData::Init();
  {
    FailingWrites failing(dir_.path());
    EXPECT_TRUE(GameData::LoadGame());
  }
  EXPECT_FALSE(std::filesystem::exists(File("kvr032.bin.bad")));
  EXPECT_EQ(*GameData::gameSave, fresh_);
  // Refused although writing works again, because the file still holds the only copy of the
  // unreadable bytes.
  EXPECT_FALSE(GameData::SaveGame());
  EXPECT_EQ(ReadFileBytes(File("kvr032.bin"), 1 << 20), broken);
}

}  // namespace
}  // namespace ail
