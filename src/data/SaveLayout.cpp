#include "data/SaveLayout.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace ail {
namespace {

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

bool CheckLength(size_t actual, size_t expected, const std::string& name, std::string* error) {
  if (actual == expected) return true;
  return Fail(error, name + " has " + std::to_string(actual) + " entries instead of " + std::to_string(expected));
}

// Every element of `values` is one of `allowed`, or within [allowed.front(), allowed.back()] when
// `range` is set.
bool CheckCodes(const std::vector<int32_t>& values, std::initializer_list<int32_t> allowed, bool range,
                const std::string& name, std::string* error) {
  for (size_t i = 0; i < values.size(); ++i) {
    int32_t v = values[i];
    bool ok = range ? (v >= *allowed.begin() && v <= *(allowed.end() - 1))
                    : std::find(allowed.begin(), allowed.end(), v) != allowed.end();
    if (!ok) return Fail(error, name + "[" + std::to_string(i) + "] has the unknown value " + std::to_string(v));
  }
  return true;
}

}  // namespace

bool CheckSave(const GAMESAVE& save, const SaveLayout& layout, std::string* error) {
  if (!CheckLength(save.planeSave.size(), layout.planes, "planeSave", error)) return false;
  for (size_t i = 0; i < save.planeSave.size(); ++i) {
    const PLANESAVE& plane = save.planeSave[i];
    const std::string name = "planeSave[" + std::to_string(i) + "]";
    if (!CheckCodes({plane.state}, {0, 1, 2}, false, name + ".state", error) ||
        !CheckLength(plane.upgradeState.size(), SaveLayout::kSpecValues, name + ".upgradeState", error) ||
        !CheckLength(plane.upgradeStage.size(), SaveLayout::kSpecValues, name + ".upgradeStage", error) ||
        !CheckLength(plane.upgradeTime.size(), SaveLayout::kSpecValues, name + ".upgradeTime", error) ||
        !CheckCodes(plane.upgradeState, {0, 2}, false, name + ".upgradeState", error) ||
        !CheckCodes(plane.upgradeStage, {0, SaveLayout::kMaxUpgradeStage}, true, name + ".upgradeStage", error))
      return false;
  }
  if (!CheckLength(save.campaignSave.size(), layout.campaigns, "campaignSave", error)) return false;
  for (size_t c = 0; c < save.campaignSave.size(); ++c) {
    const std::string name = "campaignSave[" + std::to_string(c) + "].missionState";
    const std::vector<int32_t>& states = save.campaignSave[c].missionState;
    if (!CheckLength(states.size(), SaveLayout::MissionsOf(c), name, error) ||
        !CheckCodes(states, {-1, 0, 1}, false, name, error))
      return false;
  }
  return CheckLength(save.sceneUnlock.size(), layout.theatres, "sceneUnlock", error) &&
         CheckCodes(save.sceneUnlock, {0, 1}, false, "sceneUnlock", error);
}

}  // namespace ail
