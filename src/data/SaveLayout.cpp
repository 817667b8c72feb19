/*
 * Compares the array lengths of a save with a layout, outermost first, and stops at the first
 * mismatch. The entry count is checked before the entries, and the text names the offending array
 * by its index path, as in planeSave[3].upgradeTime.
 */
#include "data/SaveLayout.h"

namespace ail {
namespace {

bool CheckLength(size_t actual, size_t expected, const std::string& name, std::string* error) {
  if (actual == expected) return true;
  if (error) *error = name + " has " + std::to_string(actual) + " entries instead of " + std::to_string(expected);
  return false;
}

}  // namespace

bool CheckSave(const GAMESAVE& save, const SaveLayout& layout, std::string* error) {
  if (!CheckLength(save.planeSave.size(), layout.planes, "planeSave", error)) return false;
  for (size_t i = 0; i < save.planeSave.size(); ++i) {
    const PLANESAVE& plane = save.planeSave[i];
    const std::string name = "planeSave[" + std::to_string(i) + "]";
    if (!CheckLength(plane.upgradeState.size(), SaveLayout::kSpecValues, name + ".upgradeState", error) ||
        !CheckLength(plane.upgradeStage.size(), SaveLayout::kSpecValues, name + ".upgradeStage", error) ||
        !CheckLength(plane.upgradeTime.size(), SaveLayout::kSpecValues, name + ".upgradeTime", error))
      return false;
  }
  if (!CheckLength(save.campaignSave.size(), layout.campaigns, "campaignSave", error)) return false;
  // MissionsOf takes the index, so the same array can be right for one campaign and wrong for
  // another: 20 states fail at entry 0 and pass at entry 1.
  for (size_t c = 0; c < save.campaignSave.size(); ++c)
    if (!CheckLength(save.campaignSave[c].missionState.size(), SaveLayout::MissionsOf(c),
                     "campaignSave[" + std::to_string(c) + "].missionState", error))
      return false;
  return CheckLength(save.sceneUnlock.size(), layout.theatres, "sceneUnlock", error);
}

}  // namespace ail
