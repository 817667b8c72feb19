// `aileron save show` and `save write`, called directly.
#include "app/SaveCommand.h"

#include <gtest/gtest.h>

#include <bit>
#include <iostream>
#include <limits>
#include <sstream>

#include "SampleSave.h"
#include "data/SaveJson.h"
#include "data/SaveStream.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

struct Result {
  int status;
  std::string out, err;  // err: the log's lines, then the usage text printed to stderr
};

// Runs the command in this process with input as standard input and returns everything it printed
// or logged. Both captures are ended before returning, since gtest allows only one capture of each
// stream at a time.
Result RunCommand(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  // Setting a new buffer also clears cin's state flags, so reaching the end of input in one run
  // does not stop the next one from reading.
  std::streambuf* saved = std::cin.rdbuf(in.rdbuf());
  LogCapture log;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  int status = app::RunSaveCommand(args);
  Result r{status, testing::internal::GetCapturedStdout(), ""};
  for (const std::string& line : log.lines()) r.err += line + "\n";
  r.err += testing::internal::GetCapturedStderr();
  // Must happen before in goes out of scope, or cin would keep a pointer to a destroyed buffer.
  std::cin.rdbuf(saved);
  return r;
}

class SaveCommand : public ::testing::Test {
 protected:
  // Returns the full path as a string, so the call can stand directly inside an argument list.
  std::string Put(const std::string& name, const std::vector<uint8_t>& bytes) {
    EXPECT_TRUE(WriteFileAtomic(dir_ / name, bytes));
    return (dir_ / name).string();
  }
  test::TempDir dir_;
};

TEST_F(SaveCommand, ShowThenWriteGivesTheSameBytes) {
  const std::vector<uint8_t> stream = SaveToStream(test::SampleSave(kCurrentLayout));
  Result shown = RunCommand({"show", Put("in.bin", stream)});
  ASSERT_EQ(shown.status, 0) << shown.err;
  // Position 0 means the output begins with this text, which fixes the two-space indent as well as
  // the order.
  EXPECT_EQ(shown.out.find("{\n  \"funds\": 1234567890123,\n  \"diamonds\": 4321,"), 0u) << "fields in record order";
  Result written = RunCommand({"write", (dir_ / "out.bin").string()}, shown.out);
  ASSERT_EQ(written.status, 0) << written.err;
  // ReadFileBytes gives an optional, so a missing file compares unequal to the stream instead of
  // being dereferenced.
  EXPECT_EQ(ReadFileBytes(dir_ / "out.bin", 1 << 20), stream);
}

// JSON has no numbers for infinity or NaN, so these travel as strings. The fourth case has NaN
// bits other than the default pattern and therefore needs its hex form to come back exact. The
// last one covers the sign of zero and the smallest positive float.
TEST_F(SaveCommand, NonFiniteValuesSurviveShowThenWrite) {
  using Limits = std::numeric_limits<double>;
  struct Case {
    double playTime;
    float percent;
    const char* playTimeJson;
    const char* percentJson;
  } cases[] = {
      {Limits::infinity(), -std::numeric_limits<float>::infinity(), "\"Infinity\"", "\"-Infinity\""},
      {Limits::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), "\"NaN\"", "\"NaN\""},
      {-Limits::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(), "\"-NaN\"", "\"-NaN\""},
      {std::bit_cast<double>(0x7FF4000000000001ull), std::bit_cast<float>(0xFF800001u), "\"NaN(0x7ff4000000000001)\"",
       "\"NaN(0xff800001)\""},
      {-0.0, 1e-45f, "-0.0", "1.401298464324817e-45"},
  };
  for (const Case& c : cases) {
    GAMESAVE save = test::SampleSave(kCurrentLayout);
    save.totalPlayTime = c.playTime;
    // The negated value tests the other sign in the same pass, for example -Infinity beside
    // Infinity.
    save.totalDistance = -c.playTime;
    save.totalPercent = c.percent;
    const std::vector<uint8_t> stream = SaveToStream(save);
    Result shown = RunCommand({"show", Put("in.bin", stream)});
    ASSERT_EQ(shown.status, 0) << shown.err;
    // The text after the value ends the match, so "NaN" cannot pass for a longer form.
    // totalPercent is the last field and has no comma.
    EXPECT_NE(shown.out.find(std::string("\"totalPlayTime\": ") + c.playTimeJson + ",\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find(std::string("\"totalPercent\": ") + c.percentJson + "\n"), std::string::npos) << shown.out;
    Result written = RunCommand({"write", (dir_ / "out.bin").string()}, shown.out);
    ASSERT_EQ(written.status, 0) << c.playTimeJson << ": " << written.err;
    // Bytes are compared because values would not do: NaN is unequal to itself, and -0.0 equals
    // 0.0.
    EXPECT_EQ(ReadFileBytes(dir_ / "out.bin", 1 << 20), stream) << c.playTimeJson << " comes back bit for bit";
  }
}

// The old layout has 13 aircraft, so index 12 is the last one carried over, and the output must
// already have the full 50.
TEST_F(SaveCommand, ShowsAnOldLayoutFileMigrated) {
  Result shown = RunCommand({"show", Put("old.bin", SaveToStream(test::SampleSave(kOldLayout)))});
  ASSERT_EQ(shown.status, 0) << shown.err;
  std::optional<GAMESAVE> save = SaveFromJson(nlohmann::ordered_json::parse(shown.out));
  ASSERT_TRUE(save);
  EXPECT_EQ(save->planeSave.size(), 50u);
  EXPECT_EQ(save->planeSave[12], test::SampleSave(kOldLayout).planeSave[12]);
  EXPECT_EQ(save->funds, test::SampleSave(kOldLayout).funds);
}

// Each bad input spoils a valid save in one respect, and the reason must name the field or file
// concerned. Status 1 means the input was refused, 2 that the arguments were wrong.
TEST_F(SaveCommand, RefusesBadInputWithAReason) {
  std::vector<uint8_t> truncated = SaveToStream(test::SampleSave(kCurrentLayout));
  truncated.pop_back();
  nlohmann::ordered_json badStage = SaveToJson(test::SampleSave(kCurrentLayout));
  badStage["planeSave"][3]["upgradeStage"].push_back(0);
  nlohmann::ordered_json extra = SaveToJson(test::SampleSave(kCurrentLayout));
  extra["gold"] = 1;
  nlohmann::ordered_json oldLayout = SaveToJson(test::SampleSave(kOldLayout));
  nlohmann::ordered_json wideFuel = SaveToJson(test::SampleSave(kCurrentLayout));
  // 2 to the power 40 does not fit in 32 bits.
  wideFuel["fuel"] = 1LL << 40;
  nlohmann::ordered_json wordNaN = SaveToJson(test::SampleSave(kCurrentLayout));
  wordNaN["totalPlayTime"] = "nan";
  nlohmann::ordered_json infinityAsNaN = SaveToJson(test::SampleSave(kCurrentLayout));
  // These are the bits of infinity: the exponent is all ones but the fraction is zero, so they are
  // no NaN.
  infinityAsNaN["totalDistance"] = "NaN(0x7ff0000000000000)";
  nlohmann::ordered_json shortNaN = SaveToJson(test::SampleSave(kCurrentLayout));
  // Sixteen hex digits describe a double, while totalPercent is a float, whose form has eight.
  shortNaN["totalPercent"] = "NaN(0x7ff4000000000001)";
  nlohmann::ordered_json textCount = SaveToJson(test::SampleSave(kCurrentLayout));
  textCount["planeKills"] = "Infinity";
  struct Case {
    std::vector<std::string> args;
    std::string input, reason;
    int status;
  };
  // The first reason is a length: a current save has 8800 bytes, and dropping one leaves 8799.
  const Case cases[] = {
      {{"show", Put("short.bin", truncated)}, "", "8799", 1},
      {{"show", (dir_ / "missing.bin").string()}, "", "missing.bin", 1},
      {{"write", (dir_ / "w.bin").string()}, "{not json", "not JSON", 1},
      {{"write", (dir_ / "w.bin").string()}, badStage.dump(), "planeSave[3].upgradeStage", 1},
      {{"write", (dir_ / "w.bin").string()}, extra.dump(), "gold", 1},
      {{"write", (dir_ / "w.bin").string()}, oldLayout.dump(), "planeSave has 13 entries", 1},
      {{"write", (dir_ / "w.bin").string()}, wideFuel.dump(), "fuel: out of range", 1},
      {{"write", (dir_ / "w.bin").string()}, wordNaN.dump(), "totalPlayTime: expected a number, \"NaN\"", 1},
      {{"write", (dir_ / "w.bin").string()}, infinityAsNaN.dump(), "totalDistance: expected a number", 1},
      {{"write", (dir_ / "w.bin").string()}, shortNaN.dump(), "totalPercent: expected a number", 1},
      {{"write", (dir_ / "w.bin").string()}, textCount.dump(), "planeKills: expected a whole number", 1},
      {{"show"}, "", "usage", 2},
  };
  for (const Case& c : cases) {
    Result r = RunCommand(c.args, c.input);
    EXPECT_EQ(r.status, c.status) << c.reason;
    EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << c.reason;
  }
  // The write cases share this path, so one check at the end shows that none of them created the
  // file.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "w.bin"));
}

}  // namespace
}  // namespace ail
