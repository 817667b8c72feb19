// The recorded flight of the player's aircraft: one control record per physics step of a normal
// run, written to "/Replay.dat" by the end screen's "Replay", and played back in step with the
// physics in the replay run, which re-runs the rest of the mission from the same start.
#include "aircraft/Airplane.h"
#include "aircraft/AiState.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

namespace ail {
namespace {

// Far above the longest recording (ten hours), so a huge or endless file is refused unread.
constexpr size_t kMaxFileBytes = 32u << 20;

std::filesystem::path ReplayPath() {
  const std::filesystem::path& dir = device().dataDir;
  return dir.empty() ? std::filesystem::path() : dir / replay_file::kName;
}

}  // namespace

void Airplane::RecordControl() {
  if (replay_i < 0 || static_cast<size_t>(replay_i) >= replay.size()) return;  // full: recording stops
  replay[static_cast<size_t>(replay_i)] = {throttle, joystick, gearMove, gunOn, bombdrop, sec_weapon};
  ++replay_i;
}

void Airplane::ReplayControl() {
  // Every record plays, the last one too, so the replay's last step is the flight's; after it the
  // aircraft keeps the last controls.
  if (replay_i < total_i && static_cast<size_t>(replay_i) < replay.size()) {
    const PlaneControl& r = replay[static_cast<size_t>(replay_i)];
    throttle = r.throttle;
    joystick = r.joystick;
    gearMove = r.gearMove;
    gunOn = r.gunOn;
    bombdrop = r.bombdrop;
    sec_weapon = r.sec_weapon;
    SetShake(gunOn);
    ++replay_i;
  }
  if (ai_state == ai_state::kBombingRun) BombingControl();
}

void Airplane::SaveReplay() {
  const std::filesystem::path path = ReplayPath();
  if (path.empty()) return;
  total_i = std::clamp(replay_i, 0, static_cast<int>(replay.size()));
  // The earlier file's tail stays behind the records, as readers expect of this file.
  std::string error;
  const auto old = ReadFileBytes(path, kMaxFileBytes, nullptr);
  const std::vector<uint8_t> bytes =
      replay_file::Encode(std::span(replay.data(), static_cast<size_t>(total_i)), old ? std::span(*old) : std::span<const uint8_t>());
  if (!WriteFileAtomic(path, bytes, &error)) LogError("replay", "{}: not written: {}", path.string(), error);
}

void Airplane::LoadReplay() {
  total_i = 0;
  const std::filesystem::path path = ReplayPath();
  if (path.empty()) return;
  std::string error;
  const auto bytes = ReadFileBytes(path, kMaxFileBytes, &error);
  std::vector<PlaneControl> records;
  if (!bytes || !replay_file::Decode(*bytes, replay.size(), records, error)) {
    LogError("replay", "{}: {}; the replay plays no recorded controls", path.string(), error);
    return;
  }
  std::copy(records.begin(), records.end(), replay.begin());
  total_i = static_cast<int>(records.size());
}

}  // namespace ail
