/*
 * Runs the fades of the mission picture as a small state machine stepped by OnStep. Each step
 * reads the menu through Choice; `dir` says which fade is running and `alphaCount` how far it is.
 * The sprite is swapped at zero opacity, where PictureOf picks it and the choice is remembered for
 * later comparison.
 */
#include "scenery/MissionPics.h"

#include "data/GameData.h"
#include "platform/core/Fields.h"
#include "platform/ui/Image.h"

namespace ail {

AIL_REGISTER_COMPONENT(MissionPics, Behaviour) {
  f.Add("menuCtrl", &MissionPics::menuCtrl);
  f.Add("picsLocked", &MissionPics::picsLocked);
  f.Add("picsTrain", &MissionPics::picsTrain);
  f.Add("picsCamp01", &MissionPics::picsCamp01);
  f.Add("picsCamp02", &MissionPics::picsCamp02);
  f.Add("missionPic", &MissionPics::missionPic);
}

void MissionPics::OnCreate() {
  if (!missionPic) missionPic = GetComponent<ui::Image>();
}

// Null when the controller is unset or does not implement MissionChoice; OnStep then hides the
// picture.
const MissionChoice* MissionPics::Choice() const { return dynamic_cast<const MissionChoice*>(menuCtrl.get()); }

void MissionPics::SetAlpha(float alpha) {
  ui::Image* image = missionPic.get();
  if (!image) return;
  image->color.a = alpha;
  // A picture that cannot be seen is not drawn: it covers the screen.
  if (image->enabled() != (alpha > 0)) image->SetEnabled(alpha > 0);
}

std::shared_ptr<ui::Sprite> MissionPics::PictureOf(const MissionChoice& choice) const {
  const ui::Image* image = missionPic.get();
  std::shared_ptr<ui::Sprite> shown = image ? image->sprite : nullptr;
  const int mode = choice.ChosenGameMode();
  const int m = choice.ChosenMissionIndex();
  // The upper limit on `mode` must match the three lists below.
  if (mode < 0 || mode > 2 || m < 0 || !GameData::gameSave) return shown;
  const auto& states = GameData::gameSave->campaignSave[static_cast<size_t>(mode)].missionState;
  // A mission with no saved state is not treated as locked.
  if (static_cast<size_t>(m) < states.size() && states[static_cast<size_t>(m)] == -1) return picsLocked;
  const std::vector<std::shared_ptr<ui::Sprite>>* lists[] = {&picsTrain, &picsCamp01, &picsCamp02};
  const auto& list = *lists[mode];
  return static_cast<size_t>(m) < list.size() ? list[static_cast<size_t>(m)] : shown;
}

void MissionPics::OnStep() {
  const MissionChoice* choice = Choice();
  if (!choice || choice->MenuPage() != kMissionPage) {
    // Primes the fade so that the first step back on the page counts 1 down to 0 and swaps at
    // once, without a fade-out.
    dir = -1;
    alphaCount = 1;
    SetAlpha(0);
    return;
  }
  ui::Image* image = missionPic.get();
  // Without the check for a null picsLocked, an image with no sprite would count as locked.
  const bool lockedShown = image && picsLocked && image->sprite == picsLocked;
  switch (dir) {
    case -1:
      alphaCount = lockedShown ? 0 : alphaCount - 1;
      SetAlpha(static_cast<float>(alphaCount) / kFadeSteps);
      if (alphaCount > 0) break;
      alphaCount = 0;
      dir = 1;
      // Read at the end of the fade-out, so a choice changed again meanwhile shows the latest
      // mission.
      if (image) image->sprite = PictureOf(*choice);
      lastGameMode = choice->ChosenGameMode();
      lastMapID = choice->ChosenMissionIndex();
      break;
    case 1:
      alphaCount = lockedShown ? kFadeSteps : alphaCount + 1;
      SetAlpha(static_cast<float>(alphaCount) / kFadeSteps);
      if (alphaCount >= kFadeSteps) dir = 0;
      break;
    default:
      // Both values are compared, as campaigns share mission indices. A change during a fade-in is
      // noticed here once that fade has ended.
      if (choice->ChosenGameMode() != lastGameMode || choice->ChosenMissionIndex() != lastMapID) dir = -1;
      break;
  }
}

}  // namespace ail
