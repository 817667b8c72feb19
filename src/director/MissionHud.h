#pragma once
// The mission's heads-up display, on the controller object beside the hub and the director: a
// marker on the control canvas and a blip on the radar for every object of the current
// objective's `targets`, rebuilt when the objective changes (InitHUD) and moved in place every
// frame (UpdateHUD, UpdateRadar); the flight data, the stall warning, the gunsight, the fading
// bullet holes and the HUD's buttons. It reads the aircraft and targets directly, so it lives
// above them with the director.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class Airplane;
class Camera;
class GameControl;
struct ObjectTemplate;
namespace ui {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace ui

class MissionHud : public Behaviour {
  AIL_COMPONENT(MissionHud)

 public:
  // Marker sprite indices: edge arrow, near box, far marker, far waypoint.
  static constexpr size_t kSpriteEdge = 0, kSpriteNear = 1, kSpriteFar = 2, kSpriteFarWaypoint = 3;
  // Marker template children.
  static constexpr int kChildBarBack = 0, kChildBar = 1, kChildLead = 2;
  static constexpr float kRim = 280;        // canvas units: off-screen markers sit on this circle
  static constexpr float kRadarRim = 96;    // radar units
  static constexpr float kRadarScale = 0.025f;  // radar units per metre
  static constexpr float kFarDistance = 2000;   // m: beyond, the far sprite
  static constexpr float kLeadPerMetre = 0.001f;  // s of lead per metre of range; none beyond 1 s
  static constexpr float kLockRange = 300;      // m
  static constexpr float kLockAngle = 1;        // degrees

  // ---- scene data ----
  std::shared_ptr<ObjectTemplate> hud_target_pb, radar_target_pb;
  std::vector<std::shared_ptr<ui::Sprite>> hud_sprites, radar_sprites;
  Ref<GameObject> radar;  // the disc; blips are its children
  Ref<ui::Image> GUI_cross;
  Ref<ui::Text> ui_speed, ui_alt;
  Ref<GameObject> ui_blood, ui_stall;
  // Buttons wired to the handlers below at scene start (the gun, weapon and gear buttons are the
  // hub's `ui_gun`, `ui_bomb` and `ui_gear` objects).
  Ref<ui::Button> buttonSwitch, buttonCamera, buttonPause;
  // The pause canvas: back to play, quit to the menu, calibrate the tilt's neutral attitude.
  Ref<ui::Button> buttonResume, buttonQuit, buttonCalibrate;
  // The replay canvas: the pause canvas, the next view, and play/hold (showing replayPlaySprites[0]
  // while it plays, [1] while it holds).
  Ref<ui::Button> buttonReplayMenu, buttonReplayView, buttonReplayPlay;
  std::vector<std::shared_ptr<ui::Sprite>> replayPlaySprites;

  // ---- built by InitHUD, one entry per index of the objective's targets ----
  std::vector<Ref<GameObject>> targets, hud_targets, radar_targets;

  // Rebuilds the markers and blips for the current objective.
  void InitHUD();
  void UpdateHUD(size_t i);
  void UpdateRadar(size_t i);
  // Each physics step: every shown bullet hole fades by 0.01 and hides at 0.
  void UpdateBH();
  // Each physics step: the gunsight turns red while a live enemy aircraft closer than 300 m has
  // its lead point within 1 degree of the nose, else white.
  void UpdateGunLock();
  bool gunLock = false;

  void UIGunDown();
  void UIGunUp();
  void UIBomb();
  void UIGear();
  // Cycles the secondary weapon 0 -> 4 -> 0 and shows its button, icon and ammunition.
  void UISwitch();

  void OnSceneStart() override;
  void OnFrame() override;
  void OnStep() override;

 private:
  enum class Style : uint8_t { Other, Waypoint, Land, AirR, ShipR, DotR, AirG, ShipG, DotG, BombR, ShipW, DotW };
  static Style StyleOf(const GameObject& target);
  static bool HasBars(Style s);
  void ApplyStyle(Style s, GameObject& marker, GameObject& blip) const;
  // Target i's widget in `widgets`, shown while the target lives; hidden (null returned) while it
  // is dead, removed with it once it is gone.
  GameObject* LiveWidget(size_t i, std::vector<Ref<GameObject>>& widgets);
  void Clear();
  void UpdateFlightData(const Airplane& plane);
  void UpdateGunsight(const Airplane& plane);
  void ShowReplayPlayState();
  GameControl* hub() const;
  Airplane* player() const;
  Camera* view() const;

  std::vector<Style> styles_;
  bool stallShown_ = false;
  int shownKnots_ = -1, shownFeet_ = -1;
};

}  // namespace ail
