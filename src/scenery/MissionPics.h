#pragma once
// The picture behind the mission page of the menu: the chosen mission's (its theatre's), faded out
// and the next one faded in, ten physics steps each way, when the choice changes. The locked
// picture comes and goes at once. Off the mission page the picture is fully transparent.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

namespace ui {
class Image;
struct Sprite;
}  // namespace ui

// What the picture reads of the menu's controller, which lives above this module and implements it.
class MissionChoice {
 public:
  virtual ~MissionChoice() = default;
  virtual int MenuPage() const = 0;        // the page on view (`menuID`)
  virtual int ChosenGameMode() const = 0;  // `gameMode`
  virtual int ChosenMissionIndex() const = 0;  // the chosen mission of campaign `gameMode`
};

class MissionPics : public Behaviour {
  AIL_COMPONENT(MissionPics)

 public:
  static constexpr int kMissionPage = 10;
  static constexpr int kFadeSteps = 10;

  Ref<Behaviour> menuCtrl;  // the menu controller, a MissionChoice
  std::shared_ptr<ui::Sprite> picsLocked;
  std::vector<std::shared_ptr<ui::Sprite>> picsTrain, picsCamp01, picsCamp02;  // by mission index
  Ref<ui::Image> missionPic;  // none: the image on this object
  int lastGameMode = 0;
  int lastMapID = 0;  // the mission shown, of campaign lastGameMode
  int dir = -1;       // -1 fading out, 1 fading in, 0 shown
  int alphaCount = 1;  // opacity in tenths

  void OnCreate() override;
  void OnStep() override;

 private:
  const MissionChoice* Choice() const;
  void SetAlpha(float alpha);
  // The picture of the current choice; the shown one for a choice outside the campaigns.
  std::shared_ptr<ui::Sprite> PictureOf(const MissionChoice& choice) const;
};

}  // namespace ail
