#pragma once
// The process-wide catalogue and save. Every field is static: one catalogue (built once by Init,
// never changed after, apart from mission briefings) and one current save, shared by the menu and
// mission scenes across scene changes. The save may be replaced as a whole (load, cloud restore),
// so fetch gameSave each time it is used.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/CAMPAIGNDATA.h"
#include "data/GAMESAVE.h"
#include "data/GOLDREWARD.h"
#include "data/PLANEDATA.h"
#include "data/SCENEUNLOCK.h"

namespace ail {

struct GameData {
  static std::vector<CAMPAIGNDATA> campaignData;  // [3] 0 training (10 missions), 1 and 2 (20 each)
  static std::vector<PLANEDATA> planeData;        // [14]
  static std::optional<GAMESAVE> gameSave;        // absent until Init
  static std::optional<GAMESAVE> oldSave;         // set only while an old-layout save is migrated
  static std::vector<SCENEUNLOCK> sceneUnlock;    // [5] rule k opens theatre k
  static std::vector<GOLDREWARD> goldReward;      // [15]
  static int32_t maxFuel;                         // fuel capacity, units
  static int64_t fuelTicks;                       // refill period of one unit, ticks
  // True once LoadGame has put the stored save in force (or found none, or kept an unreadable one
  // aside); Init clears it. SaveGame writes only then, so a save that was never loaded cannot
  // replace the player's file.
  static bool saveLoaded;

  // ---- catalogue ----
  // Builds the catalogue and a fresh save; always followed by LoadGame.
  static void Init();
  // The start of every scene that needs the catalogue: while there is no save yet, Init and then
  // LoadGame; afterwards nothing. So the first controller created in a process loads the save.
  static void InitAndLoad();
  static void CampaignData();
  static void PlaneData();

  // ---- storage ----
  // Writes gameSave to "/kvr032.bin" in the data directory: to a temporary file that is synced and
  // renamed over the old one, so a crash or a full disk never leaves a broken save. On failure the
  // old file and gameSave stay as they were and the reason is logged. Refused (and logged) until
  // LoadGame has run. True when written. Temporary files left by an interrupted write of another
  // process are removed here and by LoadGame.
  static bool SaveGame();
  // Replaces gameSave by "/kvr032.bin", or else migrates "/kvr.bin"; true if a file was read. A file
  // that cannot be parsed changes nothing; it is logged and kept aside as "/kvr032.bin.bad" (or
  // "/kvr.bin.bad") so the next SaveGame does not lose it. When it cannot be kept aside either,
  // SaveGame stays refused for the rest of the process.
  static bool LoadGame();
  static std::vector<uint8_t> GameSaveToBytes();
  // Puts a save received as bytes in force: exactly 8800 bytes replace gameSave, exactly 2986 bytes
  // (the old layout) are migrated into it, anything else is ignored. True when the save changed
  // hands; otherwise gameSave stays and `why` says why (logged instead when `why` is null, except
  // for a wrong length, which is ignored quietly).
  static bool BytesToGameSave(std::span<const uint8_t> data, std::string* why = nullptr);
  // Copies the progress of oldSave into gameSave, keeping gameSave's array lengths.
  static void OldToNew();
};

}  // namespace ail
