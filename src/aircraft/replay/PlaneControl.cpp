/*
 * Converts control records to and from the replay file's bytes: a record count, then packed
 * records of fixed size. Encode and Decode must agree on every offset, and both go through the
 * same pair of integer helpers, so the byte order is the same on any machine.
 */
#include "aircraft/replay/PlaneControl.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <fmt/format.h>

namespace ail::replay_file {
namespace {

// Lowest byte first: 0x0102 is stored as 02 01 00 00.
void PutU32(uint8_t* at, uint32_t v) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint32_t GetU32(const uint8_t* at) {
  uint32_t v = 0;
  for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(at[k]) << (8 * k);
  return v;
}

}  // namespace

std::vector<uint8_t> Encode(std::span<const PlaneControl> records, std::span<const uint8_t> old) {
  // Sized for the longer of the two, so old bytes past the new records survive.
  std::vector<uint8_t> bytes(std::max(old.size(), kHeaderBytes + kRecordBytes * records.size()));
  std::copy(old.begin(), old.end(), bytes.begin());
  PutU32(bytes.data(), static_cast<uint32_t>(records.size()));
  uint8_t* at = bytes.data() + kHeaderBytes;
  for (const PlaneControl& r : records) {
    PutU32(at, std::bit_cast<uint32_t>(r.throttle));
    for (int k = 0; k < 3; ++k) PutU32(at + 4 + 4 * k, std::bit_cast<uint32_t>(r.joystick[k]));
    // Throttle fills bytes 0 to 3, the stick 4 to 15, the switches 16 to 18 and the weapon 19 to
    // 22. The weapon is not aligned, which writing byte by byte allows.
    at[16] = r.gearMove;
    at[17] = r.gunOn;
    at[18] = r.bombdrop;
    PutU32(at + 19, static_cast<uint32_t>(r.sec_weapon));
    at += kRecordBytes;
  }
  return bytes;
}

bool Decode(std::span<const uint8_t> bytes, size_t maxRecords, std::vector<PlaneControl>& out, std::string& error) {
  if (bytes.size() < kHeaderBytes) {
    error = fmt::format("{} bytes, too short for the record count", bytes.size());
    return false;
  }
  // Read as signed, so FF FF FF FF becomes -1 and is refused.
  const auto count = static_cast<int32_t>(GetU32(bytes.data()));
  if (count < 0 || static_cast<size_t>(count) > maxRecords) {
    error = fmt::format("a count of {} records (0 to {} are possible)", count, maxRecords);
    return false;
  }
  const size_t n = static_cast<size_t>(count);
  // The count is already limited to maxRecords, which bounds this product and the allocation
  // below. Extra bytes are accepted, since Encode may leave an old tail.
  if (bytes.size() < kHeaderBytes + kRecordBytes * n) {
    error = fmt::format("{} records need {} bytes, the file has {}", n, kHeaderBytes + kRecordBytes * n, bytes.size());
    return false;
  }
  std::vector<PlaneControl> records(n);
  const uint8_t* at = bytes.data() + kHeaderBytes;
  for (size_t i = 0; i < n; ++i, at += kRecordBytes) {
    PlaneControl& r = records[i];
    r.throttle = std::bit_cast<float>(GetU32(at));
    for (int k = 0; k < 3; ++k) r.joystick[k] = std::bit_cast<float>(GetU32(at + 4 + 4 * k));
    // ReplayControl copies these values into the controls without a check, so NaN and infinity
    // have to stop here.
    if (!std::isfinite(r.throttle) || !std::isfinite(r.joystick.x) || !std::isfinite(r.joystick.y) ||
        !std::isfinite(r.joystick.z)) {
      error = fmt::format("record {} holds a number that is not finite", i);
      return false;
    }
    if (at[16] > 1 || at[17] > 1 || at[18] > 1) {
      error = fmt::format("record {} holds a switch that is neither 0 nor 1", i);
      return false;
    }
    r.gearMove = at[16];
    r.gunOn = at[17];
    r.bombdrop = at[18];
    r.sec_weapon = static_cast<int32_t>(GetU32(at + 19));
  }
  // Assigned only after every record has passed, so a refused file leaves the caller's vector as
  // it was.
  out = std::move(records);
  return true;
}

}  // namespace ail::replay_file
