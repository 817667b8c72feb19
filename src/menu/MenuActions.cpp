/*
 * Turns the operation names of the menu scene into calls on the menu controller. At creation a
 * MenuAction looks up its names in kOperations, and the signature stored there decides which
 * control can take the operation: Runner makes a plain call for buttons, scroll views and grouped
 * toggles, while bool and float operations go straight to a toggle's or slider's value event. The
 * controller is looked up through MenuControl::Instance at each call, not stored. A name or a
 * control that does not fit is logged and leaves bound_ false.
 */
#include <functional>
#include <variant>

#include "menu/MenuAction.h"
#include "menu/MenuControl.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ail {

AIL_REGISTER_COMPONENT(MenuAction, Behaviour) {
  f.Add("action", &MenuAction::action);
  f.Add("arg", &MenuAction::arg);
  f.Add("on", &MenuAction::on);
  f.Add("release", &MenuAction::release);
}

namespace {
using Plain = void (MenuControl::*)();
using WithInt = void (MenuControl::*)(int);
using WithBool = void (MenuControl::*)(bool);
using WithFloat = void (MenuControl::*)(float);
using Operation = std::variant<Plain, WithInt, WithBool, WithFloat>;

// One row of the table. The variant remembers which of the four signatures the method has, so a
// method with another parameter list does not compile as a row. To offer a new operation to the
// scene, add its row here.
struct Entry {
  std::string_view name;
  Operation call;
};

// Every operation a control of the menu scene may call.
const Entry kOperations[] = {
    // navigation, dialogs, settings, start
    {"ButtonBack", &MenuControl::ButtonBack},
    {"ButtonCancel", &MenuControl::ButtonCancel},
    {"ButtonYes", &MenuControl::ButtonYes},
    {"ButtonCredit", &MenuControl::ButtonCredit},
    {"ButtonQuit", &MenuControl::ButtonQuit},
    {"ButtonQuitYes", &MenuControl::ButtonQuitYes},
    {"ButtonSettings", &MenuControl::ButtonSettings},
    {"ToggleControl", &MenuControl::ToggleControl},
    {"ToggleAudio", &MenuControl::ToggleAudio},
    {"ToggleCloud", &MenuControl::ToggleCloud},
    {"ToggleTilt", &MenuControl::ToggleTilt},
    {"ToggleTouch", &MenuControl::ToggleTouch},
    {"ToggleInvertY", &MenuControl::ToggleInvertY},
    {"ToggleIGM", &MenuControl::ToggleIGM},
    {"ToggleRPM", &MenuControl::ToggleRPM},
    {"BarVolume", &MenuControl::BarVolume},
    {"BarSound", &MenuControl::BarSound},
    {"ToggleEnglish", &MenuControl::ToggleEnglish},
    {"ToggleChinese", &MenuControl::ToggleChinese},
    {"ButtonCalibReset", &MenuControl::ButtonCalibReset},
    {"DragBegin", &MenuControl::DragBegin},
    {"DragEnd", &MenuControl::DragEnd},
    {"SceneDragBegin", &MenuControl::SceneDragBegin},
    {"SceneDragEnd", &MenuControl::SceneDragEnd},
    {"ButtonStart", &MenuControl::ButtonStart},
    {"LoadMission", &MenuControl::LoadMission},
    // hangar and upgrades
    {"ButtonHanger", &MenuControl::ButtonHanger},
    {"ButtonScene", &MenuControl::ButtonScene},
    {"ButtonLeft", &MenuControl::ButtonLeft},
    {"ButtonRight", &MenuControl::ButtonRight},
    {"ButtonBuyPlane", &MenuControl::ButtonBuyPlane},
    {"ButtonDialBuy", &MenuControl::ButtonDialBuy},
    {"ButtonBuyFin", &MenuControl::ButtonBuyFin},
    {"ButtonFreePlane", &MenuControl::ButtonFreePlane},
    {"getfreeplane", &MenuControl::getfreeplane},
    {"ButtonUpgrade", &MenuControl::ButtonUpgrade},
    {"ButtonBuyUpgrade", &MenuControl::ButtonBuyUpgrade},
    {"ButtonBuyUpgradeGold", &MenuControl::ButtonBuyUpgradeGold},
    {"ButtonUpgradeFin", &MenuControl::ButtonUpgradeFin},
    // theatres, campaigns and missions
    {"ButtonCampaigns", &MenuControl::ButtonCampaigns},
    {"ButtonCampaign", &MenuControl::ButtonCampaign},
    {"ButtonMissionL", &MenuControl::ButtonMissionL},
    {"ButtonMissionR", &MenuControl::ButtonMissionR},
    {"MissionDragBegin", &MenuControl::MissionDragBegin},
    {"MissionDragEnd", &MenuControl::MissionDragEnd},
    {"ButtonMission", &MenuControl::ButtonMission},
    {"ButtonUnlockMission", &MenuControl::ButtonUnlockMission},
    {"ButtonSurvival", &MenuControl::ButtonSurvival},
    {"ButtonTheatre", &MenuControl::ButtonTheatre},
    {"ToggleSky", &MenuControl::ToggleSky},
    {"unlocklevel", &MenuControl::unlocklevel},
    // fuel, rewards and statistics
    {"ButtonFuel", &MenuControl::ButtonFuel},
    {"ButtonRefill", &MenuControl::ButtonRefill},
    {"ShowRewardedAd", &MenuControl::ShowRewardedAd},
    {"ButtonFreeDiamonds", &MenuControl::ButtonFreeDiamonds},
    {"ButtonFreeFunds", &MenuControl::ButtonFreeFunds},
    {"ShowgetjtPane", &MenuControl::ShowgetjtPane},
    {"ShowgetjbPane", &MenuControl::ShowgetjbPane},
    {"ShowgetfjPane", &MenuControl::ShowgetfjPane},
    {"ButtonStats", &MenuControl::ButtonStats},
    {"ButtonAchievement", &MenuControl::ButtonAchievement},
    {"ButtonLeaderboard", &MenuControl::ButtonLeaderboard},
    {"ButtonCloudSave", &MenuControl::ButtonCloudSave},
    {"ButtonCloudLoad", &MenuControl::ButtonCloudLoad},
    {"ButtonCloudSaveUI", &MenuControl::ButtonCloudSaveUI},
    {"ButtonRate", &MenuControl::ButtonRate},
    {"ButtonFacebook", &MenuControl::ButtonFacebook},
};

// Exact, case-sensitive match by linear scan, which is enough since each MenuAction searches only
// when it is created. The entry returned is static and stays valid for the whole run.
const Entry* Find(std::string_view name) {
  for (const Entry& e : kOperations)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace

bool MenuAction::Exists(std::string_view name) { return Find(name) != nullptr; }

namespace {
// The operation as a call without arguments (`arg` for those that take an int); empty for toggle
// and slider operations.
std::function<void()> Runner(const Operation& call, int value) {
  // Asked again at every call, so a control may be created before the controller, and a press
  // while there is none does nothing.
  auto controller = [] { return MenuControl::Instance.get(); };
  if (const auto* f = std::get_if<Plain>(&call)) return [g = *f, controller] { if (MenuControl* m = controller()) (m->*g)(); };
  // The value is copied into the call now: with "arg" 10, every click passes 10, and a later
  // change of arg has no effect.
  if (const auto* f = std::get_if<WithInt>(&call))
    return [g = *f, value, controller] { if (MenuControl* m = controller()) (m->*g)(value); };
  // An empty function tells OnCreate that the operation needs a value from the control itself.
  return {};
}
}  // namespace

void MenuAction::OnCreate() {
  const Entry* entry = Find(action);
  // Null both when no release is named and when the name is unknown; the test below tells the two
  // apart.
  const Entry* lifted = release.empty() ? nullptr : Find(release);
  // An unknown release name also keeps the main action from being bound, so a typing error cannot
  // leave a control half working.
  if (!entry || (!release.empty() && !lifted)) {
    // Names the action if that is the unknown one, even when release is unknown too.
    LogError("menu", "{}: MenuAction names no menu operation \"{}\"", gameObject().name, entry ? release : action);
    return;
  }
  const Operation call = entry->call;
  auto controller = [] { return MenuControl::Instance.get(); };
  std::function<void()> run = Runner(call, arg);
  std::function<void()> runLifted = lifted ? Runner(lifted->call, arg) : std::function<void()>();
  auto* button = GetComponent<ui::Button>();
  auto* scroll = GetComponent<ui::ScrollRect>();
  // Both operations must be callable without a control's value. A button naming a bool or float
  // operation falls through to the branches below and, with no toggle or slider on its object,
  // ends in the error at the bottom.
  if ((button || scroll) && run && (!lifted || runLifted)) {
    const bool down = on == "down", up = on == "up";
    // Any text other than "down" or "up" counts as a click.
    if (button) (down ? button->onDown : up ? button->onUp : button->onClick) = run;
    if (scroll && (down || up)) (down ? scroll->onBeginDrag : scroll->onEndDrag) = run;
    // Set after the main operation, so release takes the place of an "up" binding on the same
    // button.
    if (button && runLifted) button->onUp = runLifted;
    if (scroll && runLifted) scroll->onEndDrag = runLifted;
    // A scroll view has no click: alone on its object and left at the default "click", it counts
    // as not bound and is reported.
    bound_ = button || down || up;
  } else if (auto* toggle = GetComponent<ui::Toggle>()) {
    if (const auto* f = std::get_if<WithBool>(&call)) {
      toggle->onValueChanged = [g = *f, controller](bool isOn) { if (MenuControl* m = controller()) (m->*g)(isOn); };
      bound_ = true;
    } else if (run) {  // one choice of a group: its operation runs when it is switched on
      // Switching one toggle of a group on switches another off, and both report a change; without
      // the test the operation of the one left behind would run too.
      toggle->onValueChanged = [run](bool isOn) { if (isOn) run(); };
      bound_ = true;
    }
  } else if (auto* slider = GetComponent<ui::Slider>()) {
    // Sliders take float operations alone; one without an argument is reported below. As with
    // toggles, release is not used here.
    if (const auto* f = std::get_if<WithFloat>(&call)) {
      slider->onValueChanged = [g = *f, controller](float v) { if (MenuControl* m = controller()) (m->*g)(v); };
      bound_ = true;
    }
  }
  if (!bound_) LogError("menu", "{}: \"{}\" does not fit the control on this object", gameObject().name, action);
}

}  // namespace ail
