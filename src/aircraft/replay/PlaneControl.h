#pragma once
// A recorded flight: the player's control state, one record per physics step, and "/Replay.dat",
// the file that keeps the last normal run's records for the end screen's "Replay".
//
//   offset 0          int32 N, the number of records
//   4 + 23 k          float throttle, float joystick x, y, z, bool gearMove, bool gunOn,
//                     bool bombdrop (one byte each, 0 or 1), int32 sec_weapon
//
// Little-endian, no padding. The file is written over without being shortened, so the tail of an
// earlier, longer recording may follow the records; readers ignore it.
#include <cstddef>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <string>
#include <vector>

namespace ail {

struct PlaneControl {
  float throttle = 0;
  glm::vec3 joystick{0.0f};
  bool gearMove = false;
  bool gunOn = false;
  bool bombdrop = false;
  int sec_weapon = 0;
};

namespace replay_file {

constexpr size_t kHeaderBytes = 4, kRecordBytes = 23;
constexpr const char* kName = "Replay.dat";

// `old` (the file as it was, possibly empty) with the count and records written over its start.
std::vector<uint8_t> Encode(std::span<const PlaneControl> records, std::span<const uint8_t> old = {});
// The records of a file's bytes. False with `error` set, and `out` untouched, for a file that is
// shorter than its count says, has a negative count or one above `maxRecords`, or holds a value a
// recording cannot (a float that is not finite, a bool byte other than 0 or 1).
bool Decode(std::span<const uint8_t> bytes, size_t maxRecords, std::vector<PlaneControl>& out, std::string& error);

}  // namespace replay_file
}  // namespace ail
