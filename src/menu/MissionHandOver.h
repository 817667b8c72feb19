#pragma once
// The start of a mission from the menu's choice, shared by the menu's start button and
// `aileron --mission`, so the two cannot drift apart: the fuel and power checks, the settings keys
// the mission scene reads, and the hand-over file "/Mission.dat".
//
// "/Mission.dat" is 44 bytes, little-endian: gameMode, mapID, skyID, planeID, missionID[0..2]
// (int32 each), then playerSpec[0..3] (float32 each). It is written at every start and read back
// to replay the last mission.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ail {

struct MISSIONDATA;

struct MenuChoice {
  int gameMode = 0;  // game_mode:: codes
  int mapID = 0;
  std::array<int, 3> missionID{0, 0, 0};
  int skyID = 0;
  int planeID = 0;
  std::array<float, 4> playerSpec{0, 0, 0, 0};  // filled by HandOver from the save's upgrades

  bool operator==(const MenuChoice&) const = default;
};

enum class StartRefusal {
  kNone,
  kTooWeak,  // a full campaign's mission asks for more power than the aircraft has
  kNoFuel,   // the fuel on hand is below the start's cost
};

namespace hand_over {
inline constexpr size_t kMissionFileBytes = 44;
inline constexpr int kSurvivalFuel = 3;
inline constexpr float kPowerTolerance = 0.001f;
}  // namespace hand_over

// The campaign mission the choice names, or null (another mode, or no such mission).
const MISSIONDATA* ChosenMission(const MenuChoice& choice);
// Fuel the start needs on hand: a campaign mission's own cost, none for free flight, 3 otherwise.
int FuelCost(const MenuChoice& choice);
// 25 x the sum of the aircraft's effective specification values (completed stages only).
float PowerValue(int planeID);
// spec[i] + plus[i] x completed stages[i] of the aircraft, from the catalogue and the save.
std::array<float, 4> EffectiveSpec(int planeID);
// Why the start is refused, if it is. Fuel is tested here, never taken.
StartRefusal CheckStart(const MenuChoice& choice);

// Writes the start: "GameMode", "MapID", "MissionID0..2", "SkyID", "PlaneID", for campaign modes
// "SecWeapon" and one more mission start in the save, "playerSpec0..3" (also into
// `choice.playerSpec`), "Replay" = 0, then "/Mission.dat" and the save. The catalogue and save
// must be loaded.
void HandOver(MenuChoice& choice);

std::array<uint8_t, hand_over::kMissionFileBytes> MissionFileBytes(const MenuChoice& choice);
// From the first 44 bytes; null when there are fewer (such a file never started a replay).
std::optional<MenuChoice> MenuChoiceFromBytes(std::span<const uint8_t> bytes);
// Writes "/Mission.dat" in the data directory; false (logged) when it cannot.
bool SaveMission(const MenuChoice& choice);
// Reads "/Mission.dat"; null when there is none or it is shorter than 44 bytes.
std::optional<MenuChoice> ReadMissionFile();

}  // namespace ail
