/*
 * Checks a menu choice against the catalogue and the save, then writes it out for the mission
 * scene. CheckStart just reads, and HandOver does not call it, so a caller that wants a refusal
 * must ask first. HandOver works out the aircraft's specification before storing it, because both
 * the settings and the file carry it. Lookups are bounds-checked and answer null, so an unknown
 * mission or aircraft leads to zeros. The file's writer and reader are separate functions and must
 * keep the same field order.
 */
#include "menu/MissionHandOver.h"

#include <bit>
#include <cstring>

#include "data/GameData.h"
#include "data/GameMode.h"
#include "data/SettingsKeys.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

namespace ail {

namespace {
constexpr int kLastCampaignMode = 9;  // modes 0..9 are campaign rows of the catalogue
constexpr const char* kMissionFile = "Mission.dat";

bool IsCampaignRow(int mode) { return mode >= game_mode::kTraining && mode <= kLastCampaignMode; }

// The pointer leads into the catalogue's vector, so it must not be kept across a change of that
// vector.
const PLANEDATA* Plane(int planeID) {
  return planeID >= 0 && static_cast<size_t>(planeID) < GameData::planeData.size()
             ? &GameData::planeData[static_cast<size_t>(planeID)]
             : nullptr;
}
// Null also covers a save that is not loaded or has fewer aircraft than the catalogue;
// EffectiveSpec then uses the catalogue values without upgrades.
const PLANESAVE* PlaneSave(int planeID) {
  if (!GameData::gameSave || planeID < 0) return nullptr;
  const auto& saves = GameData::gameSave->planeSave;
  return static_cast<size_t>(planeID) < saves.size() ? &saves[static_cast<size_t>(planeID)] : nullptr;
}

// Shifting fixes the byte order whatever the machine: 0x01020304 is stored as 04 03 02 01.
void PutLittle(uint8_t* at, uint32_t value) {
  for (int k = 0; k < 4; ++k) at[k] = static_cast<uint8_t>(value >> (8 * k));
}
uint32_t GetLittle(const uint8_t* at) {
  uint32_t value = 0;
  // The byte is widened to unsigned before the shift; as a plain int, a byte of 0x80 or more
  // shifted by 24 would run into the sign bit.
  for (int k = 0; k < 4; ++k) value |= static_cast<uint32_t>(at[k]) << (8 * k);
  return value;
}
}  // namespace

const MISSIONDATA* ChosenMission(const MenuChoice& choice) {
  const int mode = choice.gameMode;
  if (!IsCampaignRow(mode) || static_cast<size_t>(mode) >= GameData::campaignData.size()) return nullptr;
  const auto& missions = GameData::campaignData[static_cast<size_t>(mode)].missionData;
  // The choice holds three mission numbers, so modes 3 to 9 pass the row test but get index -1 and
  // therefore null.
  const int index = static_cast<size_t>(mode) < choice.missionID.size() ? choice.missionID[static_cast<size_t>(mode)] : -1;
  return index >= 0 && static_cast<size_t>(index) < missions.size() ? &missions[static_cast<size_t>(index)] : nullptr;
}

// A campaign choice that names no mission costs 0, so CheckStart does not refuse it for fuel.
int FuelCost(const MenuChoice& choice) {
  if (IsCampaignRow(choice.gameMode)) {
    const MISSIONDATA* mission = ChosenMission(choice);
    return mission ? mission->fuel : 0;
  }
  return choice.gameMode == game_mode::kFreeFlight ? 0 : hand_over::kSurvivalFuel;
}

std::array<float, 4> EffectiveSpec(int planeID) {
  std::array<float, 4> spec{0, 0, 0, 0};
  const PLANEDATA* data = Plane(planeID);
  if (!data) return spec;
  const PLANESAVE* saved = PlaneSave(planeID);
  for (size_t i = 0; i < spec.size(); ++i) {
    spec[i] = i < data->spec.size() ? data->spec[i] : 0.0f;
    // A base of 2.0 with a step of 0.5 and three completed stages gives 3.5. A value missing from
    // the catalogue counts as 0, and a missing step or stage adds nothing.
    if (saved && i < data->plus.size() && i < saved->upgradeStage.size())
      spec[i] += data->plus[i] * static_cast<float>(saved->upgradeStage[i]);
  }
  return spec;
}

// Effective values 1, 0.5, 0.5 and 1 add up to 3 and give 75. An unknown aircraft gives 0.
float PowerValue(int planeID) {
  float sum = 0;
  for (float value : EffectiveSpec(planeID)) sum += value;
  return 25.0f * sum;
}

// Power is tested before fuel, so a start that fails both reports kTooWeak.
StartRefusal CheckStart(const MenuChoice& choice) {
  // The training campaign (mode 0) starts with any aircraft.
  if (choice.gameMode >= game_mode::kCampaign1 && choice.gameMode <= kLastCampaignMode) {
    const MISSIONDATA* mission = ChosenMission(choice);
    // The tolerance absorbs float rounding: a demand of 75 accepts 74.9995 but refuses 74.9.
    if (mission && mission->PV - PowerValue(choice.planeID) > hand_over::kPowerTolerance) return StartRefusal::kTooWeak;
  }
  // Without a save the fuel counts as 0, so a start that costs nothing still passes.
  const int fuel = GameData::gameSave ? GameData::gameSave->fuel : 0;
  return fuel < FuelCost(choice) ? StartRefusal::kNoFuel : StartRefusal::kNone;
}

void HandOver(MenuChoice& choice) {
  SettingsStore& s = device().settings;
  keys::Set(s, keys::kGameMode, choice.gameMode);
  keys::Set(s, keys::kMapID, choice.mapID);
  for (size_t k = 0; k < keys::kMissionID.size(); ++k) keys::Set(s, keys::kMissionID[k], choice.missionID[k]);
  keys::Set(s, keys::kSkyID, choice.skyID);
  keys::Set(s, keys::kPlaneID, choice.planeID);
  // Outside the campaigns the weapon key is not written, so it keeps its previous value.
  if (IsCampaignRow(choice.gameMode)) {
    const MISSIONDATA* mission = ChosenMission(choice);
    keys::Set(s, keys::kSecWeapon, mission ? mission->sec_weapon : 0);
    if (GameData::gameSave) ++GameData::gameSave->missionStarts;
  }
  // The specification goes into the choice before SaveMission runs, because the file is built from
  // that same choice.
  choice.playerSpec = EffectiveSpec(choice.planeID);
  for (size_t i = 0; i < keys::kPlayerSpec.size(); ++i) keys::Set(s, keys::kPlayerSpec[i], choice.playerSpec[i]);
  keys::Set(s, keys::kReplay, 0);
  SaveMission(choice);
  // Saved last, so the raised count of mission starts is stored.
  GameData::SaveGame();
}

std::array<uint8_t, hand_over::kMissionFileBytes> MissionFileBytes(const MenuChoice& c) {
  std::array<uint8_t, hand_over::kMissionFileBytes> bytes{};
  const int32_t ints[7] = {c.gameMode, c.mapID, c.skyID, c.planeID, c.missionID[0], c.missionID[1], c.missionID[2]};
  // Counts four-byte slots, not bytes: the seven integers fill bytes 0 to 27 and the four floats
  // bytes 28 to 43.
  size_t at = 0;
  for (int32_t v : ints) PutLittle(&bytes[(at++) * 4], static_cast<uint32_t>(v));
  // The float's bits are copied unchanged: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
  for (float v : c.playerSpec) PutLittle(&bytes[(at++) * 4], std::bit_cast<uint32_t>(v));
  return bytes;
}

std::optional<MenuChoice> MenuChoiceFromBytes(std::span<const uint8_t> bytes) {
  // This one test covers the reads below, the last of which takes bytes 40 to 43.
  if (bytes.size() < hand_over::kMissionFileBytes) return std::nullopt;
  auto i32 = [&](size_t k) { return static_cast<int32_t>(GetLittle(&bytes[k * 4])); };
  MenuChoice c;
  c.gameMode = i32(0);
  c.mapID = i32(1);
  c.skyID = i32(2);
  c.planeID = i32(3);
  for (size_t k = 0; k < 3; ++k) c.missionID[k] = i32(4 + k);
  for (size_t k = 0; k < 4; ++k) c.playerSpec[k] = std::bit_cast<float>(GetLittle(&bytes[(7 + k) * 4]));
  return c;
}

bool SaveMission(const MenuChoice& choice) {
  const auto& dir = device().dataDir;
  if (dir.empty()) return false;
  const auto bytes = MissionFileBytes(choice);
  std::string error;
  if (WriteFileAtomic(dir / kMissionFile, bytes, &error)) return true;
  LogError("menu", "the mission hand-over file was not written: {}", error);
  return false;
}

std::optional<MenuChoice> ReadMissionFile() {
  const auto& dir = device().dataDir;
  if (dir.empty()) return std::nullopt;
  constexpr size_t kMaxRead = 1 << 16;  // the first 44 bytes count; a longer file is no reason to stop
  auto bytes = ReadFileBytes(dir / kMissionFile, kMaxRead);
  return bytes ? MenuChoiceFromBytes(*bytes) : std::nullopt;
}

}  // namespace ail
