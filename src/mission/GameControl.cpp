#include "mission/GameControl.h"

#include "mission/MissionCamera.h"
#include "mission/TouchStick.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ail {

AIL_REGISTER_COMPONENT(GameControl, Behaviour) {
  f.Add("gameMode", &GameControl::gameMode);
  f.Add("mapID", &GameControl::mapID);
  f.Add("skyID", &GameControl::skyID);
  f.Add("playerID", &GameControl::playerID);
  f.Add("controlMode", &GameControl::controlMode);
  f.Add("invertY", &GameControl::invertY);
  f.Add("calibrate", &GameControl::calibrate);
  f.Add("isArcade", &GameControl::isArcade);
  f.Add("isReplay", &GameControl::isReplay);
  f.Add("bossState", &GameControl::bossState);
  f.Add("gameState", &GameControl::gameState);
  f.Add("GameCam", &GameControl::GameCam);
  f.Add("ui_touchStick", &GameControl::ui_touchStick);
  f.Add("ui_throttle", &GameControl::ui_throttle);
  f.Add("ui_gear", &GameControl::ui_gear);
  f.Add("ui_gun", &GameControl::ui_gun);
  f.Add("panelCalib", &GameControl::panelCalib);
  f.Add("ui_gearIcon", &GameControl::ui_gearIcon);
  f.Add("ui_eblood", &GameControl::ui_eblood);
  f.Add("ui_BH", &GameControl::ui_BH);
  f.Add("ui_bomb", &GameControl::ui_bomb);
  f.Add("ui_circle", &GameControl::ui_circle);
  f.Add("ui_weapon", &GameControl::ui_weapon);
  f.Add("mark", &GameControl::mark);
}

MissionCamera* GameControl::camera() const { return dynamic_cast<MissionCamera*>(GameCam.get()); }

const Objective* GameControl::currentObjective() const {
  if (obj_index < 0 || static_cast<size_t>(obj_index) >= objectives.size()) return nullptr;
  return &objectives[static_cast<size_t>(obj_index)];
}

float GameControl::ThrottleSlider() const {
  ui::Slider* slider = ui_throttle.get();
  return slider ? slider->value() : 0.0f;
}

void GameControl::ShowGearIcon(bool down) {
  ui::Image* icon = ui_gear.get();
  size_t k = down ? 1 : 0;
  if (icon && k < ui_gearIcon.size()) icon->sprite = ui_gearIcon[k];
}

void GameControl::InitBH(int index) {
  if (index < 0 || static_cast<size_t>(index) >= ui_BH.size()) return;
  ui::Image* hole = ui_BH[static_cast<size_t>(index)].get();
  if (!hole) return;
  hole->color.a = 1;
  hole->gameObject().SetActive(true);
}

namespace {
void SetHorizontal(ui::RectTransform& r, float left, float right) {
  r.SetOffsetMin({left, r.offsetMin().y});
  r.SetOffsetMax({right, r.offsetMax().y});
}
void SetVertical(ui::RectTransform& r, float bottom, float top) {
  r.SetOffsetMin({r.offsetMin().x, bottom});
  r.SetOffsetMax({r.offsetMax().x, top});
}
void AnchorRight(ui::RectTransform& r) {
  r.anchorMin.x = r.anchorMax.x = 1;
}
}  // namespace

void GameControl::TouchInit() {
  if (ui::Slider* slider = ui_throttle.get()) {
    slider->transform().SetLocalScale({0.8f, 0.8f, slider->transform().localScale().z});
    if (auto* r = slider->GetComponent<ui::RectTransform>()) {
      AnchorRight(*r);
      r->pivot.x = 1;
      SetHorizontal(*r, -135, -15);
      SetVertical(*r, 30, 390);
    }
  }
  if (ui::RectTransform* gun = ui_gun.get()) {
    SetHorizontal(*gun, -325, -135);
    SetVertical(*gun, 142, 332);
  }
  if (ui::Image* gear = ui_gear.get())
    if (auto* r = gear->GetComponent<ui::RectTransform>()) {
      AnchorRight(*r);
      SetHorizontal(*r, -460, -340);
    }
  if (TouchStick* stick = ui_touchStick.get()) stick->gameObject().SetActive(true);
  if (GameObject* panel = panelCalib.get()) panel->SetActive(false);
}

void GameControl::UICalibrate() {
  glm::vec3 a = Input::acceleration();
  calibrate = {a.y, a.z};
  device().settings.SetFloat("CalibX", calibrate.x);
  device().settings.SetFloat("CalibY", calibrate.y);
  ++calibrateCount;
  ResumeGame();
}

void GameControl::PauseTime() {
  if (gameState == 2) {
    gameState = 10;
    engine().time().timeScale = 0.0f;
  } else if (gameState == 10) {
    ResumeGame();
  }
}

void GameControl::ResumeGame() {
  if (gameState != 10) return;
  gameState = 2;
  engine().time().timeScale = 1.0f;
}

void GameControl::UICamera() {
  if (MissionCamera* cam = camera()) cam->NextView();
}

}  // namespace ail
