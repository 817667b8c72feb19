// The settings store: typed values, write-through persistence and recovery from bad files.
#include "platform/device/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/TempDir.h"

namespace ail {
namespace {

using test::ReadRaw;
using test::TempDir;
using test::WriteRaw;

// Drives SettingsStore both without a path, as memory only, and with a JSON file in a TempDir. The
// file tests either write through one store and read through a fresh one, or plant raw content
// before a store is constructed. LogCapture surrounds loads and changes to see what gets reported.
// When loading or writing fails, the store must remain usable in memory.
TEST(SettingsStore, AKeyHasOneTypeAndOtherTypesReadAsTheDefault) {
  SettingsStore store;  // memory only
  EXPECT_EQ(store.GetInt("PlaneID", 7), 7);
  store.SetInt("PlaneID", 3);
  EXPECT_TRUE(store.HasKey("PlaneID"));
  EXPECT_EQ(store.GetInt("PlaneID", 7), 3);
  // The stored int 3 is not converted to 3.0 or "3"; a getter of another type acts as if the key
  // were absent.
  EXPECT_EQ(store.GetFloat("PlaneID", 0.5f), 0.5f);
  EXPECT_EQ(store.GetString("PlaneID", "none"), "none");

  store.SetFloat("PlaneID", 2.5f);  // replaces the int
  EXPECT_EQ(store.GetInt("PlaneID", -1), -1);
  EXPECT_EQ(store.GetFloat("PlaneID"), 2.5f);

  store.SetString("lang", "zh");
  store.DeleteKey("PlaneID");
  EXPECT_FALSE(store.HasKey("PlaneID"));
  EXPECT_EQ(store.GetString("lang"), "zh");
  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("lang"));
}

// The order of the members matters: path is built from dir, and members are initialised in
// declaration order. The settings file itself does not exist until a test or a store writes it.
class SettingsFile : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path path = dir / "settings.json";
};

TEST_F(SettingsFile, EveryChangeIsOnDiskAtOnce) {
  SettingsStore writer(path);
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing written before the first change";
  // The lowest int is written as a subtraction because 2147483648 does not fit an int, so negating
  // it would give a wider type.
  writer.SetInt("MenuID", -2147483647 - 1);
  writer.SetFloat("CalibX", -0.70710677f);
  // JSON numbers cannot express NaN or infinity, so these two values need another form in the file
  // and must still read back as floats.
  writer.SetFloat("odd", std::numeric_limits<float>::quiet_NaN());
  writer.SetFloat("far", -std::numeric_limits<float>::infinity());
  writer.SetString("lang", "\xe8\xae\xbe\xe7\xbd\xae \"quoted\"\n");
  writer.SetInt("Replay", 1);
  // If the int entry stayed in the file beside the string, the reader would see 1 instead of the
  // default -1.
  writer.SetString("Replay", "1");  // the type switch must persist too
  writer.SetInt("gone", 5);
  writer.DeleteKey("gone");

  const SettingsStore reader(path);  // no Save() call: written through
  EXPECT_EQ(reader.GetInt("MenuID"), -2147483647 - 1);
  EXPECT_EQ(reader.GetFloat("CalibX"), -0.70710677f);  // bit-exact through the text form
  EXPECT_TRUE(std::isnan(reader.GetFloat("odd")));
  EXPECT_EQ(reader.GetFloat("far"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(reader.GetString("lang"), "\xe8\xae\xbe\xe7\xbd\xae \"quoted\"\n");
  EXPECT_EQ(reader.GetInt("Replay", -1), -1);
  EXPECT_EQ(reader.GetString("Replay"), "1");
  EXPECT_FALSE(reader.HasKey("gone"));
  EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST_F(SettingsFile, ACorruptFileReadsEmptyIsReportedOnceAndIsKeptAside) {
  const std::string garbage = "{\"int\": {\"GameMode\": 1";  // cut short
  WriteRaw(path, garbage);
  // The optional lets the store be constructed while the first capture is active and still outlive
  // it, so the second capture sees only what later changes log.
  std::optional<SettingsStore> store;
  {
    LogCapture log;
    store.emplace(path);
    EXPECT_EQ(store->GetInt("GameMode", -1), -1);
    EXPECT_EQ(ReadRaw(path), garbage) << "not touched before the first change";
    store->SetInt("GameMode", 2);
    store->SetInt("MapID", 3);
    EXPECT_TRUE(log.Contains("settings: ") && log.Contains("settings.json")) << ::testing::PrintToString(log.lines());
  }
  // The copy must still hold the damaged text after two changes, so the second write may not
  // replace it with the new settings.
  EXPECT_EQ(ReadRaw(dir / "settings.json.bad"), garbage);
  EXPECT_EQ(SettingsStore(path).GetInt("MapID"), 3);

  LogCapture log;
  store->SetInt("MapID", 4);
  EXPECT_TRUE(log.lines().empty()) << "reported once, not on every write";
}

TEST_F(SettingsFile, ReadableEntriesOfADamagedFileSurvive) {
  WriteRaw(path,
           R"({"int": {"ok": 4, "text": "x", "huge": 4294967296, "neg": -5},
               "float": {"f": 2.5, "fromInt": 3, "bad": [1]},
               "string": {"s": "v", "n": 1},
               "colour": {"c": 1}})");
  LogCapture log;
  const SettingsStore store(path);
  // The five are text, huge, bad, n and the unknown colour section. The value of huge is 2^32,
  // beyond a 32-bit int, while a whole number such as 3 is accepted as a float.
  EXPECT_TRUE(log.Contains("settings: ignored 5")) << ::testing::PrintToString(log.lines());
  EXPECT_EQ(store.GetInt("ok"), 4);
  EXPECT_EQ(store.GetInt("neg"), -5);
  EXPECT_EQ(store.GetFloat("f"), 2.5f);
  EXPECT_EQ(store.GetFloat("fromInt"), 3.0f);
  EXPECT_EQ(store.GetString("s"), "v");
  for (const char* key : {"text", "huge", "bad", "n", "c"}) EXPECT_FALSE(store.HasKey(key)) << key;
}

TEST_F(SettingsFile, FilesThatAreNotSettingsReadEmptyAndWriteFailuresKeepValues) {
  // "[1, 2]" and "null" are valid JSON but not objects. The last case is one byte over the size
  // limit.
  const std::string cases[] = {"", "[1, 2]", "null", "\xff\xfe garbage", std::string(SettingsStore::kMaxFileBytes + 1, ' ')};
  for (const std::string& content : cases) {
    WriteRaw(path, content);
    LogCapture log;
    SettingsStore store(path);
    EXPECT_FALSE(log.lines().empty()) << content.substr(0, 20);
    EXPECT_FALSE(store.HasKey("x"));
  }
  LogCapture log;
  // The parent folder does not exist, so the write fails, yet the value set must stay readable.
  SettingsStore store(dir / "missing" / "settings.json");
  store.SetInt("x", 1);  // cannot be written: kept in memory, said in the log, no crash
  EXPECT_FALSE(log.lines().empty());
  EXPECT_EQ(store.GetInt("x"), 1);
}

}  // namespace
}  // namespace ail
