#pragma once
// The shape of a save (how many aircraft, campaign and theatre entries it carries) and the value
// rules every loaded save must keep, so that later code can index by the codes it finds.
#include <cstddef>
#include <string>

#include "data/GAMESAVE.h"

namespace ail {

struct SaveLayout {
  size_t planes;     // aircraft entries
  size_t campaigns;  // campaign entries; entry 0 holds 10 mission states, the others 20
  size_t theatres;   // theatre flags

  static constexpr size_t kSpecValues = 4;  // per aircraft: engine power, agility, durability, guns
  static constexpr int32_t kMaxUpgradeStage = 5;
  static constexpr size_t MissionsOf(size_t campaign) { return campaign == 0 ? 10 : 20; }
};

inline constexpr SaveLayout kCurrentLayout{50, 10, 20};
inline constexpr SaveLayout kOldLayout{13, 3, 6};  // saves of the first releases

// True when `save` has exactly the layout's array lengths and every code is one the game knows
// (ownership 0, 1, 2; upgrade state 0, 2; stages 0 to 5; mission states -1, 0, 1; flags 0, 1);
// otherwise false with `error` naming the first offending field.
bool CheckSave(const GAMESAVE& save, const SaveLayout& layout, std::string* error = nullptr);

}  // namespace ail
