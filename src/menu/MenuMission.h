#pragma once
// The mission card pager of the mission page: card 0 is the one on view, card 1 the incoming one.
// When the chosen mission changes, card 1 is filled with it and slides in from the side it lies
// on (its holder moves with card 0's), then card 0 takes its content and returns to the middle.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class MenuControl;
namespace ui {
class Image;
class RectTransform;
class Text;
struct Sprite;
}  // namespace ui

class MenuMission : public Behaviour {
  AIL_COMPONENT(MenuMission)

 public:
  // Canvas units a card travels: past the edge of a 2.5:1 screen (1800 units wide at 720 high).
  static constexpr float kSlide = 1800;

  Ref<MenuControl> menuCtrl;  // none: the live controller
  std::shared_ptr<ui::Sprite> picsLocked;
  std::vector<std::shared_ptr<ui::Sprite>> picsTrain, picsCamp01, picsCamp02;  // by mission index
  int lastMissionID = 0;  // mission shown on card 0
  int dir = 0;            // 0 idle, 1 paging to the next mission, -1 to the previous one
  std::array<Ref<ui::Text>, 2> textMissionTitle, textMissionDescp, textMissionReward, textMissionCost, textMissionPV;
  std::array<Ref<ui::Image>, 2> PicsMission;
  std::array<Ref<GameObject>, 2> imageCompleted;
  std::array<Ref<ui::RectTransform>, 2> pages;  // card holders; pages[1] is a child of pages[0]

  // Card 0 shows the chosen mission at once.
  void InitMission();
  // page 1: fill the incoming card from the chosen mission; page 0: card 0 takes card 1's content.
  void UpdateMission(int page);

  void OnSceneStart() override;
  void OnFrame() override;

 private:
  MenuControl* Menu() const;
  int ChosenMission() const;
  void Finish();
};

}  // namespace ail
