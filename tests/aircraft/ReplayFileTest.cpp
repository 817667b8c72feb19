// The recorded flight's file: its byte layout, the tail an earlier, longer recording leaves, and
// files that a recording cannot produce, which are refused whole.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "aircraft/replay/PlaneControl.h"

namespace ail {
namespace {

namespace rf = replay_file;

// Every value depends on k alone, so Flight(100) equals the first 100 records of Flight(300). The
// switches follow different patterns, which lets a mix-up of their bytes show: gearMove at 0, 97,
// 194 and so on, gunOn at every third step, bombdrop at step 150 only.
std::vector<PlaneControl> Flight(size_t steps) {
  std::vector<PlaneControl> records(steps);
  for (size_t k = 0; k < steps; ++k) {
    const float t = static_cast<float>(k);
    records[k] = {0.5f + 0.001f * t, {std::sin(t), -0.25f, 0.01f * t}, k % 97 == 0, k % 3 == 0, k == 150, static_cast<int>(k % 5)};
  }
  return records;
}

void ExpectSame(const std::vector<PlaneControl>& a, const std::vector<PlaneControl>& b) {
  // Stops the helper on a size mismatch, before the loop could index past the end of b. Floats are
  // compared exactly, since the file must carry them without loss.
  ASSERT_EQ(a.size(), b.size());
  for (size_t k = 0; k < a.size(); ++k) {
    EXPECT_EQ(a[k].throttle, b[k].throttle) << k;
    EXPECT_EQ(a[k].joystick, b[k].joystick) << k;
    EXPECT_EQ(a[k].gearMove, b[k].gearMove) << k;
    EXPECT_EQ(a[k].gunOn, b[k].gunOn) << k;
    EXPECT_EQ(a[k].bombdrop, b[k].bombdrop) << k;
    EXPECT_EQ(a[k].sec_weapon, b[k].sec_weapon) << k;
  }
}

TEST(ReplayFile, ThreeHundredStepsAre6904BytesInTheirOrderAndReadBackTheSame) {
  const std::vector<PlaneControl> flight = Flight(300);
  const std::vector<uint8_t> bytes = rf::Encode(flight);
  // 4 bytes of count and 300 records of 23: throttle 4, joystick 12, three switches 3, weapon 4.
  ASSERT_EQ(bytes.size(), 6904u);
  EXPECT_EQ(bytes[0], 44);  // 300 = 0x12C, little-endian
  EXPECT_EQ(bytes[1], 1);
  // Record 150: throttle at 4 + 23 k, the three switches at 20, 21, 22 + 23 k, the weapon at 23 + 23 k.
  const size_t at = 4 + 23 * 150;
  float throttle;
  // Copied byte by byte because records are packed: this one starts at 3454, which is not a
  // multiple of 4.
  std::memcpy(&throttle, &bytes[at], 4);
  EXPECT_EQ(throttle, flight[150].throttle);
  EXPECT_EQ(bytes[at + 16], 0);
  EXPECT_EQ(bytes[at + 17], 1);
  EXPECT_EQ(bytes[at + 18], 1);
  EXPECT_EQ(bytes[at + 19], 0);  // 150 % 5

  std::vector<PlaneControl> read;
  std::string error;
  ASSERT_TRUE(rf::Decode(bytes, 108000, read, error)) << error;
  ExpectSame(read, flight);
}

TEST(ReplayFile, AShorterRecordingOverALongerOneKeepsTheTailAndReadsOnlyItsOwnRecords) {
  const std::vector<uint8_t> longer = rf::Encode(Flight(300));
  const std::vector<PlaneControl> shorter = Flight(100);
  // The second argument is the file's former content. The new count and 100 records cover the
  // first 2304 bytes, and the remaining 4600 are carried over.
  const std::vector<uint8_t> bytes = rf::Encode(shorter, longer);
  ASSERT_EQ(bytes.size(), longer.size());
  EXPECT_TRUE(std::equal(bytes.begin() + 4 + 23 * 100, bytes.end(), longer.begin() + 4 + 23 * 100));
  std::vector<PlaneControl> read;
  std::string error;
  ASSERT_TRUE(rf::Decode(bytes, 108000, read, error)) << error;
  ExpectSame(read, shorter);
  // read still holds 100 records here, so Decode has to replace its content, not append to it.
  ASSERT_TRUE(rf::Decode(rf::Encode({}), 108000, read, error)) << "an empty recording is a recording";
  EXPECT_TRUE(read.empty());
}

TEST(ReplayFile, FilesNoRecordingCanBeAreRefusedWithTheReasonAndChangeNothing) {
  const std::vector<uint8_t> good = rf::Encode(Flight(10));
  // Patches a copy, so good stays intact for the next case; the patch must fit inside the 234
  // bytes.
  auto with = [&](size_t at, std::vector<uint8_t> patch) {
    std::vector<uint8_t> b = good;
    std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  const auto nan = std::bit_cast<std::array<uint8_t, 4>>(std::numeric_limits<float>::quiet_NaN());
  // Each case breaks one rule. The count is judged before the length: 21 records would also be too
  // long for the file, yet the count is what gets reported. Offset 8 in a record is the joystick's
  // y, offset 17 the gunOn switch.
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty", {}, "0 bytes, too short for the record count"},
      {"truncated", std::vector<uint8_t>(good.begin(), good.end() - 1), "10 records need 234 bytes, the file has 233"},
      {"negative count", with(0, {0xFF, 0xFF, 0xFF, 0xFF}), "a count of -1 records (0 to 20 are possible)"},
      {"count above the buffer", with(0, {21, 0, 0, 0}), "a count of 21 records (0 to 20 are possible)"},
      {"not a number", with(4 + 23 * 3 + 8, {nan[0], nan[1], nan[2], nan[3]}), "record 3 holds a number that is not finite"},
      {"switch byte 2", with(4 + 23 * 9 + 17, {2}), "record 9 holds a switch that is neither 0 nor 1"},
  };
  for (const Case& c : cases) {
    // Two records stand in for an earlier result. In the last case nine good records precede the
    // bad one, so Decode must hand over its records only after the whole file has passed.
    std::vector<PlaneControl> kept = Flight(2);
    std::string error;
    EXPECT_FALSE(rf::Decode(c.bytes, 20, kept, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(kept.size(), 2u) << c.name << ": the records read so far must not leak out";
  }
}

}  // namespace
}  // namespace ail
