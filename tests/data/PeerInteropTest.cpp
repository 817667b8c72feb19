// Round trips with a .NET peer: Debian's mono runs tests/data/peer/SavePeer.cs, whose classes have
// the save's names and fields, through the standard BinaryFormatter. Skipped where mono is absent;
// the golden files written by that peer keep the reading side tested everywhere.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <string>

#include "SampleSave.h"
#include "data/SaveStream.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

// Gives the shortest text that reads back as the same double, whatever the locale: 3600.25 becomes
// "3600.25". Such text needs at most 24 characters, so the buffer cannot run out.
std::string Number(double v) {
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

// Separates values with commas and puts none at the ends; an empty vector gives an empty string.
template <class T>
std::string Join(const std::vector<T>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
  return out;
}

// The save as the peer's "show" prints it.
std::string ShowText(const GAMESAVE& s) {
  // The result is compared with the peer's output as one string, so names, line order and number
  // format all have to match what SavePeer.cs prints. A field added to the save needs its line at
  // the same place on both sides.
  std::string o;
  auto line = [&](const std::string& name, const std::string& value) { o += name + "=" + value + "\n"; };
  line("funds", std::to_string(s.funds));
  line("diamonds", std::to_string(s.diamonds));
  line("fuel", std::to_string(s.fuel));
  line("fuelTime", std::to_string(s.fuelTime));
  for (size_t i = 0; i < s.planeSave.size(); ++i) {
    const PLANESAVE& p = s.planeSave[i];
    const std::string name = "planeSave[" + std::to_string(i) + "].";
    line(name + "state", std::to_string(p.state));
    line(name + "finishTime", std::to_string(p.finishTime));
    line(name + "upgradeState", Join(p.upgradeState));
    line(name + "upgradeStage", Join(p.upgradeStage));
    line(name + "upgradeTime", Join(p.upgradeTime));
  }
  for (size_t c = 0; c < s.campaignSave.size(); ++c)
    line("campaignSave[" + std::to_string(c) + "].missionState", Join(s.campaignSave[c].missionState));
  line("sceneUnlock", Join(s.sceneUnlock));
  line("isAds", s.isAds ? "true" : "false");
  const std::pair<const char*, int64_t> counters[] = {
      {"planeKills", s.planeKills}, {"shipKills", s.shipKills}, {"carKills", s.carKills},
      {"buildingKills", s.buildingKills}, {"totalDeath", s.totalDeath}, {"missionStarts", s.missionStarts},
      {"missionCompletes", s.missionCompletes}, {"missionFails", s.missionFails},
      {"maxSurvivalWaves", s.maxSurvivalWaves}, {"maxSurvivalKills", s.maxSurvivalKills},
      {"totalSurvivalWaves", s.totalSurvivalWaves}, {"totalSurvivalKills", s.totalSurvivalKills}};
  for (const auto& [name, value] : counters) line(name, std::to_string(value));
  line("totalPlayTime", Number(s.totalPlayTime));
  line("totalDistance", Number(s.totalDistance));
  const std::pair<const char*, int64_t> money[] = {
      {"totalFundsEarned", s.totalFundsEarned}, {"totalFundsBuy", s.totalFundsBuy},
      {"totalFundsSpent", s.totalFundsSpent}, {"totalGoldEarned", s.totalGoldEarned},
      {"totalGoldBuy", s.totalGoldBuy}, {"totalGoldSpent", s.totalGoldSpent}};
  for (const auto& [name, value] : money) line(name, std::to_string(value));
  line("totalPercent", Number(s.totalPercent));
  return o;
}

// An unreadable file marks the test as failed but yields an empty vector, so the caller carries on
// and fails again when it parses or compares. EXPECT is needed because gtest's ASSERT macros only
// work in functions returning void.
std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  auto bytes = ReadFileBytes(path, 1 << 20);
  EXPECT_TRUE(bytes) << path;
  return bytes.value_or(std::vector<uint8_t>{});
}

const std::filesystem::path kGolden = std::filesystem::path(AILERON_SOURCE_DIR) / "tests/data/golden";

// Compiles the peer anew for each test into that test's own temporary directory, which also
// receives the streams and the captured output. A skip or a failed compile in SetUp keeps the test
// body from running.
class DotNetPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "mono is not installed (apt-get install mono-mcs mono-runtime)";
    const std::string source = std::string(AILERON_SOURCE_DIR) + "/tests/data/peer/SavePeer.cs";
    ASSERT_EQ(Run("mcs -nologo -out:" + Exe() + " " + source), 0);
  }
  std::string Exe() const { return (dir_ / "SavePeer.exe").string(); }
  // Sends stderr to the file "err", replaced on each run, so a failure message shows the last
  // command's errors. Standard output stays free for the caller to redirect, as ReadsOurStream
  // does.
  int Run(const std::string& command) const { return std::system((command + " 2>" + (dir_ / "err").string()).c_str()); }
  int RunPeer(const std::string& args) const { return Run("mono " + Exe() + " " + args); }

  test::TempDir dir_;
};

// The writing direction: our stream goes to a file, the peer deserializes it and prints the
// fields, and the text must equal ShowText of the save we started from.
TEST_F(DotNetPeer, ReadsOurStream) {
  const GAMESAVE save = test::SampleSave(kCurrentLayout);
  const auto file = dir_ / "ours.bin";
  ASSERT_TRUE(WriteFileAtomic(file, SaveToStream(save)));
  ASSERT_EQ(RunPeer("show " + file.string() + " >" + (dir_ / "shown").string()), 0) << test::ReadRaw(dir_ / "err");
  EXPECT_EQ(test::ReadRaw(dir_ / "shown"), ShowText(save));
}

// The reading direction. Each name serves as the peer's layout argument and as part of the golden
// file's name, so "old" pairs with peer_old.bin.
TEST_F(DotNetPeer, WritesStreamsWeLoad) {
  for (const auto& [layout, name] : {std::pair{kCurrentLayout, "current"}, std::pair{kOldLayout, "old"}}) {
    const auto file = dir_ / (std::string(name) + ".bin");
    ASSERT_EQ(RunPeer("write " + file.string() + " " + name), 0) << test::ReadRaw(dir_ / "err");
    std::string error;
    std::optional<GAMESAVE> save = SaveFromStream(ReadAll(file), layout, &error);
    ASSERT_TRUE(save) << error;
    // Holds only while SampleSave and SavePeer.cs build the same values, so a change to one needs
    // the same change in the other.
    EXPECT_EQ(*save, test::SampleSave(layout)) << name;
    // Ties the stored golden files to the peer's present output: after a change to SavePeer.cs
    // they must be written again, or PeerGolden would go on testing old bytes.
    EXPECT_EQ(ReadAll(file), ReadAll(kGolden / ("peer_" + std::string(name) + ".bin"))) << "golden file out of date";
  }
}

// A plain TEST, because the DotNetPeer fixture would skip it where mono is absent.
TEST(PeerGolden, StreamsWrittenByThePeerLoad) {
  for (const auto& [layout, name] : {std::pair{kCurrentLayout, "current"}, std::pair{kOldLayout, "old"}}) {
    std::string error;
    std::optional<GAMESAVE> save = SaveFromStream(ReadAll(kGolden / ("peer_" + std::string(name) + ".bin")), layout, &error);
    ASSERT_TRUE(save) << name << ": " << error;
    EXPECT_EQ(*save, test::SampleSave(layout)) << name;
  }
}

}  // namespace
}  // namespace ail
