// Keeping the save: the file in the data directory, the byte form for the host app's cloud
// storage, and migration of the old, smaller layout.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>

#include "data/GameData.h"
#include "data/SaveStream.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

namespace ail {
namespace {

constexpr const char* kSaveFile = "/kvr032.bin";
constexpr const char* kOldSaveFile = "/kvr.bin";
constexpr size_t kMaxSaveFileBytes = 1 << 20;  // far above any save; a larger file is not one

// The data directory's name followed directly by the file name.
std::filesystem::path DataFile(const char* name) { return device().dataDir.string() + name; }

// Parses the file into a save of `layout`. A file that exists but does not parse is logged and
// copied aside, so that the next SaveGame does not destroy what may still be recovered;
// `keptAside` is false only when that copy failed.
std::optional<GAMESAVE> ReadSaveFile(const std::filesystem::path& path, const SaveLayout& layout, bool& keptAside) {
  keptAside = true;
  std::string error;
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(path, kMaxSaveFileBytes, &error);
  std::optional<GAMESAVE> save;
  if (bytes) save = SaveFromStream(*bytes, layout, &error);
  if (save) return save;
  LogWarning("save", "ignoring {}: {}", path.string(), error);
  std::filesystem::path aside = path.string() + ".bad";
  std::error_code ec;
  std::filesystem::copy_file(path, aside, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) {
    keptAside = false;
    LogError("save", "could not keep a copy as {}: {}; the game will not save over {}", aside.string(), ec.message(),
             path.string());
    std::filesystem::remove(aside, ec);  // a partial copy would pass for the save
  }
  return std::nullopt;
}

// WriteFileAtomic writes "<file>.tmp-<pid>-<n>" and renames it over the file. One whose process
// is gone was left by an interrupted save (the save beside it is whole) and is only litter.
void RemoveStaleTempFiles() {
  const std::filesystem::path save = DataFile(kSaveFile);
  const std::string prefix = save.filename().string() + ".tmp-";
  std::error_code ec;
  for (std::filesystem::directory_iterator it(save.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    pid_t pid = 0;
    std::from_chars(name.data() + prefix.size(), name.data() + name.size(), pid);
    const bool writerAlive = pid > 0 && pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
    if (writerAlive) continue;
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError))
      LogInfo("save", "removed {}, left by an interrupted save", it->path().string());
    else
      LogWarning("save", "could not remove {}: {}", it->path().string(), removeError.message());
  }
}

}  // namespace

bool GameData::SaveGame() {
  if (!gameSave) return false;
  if (device().dataDir.empty()) {
    LogWarning("save", "not saved: there is no data directory");
    return false;
  }
  if (!saveLoaded) {
    LogError("save", "not saved: the save in {} was not loaded, and this one would replace it",
             device().dataDir.string());
    return false;
  }
  RemoveStaleTempFiles();
  std::vector<uint8_t> bytes = SaveToStream(*gameSave);
  std::string error;
  if (bytes.empty() || !WriteFileAtomic(DataFile(kSaveFile), bytes, &error)) {
    LogError("save", "not saved: {}", error.empty() ? std::string("the save could not be encoded") : error);
    return false;
  }
  return true;
}

bool GameData::LoadGame() {
  if (device().dataDir.empty()) return false;
  RemoveStaleTempFiles();
  std::error_code ec;
  std::filesystem::path current = DataFile(kSaveFile);
  const bool haveCurrent = std::filesystem::exists(current, ec);
  if (ec) {
    LogError("save", "cannot tell whether {} exists: {}; the game will not save over it", current.string(), ec.message());
    return false;
  }
  if (haveCurrent) {
    bool keptAside = true;
    if (std::optional<GAMESAVE> save = ReadSaveFile(current, kCurrentLayout, keptAside)) gameSave = std::move(save);
    saveLoaded = keptAside;
    return true;
  }
  // The old file is never written, so whatever happens to it here the next save cannot harm it.
  saveLoaded = true;
  std::filesystem::path old = DataFile(kOldSaveFile);
  if (std::filesystem::exists(old, ec)) {
    bool keptAside = true;
    if (std::optional<GAMESAVE> save = ReadSaveFile(old, kOldLayout, keptAside)) {
      oldSave = std::move(save);
      OldToNew();
    }
    return true;
  }
  return false;
}

std::vector<uint8_t> GameData::GameSaveToBytes() { return gameSave ? SaveToStream(*gameSave) : std::vector<uint8_t>{}; }

bool GameData::BytesToGameSave(std::span<const uint8_t> data, std::string* why) {
  const bool current = data.size() == kCurrentSaveBytes;
  if (!current && data.size() != kOldSaveBytes) {
    if (why)
      *why = "a save is " + std::to_string(kCurrentSaveBytes) + " bytes (or " + std::to_string(kOldSaveBytes) +
             " in the old layout), not " + std::to_string(data.size());
    return false;
  }
  std::string error;
  std::optional<GAMESAVE> save = SaveFromStream(data, current ? kCurrentLayout : kOldLayout, &error);
  if (save && !current && !gameSave) error = "an old-layout save needs a save to migrate into";
  if (!save || !error.empty()) {
    if (why) *why = error;
    else LogWarning("save", "ignoring a received save: {}", error);
    return false;
  }
  if (current) {
    gameSave = std::move(save);
  } else {
    oldSave = std::move(save);
    OldToNew();
  }
  return true;
}

void GameData::OldToNew() {
  if (!oldSave || !gameSave) return;
  GAMESAVE& now = *gameSave;
  const GAMESAVE& old = *oldSave;

  for (CAMPAIGNSAVE& campaign : now.campaignSave) std::fill(campaign.missionState.begin(), campaign.missionState.end(), -1);
  for (PLANESAVE& plane : now.planeSave) {
    plane.state = 0;
    plane.finishTime = 0;
    std::fill(plane.upgradeState.begin(), plane.upgradeState.end(), 0);
    std::fill(plane.upgradeStage.begin(), plane.upgradeStage.end(), 0);
    std::fill(plane.upgradeTime.begin(), plane.upgradeTime.end(), 0);
  }
  std::fill(now.sceneUnlock.begin(), now.sceneUnlock.end(), 0);
  if (!now.sceneUnlock.empty()) now.sceneUnlock[0] = 1;

  // The old arrays are never longer than the current ones; the bounds guard a hostile record.
  for (size_t c = 0; c < std::min(old.campaignSave.size(), now.campaignSave.size()); ++c) {
    const std::vector<int32_t>& from = old.campaignSave[c].missionState;
    std::vector<int32_t>& to = now.campaignSave[c].missionState;
    std::copy_n(from.begin(), std::min(from.size(), to.size()), to.begin());
  }
  for (size_t i = 0; i < std::min(old.planeSave.size(), now.planeSave.size()); ++i) {
    const PLANESAVE& from = old.planeSave[i];
    PLANESAVE& to = now.planeSave[i];
    to.state = from.state;
    to.finishTime = from.finishTime;
    size_t n = std::min({from.upgradeState.size(), from.upgradeStage.size(), from.upgradeTime.size(),
                         to.upgradeState.size(), to.upgradeStage.size(), to.upgradeTime.size()});
    std::copy_n(from.upgradeState.begin(), n, to.upgradeState.begin());
    std::copy_n(from.upgradeStage.begin(), n, to.upgradeStage.begin());
    std::copy_n(from.upgradeTime.begin(), n, to.upgradeTime.begin());
  }
  std::copy_n(old.sceneUnlock.begin(), std::min(old.sceneUnlock.size(), now.sceneUnlock.size()), now.sceneUnlock.begin());

  now.funds = old.funds;
  now.diamonds = old.diamonds;
  now.fuel = old.fuel;
  now.fuelTime = old.fuelTime;
  now.isAds = old.isAds;
  now.planeKills = old.planeKills;
  now.shipKills = old.shipKills;
  now.carKills = old.carKills;
  now.buildingKills = old.buildingKills;
  now.totalDeath = old.totalDeath;
  now.missionStarts = old.missionStarts;
  now.missionCompletes = old.missionCompletes;
  now.missionFails = old.missionFails;
  now.maxSurvivalWaves = old.maxSurvivalWaves;
  now.maxSurvivalKills = old.maxSurvivalKills;
  now.totalSurvivalWaves = old.totalSurvivalWaves;
  now.totalSurvivalKills = old.totalSurvivalKills;
  now.totalPlayTime = old.totalPlayTime;
  now.totalDistance = old.totalDistance;
  now.totalFundsEarned = old.totalFundsEarned;
  now.totalFundsBuy = old.totalFundsBuy;
  now.totalFundsSpent = old.totalFundsSpent;
  now.totalGoldEarned = old.totalGoldEarned;
  now.totalGoldBuy = old.totalGoldBuy;
  now.totalGoldSpent = old.totalGoldSpent;
  now.totalPercent = old.totalPercent;
  oldSave.reset();
}

}  // namespace ail
