#pragma once
// The shape of a save: how many aircraft, campaign and theatre entries it carries, and how long
// each entry's arrays are. Code may index these arrays by position without checking; the values
// in them are kept as read, whatever they are (a later release may use codes this one does not
// know), so code that indexes by a value bounds it where it does.
#include <cstddef>
#include <string>

#include "data/GAMESAVE.h"

namespace ail {

struct SaveLayout {
  size_t planes;     // aircraft entries
  size_t campaigns;  // campaign entries; entry 0 holds 10 mission states, the others 20
  size_t theatres;   // theatre flags

  static constexpr size_t kSpecValues = 4;  // per aircraft: engine power, agility, durability, guns
  static constexpr size_t MissionsOf(size_t campaign) { return campaign == 0 ? 10 : 20; }
};

inline constexpr SaveLayout kCurrentLayout{50, 10, 20};
inline constexpr SaveLayout kOldLayout{13, 3, 6};  // saves of the first releases

// True when `save` has exactly the layout's array lengths (and four values per aircraft array);
// otherwise false with `error` naming the first offending field. Values are not judged.
bool CheckSave(const GAMESAVE& save, const SaveLayout& layout, std::string* error = nullptr);

}  // namespace ail
