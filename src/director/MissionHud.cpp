/*
 * Gives each target of the current objective a marker on the canvas and a blip on the radar, and
 * drives the flight readouts, gunsight and buttons around them. InitHUD fills four parallel lists,
 * where index i means the same target in `targets`, `hud_targets`, `radar_targets` and `styles_`,
 * so they must be resized and cleared together. OnFrame then moves the widgets by index, while
 * OnStep fades bullet holes and recomputes the gun lock. The aircraft, camera and canvas are
 * looked up through GameControl on the same object at each use, so a missing one skips that part
 * of the update. Button handlers, wired once in OnSceneStart, set flags on the aircraft or call
 * GameControl.
 */
#include "director/MissionHud.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>

#include "aircraft/Airplane.h"
#include "data/SecondaryWeapon.h"
#include "mission/GameControl.h"
#include "mission/GameState.h"
#include "mission/MissionCamera.h"
#include "mission/Objective.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/math/Rotation.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "weapons/Target.h"

namespace ail {

AIL_REGISTER_COMPONENT(MissionHud, Behaviour) {
  f.Add("hud_target_pb", &MissionHud::hud_target_pb);
  f.Add("radar_target_pb", &MissionHud::radar_target_pb);
  f.Add("hud_sprites", &MissionHud::hud_sprites);
  f.Add("radar_sprites", &MissionHud::radar_sprites);
  f.Add("radar", &MissionHud::radar);
  f.Add("GUI_cross", &MissionHud::GUI_cross);
  f.Add("ui_speed", &MissionHud::ui_speed);
  f.Add("ui_alt", &MissionHud::ui_alt);
  f.Add("ui_blood", &MissionHud::ui_blood);
  f.Add("ui_stall", &MissionHud::ui_stall);
  f.Add("buttonSwitch", &MissionHud::buttonSwitch);
  f.Add("buttonCamera", &MissionHud::buttonCamera);
  f.Add("buttonPause", &MissionHud::buttonPause);
  f.Add("buttonResume", &MissionHud::buttonResume);
  f.Add("buttonQuit", &MissionHud::buttonQuit);
  f.Add("buttonCalibrate", &MissionHud::buttonCalibrate);
  f.Add("buttonReplayMenu", &MissionHud::buttonReplayMenu);
  f.Add("buttonReplayView", &MissionHud::buttonReplayView);
  f.Add("buttonReplayPlay", &MissionHud::buttonReplayPlay);
  f.Add("replayPlaySprites", &MissionHud::replayPlaySprites);
}

namespace {
constexpr float kMarkerAlpha = 0.66f;
constexpr float kNearFadeStart = 300;      // m: the near box is invisible closer than this
// With the 300 m start, the marker's alpha climbs from 0 and meets the 0.66 cap at 564 m: (564 -
// 300) * 0.0025 = 0.66.
constexpr float kNearFadePerMetre = 0.0025f;
constexpr float kFarRotation = 45;         // degrees
constexpr float kBulletHoleFade = 0.01f;   // alpha per step
constexpr float kGunsightRange = 200;      // m ahead of the nose
// Stall warning: on above 4 m below 60 kt, off below 4 m or above 70 kt.
constexpr float kStallHeight = 4;
// The gap between the two speeds is hysteresis: inside it the warning keeps its last state, so a
// speed hovering around 60 kt doesn't make it flicker.
constexpr int kStallOn = 60, kStallOff = 70;
constexpr int kUserViews = 2, kReplayViews = 4;

// On a marker image only the RGB part of these colours lasts, because UpdateHUD writes its own
// alpha whenever it places the marker. Health bars and blips keep the alpha given here.
constexpr ui::Color kYellow{1, 0.9216f, 0.0157f, 1};
constexpr ui::Color kRedMarker{1, 0.25f, 0.25f, 0.66f}, kGreenMarker{0.25f, 1, 0.25f, 0.66f};
constexpr ui::Color kBombMarker{1, 0, 0, 0.66f};
constexpr ui::Color kRedBlip{1, 0, 0, 1}, kGreenBlip{0, 1, 0, 1};

// Radar sprite indices: waypoint, landing field, aircraft, ship, dot.
constexpr size_t kBlipWaypoint = 0, kBlipLand = 1, kBlipAircraft = 2, kBlipShip = 3, kBlipDot = 4;

void SetAlpha(ui::Image* image, float a) {
  if (image) image->color.a = a;
}
ui::Image* ImageOf(GameObject* o) { return o ? o->GetComponent<ui::Image>() : nullptr; }
// Returns null when the template has fewer children than expected. The helpers that take the
// result accept null, so a marker without bars or a lead mark still works.
GameObject* Child(GameObject& o, int i) {
  return i < o.transform().childCount() ? &o.transform().GetChild(i)->gameObject() : nullptr;
}
// Compares the object's own flag and calls SetActive only on a change, which lets the per-frame
// code ask for the same state repeatedly.
void Activate(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}
void Place(GameObject& o, glm::vec2 at) {
  if (auto* r = o.GetComponent<ui::RectTransform>()) r->anchoredPosition = at;
}
// `shown` caches the last number written, so the string is rebuilt only when the value changes.
// The caches start at -1, so a first reading of 0 is still written. With no label the cache is
// left untouched.
void SetNumber(const Ref<ui::Text>& label, int value, int& shown) {
  ui::Text* t = label.get();
  if (!t || value == shown) return;
  shown = value;
  t->text = std::to_string(value);
}
// An object without a Rigidbody counts as stationary, which puts its lead point on its own
// position.
glm::vec3 VelocityOf(const GameObject& o) {
  const Rigidbody* body = o.GetComponent<Rigidbody>();
  return body ? body->velocity() : glm::vec3(0.0f);
}
// The pointer refers into the list, so use it before the list changes. A negative number cast to
// size_t becomes huge and gives null as well.
template <class T>
const T* At(const std::vector<T>& list, size_t i) {
  return i < list.size() ? &list[i] : nullptr;
}
}  // namespace

GameControl* MissionHud::hub() const { return GetComponent<GameControl>(); }

Airplane* MissionHud::player() const {
  GameControl* gc = hub();
  return gc ? gc->player.get() : nullptr;
}

Camera* MissionHud::view() const {
  GameControl* gc = hub();
  Behaviour* cam = gc ? gc->GameCam.get() : nullptr;
  return cam ? cam->GetComponent<Camera>() : nullptr;
}

// Needs an exact tag match. InitHUD stores the result, so a tag changed later has no effect until
// the next rebuild.
MissionHud::Style MissionHud::StyleOf(const GameObject& t) {
  static constexpr std::pair<const char*, Style> kTags[] = {
      {"WP", Style::Waypoint}, {"Land", Style::Land},   {"AirR", Style::AirR},   {"ShipR", Style::ShipR},
      {"DotR", Style::DotR},   {"AirG", Style::AirG},   {"ShipG", Style::ShipG}, {"DotG", Style::DotG},
      {"bombR", Style::BombR}, {"ShipW", Style::ShipW}, {"DotW", Style::DotW}};
  for (const auto& [tag, style] : kTags)
    if (t.tag == tag) return style;
  return Style::Other;
}

// Waypoints, landing fields and bombing points never show health bars.
bool MissionHud::HasBars(Style s) { return s != Style::Waypoint && s != Style::Land && s != Style::BombR; }

// The tag's look: marker colour, health-bar colour (or the bars off), blip colour and sprite.
void MissionHud::ApplyStyle(Style s, GameObject& marker, GameObject& blip) const {
  struct Look {
    ui::Color marker, bar, blip;
    size_t sprite;
  };
  Look look{};
  switch (s) {
    // An unlisted tag keeps the template's own colours and sprite. It still counts as having bars,
    // so UpdateHUD shows its health if it has a Target.
    case Style::Other: return;
    case Style::Waypoint: look = {kYellow, kYellow, kYellow, kBlipWaypoint}; break;
    case Style::Land: look = {kGreenMarker, kGreenMarker, kGreenBlip, kBlipLand}; break;
    case Style::AirR: look = {kRedMarker, kRedMarker, kRedBlip, kBlipAircraft}; break;
    case Style::ShipR: look = {kRedMarker, kRedMarker, kRedBlip, kBlipShip}; break;
    case Style::DotR: look = {kRedMarker, kRedMarker, kRedBlip, kBlipDot}; break;
    case Style::AirG: look = {kGreenMarker, kGreenMarker, kGreenBlip, kBlipAircraft}; break;
    case Style::ShipG: look = {kGreenMarker, kGreenMarker, kGreenBlip, kBlipShip}; break;
    case Style::DotG: look = {kGreenMarker, kGreenMarker, kGreenBlip, kBlipDot}; break;
    case Style::BombR: look = {kBombMarker, kBombMarker, kRedBlip, kBlipWaypoint}; break;
    case Style::ShipW: look = {kYellow, kYellow, kYellow, kBlipShip}; break;
    case Style::DotW: look = {kYellow, kYellow, kYellow, kBlipDot}; break;
  }
  if (ui::Image* m = ImageOf(&marker)) m->color = look.marker;
  if (ui::Image* bar = ImageOf(Child(marker, kChildBar))) bar->color = look.bar;
  // The near branch of UpdateHUD leaves the bars of these styles alone, so they have to be
  // switched off here or a template with active bars would show them.
  if (!HasBars(s)) {
    Activate(Child(marker, kChildBarBack), false);
    Activate(Child(marker, kChildBar), false);
  }
  if (s == Style::AirR)
    if (ui::Image* lead = ImageOf(Child(marker, kChildLead))) lead->color = look.marker;
  if (ui::Image* b = ImageOf(&blip)) {
    b->color = look.blip;
    if (const auto* sprite = At(radar_sprites, look.sprite)) b->sprite = *sprite;
  }
}

// Destroys the widgets but only forgets the targets, which belong to the mission. Styles go too,
// to keep the four lists the same length.
void MissionHud::Clear() {
  for (auto* list : {&hud_targets, &radar_targets})
    for (const Ref<GameObject>& o : *list)
      if (GameObject* g = o.get()) engine().Destroy(g);
  targets.clear();
  hud_targets.clear();
  radar_targets.clear();
  styles_.clear();
}

void MissionHud::InitHUD() {
  Clear();
  GameControl* gc = hub();
  const Objective* o = gc ? gc->currentObjective() : nullptr;
  if (!o) return;
  const size_t n = o->targets.size();
  // All lists get their full length before the loop, so a null target keeps an empty slot rather
  // than shifting the rest. With targets A, null, B, B stays at index 2 and slot 1 is skipped in
  // every update.
  targets.resize(n);
  hud_targets.resize(n);
  radar_targets.resize(n);
  styles_.assign(n, Style::Other);
  GameObject* canvas = gc->canvasControl.get();
  GameObject* disc = radar.get();
  for (size_t i = 0; i < n; ++i) {
    GameObject* t = o->targets[i].get();
    if (!t) continue;
    targets[i] = t;
    styles_[i] = StyleOf(*t);
    GameObject* marker =
        hud_target_pb && canvas ? engine().Instantiate(*hud_target_pb, &canvas->transform()) : nullptr;
    GameObject* blip = radar_target_pb && disc ? engine().Instantiate(*radar_target_pb, &disc->transform()) : nullptr;
    // Only AirR markers use the lead child; UpdateHUD looks it up for that style alone.
    if (marker && styles_[i] != Style::AirR)
      if (GameObject* lead = Child(*marker, kChildLead)) engine().Destroy(lead);
    if (marker && blip) ApplyStyle(styles_[i], *marker, *blip);
    // In a boss objective, a target that is also listed as an enemy gets a marker half as large
    // again. The scale survives because UpdateHUD changes only the marker's position and rotation.
    if (marker && o->type == objective_type::kBoss &&
        std::find(o->enemy.begin(), o->enemy.end(), o->targets[i]) != o->enemy.end())
      marker->transform().SetLocalScale({1.5f, 1.5f, 1});
    hud_targets[i] = marker;
    radar_targets[i] = blip;
  }
}

// A non-null result also guarantees that targets[i] exists, and UpdateHUD and UpdateRadar
// dereference it on that basis. A target with no Target component counts as live. A hidden widget
// comes back if isDead is cleared, but one whose target is gone is destroyed and its slot stays
// null.
GameObject* MissionHud::LiveWidget(size_t i, std::vector<Ref<GameObject>>& widgets) {
  GameObject* widget = i < widgets.size() ? widgets[i].get() : nullptr;
  if (!widget) return nullptr;
  GameObject* t = targets[i].get();
  if (!t) {
    engine().Destroy(widget);
    widgets[i] = nullptr;
    return nullptr;
  }
  const Target* part = t->GetComponent<Target>();
  const bool live = !part || !part->isDead;
  Activate(widget, live);
  return live ? widget : nullptr;
}

void MissionHud::UpdateHUD(size_t i) {
  GameObject* marker = LiveWidget(i, hud_targets);
  if (!marker) return;
  GameObject* t = targets[i].get();
  const Target* part = t->GetComponent<Target>();
  const Camera* cam = view();
  GameControl* gc = hub();
  auto* canvasRect = gc->canvasControl ? gc->canvasControl->GetComponent<ui::RectTransform>() : nullptr;
  if (!cam || !canvasRect) return;
  const glm::vec2 size = canvasRect->rect().size;
  const glm::vec3 targetAt = t->transform().position();
  const glm::vec3 v = cam->WorldToViewportPoint(targetAt);
  // Viewport coordinates run from 0 to 1 with 0.5 at the centre, while the marker is placed in
  // canvas units from the centre. On a canvas 1000 wide, v.x = 0.75 gives x = 250.
  glm::vec2 p{size.x * (v.x - 0.5f), size.y * (v.y - 0.5f)};
  ui::Image* image = marker->GetComponent<ui::Image>();
  GameObject* lead = styles_[i] == Style::AirR ? Child(*marker, kChildLead) : nullptr;
  GameObject* back = Child(*marker, kChildBarBack);
  GameObject* bar = Child(*marker, kChildBar);
  // Shared by the edge arrow and the far marker: both use a fixed alpha and hide the bars and lead
  // mark, which the near look turns back on when they apply.
  auto farLook = [&](size_t sprite, float rotation) {
    marker->transform().SetLocalEulerAngles({0, 0, rotation});
    if (const auto* s = At(hud_sprites, sprite); s && image) image->sprite = *s;
    SetAlpha(image, kMarkerAlpha);
    Activate(back, false);
    Activate(bar, false);
    Activate(lead, false);
  };

  const float len = glm::length(p);
  if (len > kRim || v.z < 0) {
    // Scales the marker onto the rim: (560, 0) becomes (280, 0). A point behind the camera
    // projects mirrored, so its sign is flipped to put the arrow on the side the player must turn
    // to. The length check avoids dividing by zero for a target exactly on the axis.
    if (len > 0) p *= (v.z < 0 ? -kRim : kRim) / len;
    // Angle from straight up. acos gives 0 to 180 degrees without a side, so the right half is
    // negated: a marker at (280, 0) gives 90, then -90. The clamp keeps rounding from pushing the
    // ratio past 1, where acos returns NaN.
    float a = glm::degrees(std::acos(std::clamp(len > 0 ? p.y / kRim : 1.0f, -1.0f, 1.0f)));
    if (p.x > 0) a = -a;
    Place(*marker, p);
    farLook(kSpriteEdge, a);
    return;
  }
  Place(*marker, p);
  const Airplane* plane = player();
  // Range is measured from the aircraft even though the projection uses the camera, so changing
  // the view doesn't alter which look a target gets. The camera stands in when there is no
  // aircraft.
  const glm::vec3 from = plane ? plane->transform().position() : cam->transform().position();
  const float d = glm::distance(from, targetAt);
  // Landing fields are exempt and keep the near look at any range.
  if (d > kFarDistance && styles_[i] != Style::Land) {
    farLook(styles_[i] == Style::Waypoint ? kSpriteFarWaypoint : kSpriteFar, kFarRotation);
    return;
  }
  // Undoes the rotation farLook may have left. The lead mark is a child of the marker, so a
  // leftover angle would also swing its offset.
  marker->transform().SetLocalEulerAngles({0, 0, 0});
  if (const auto* s = At(hud_sprites, kSpriteNear); s && image) image->sprite = *s;
  // At 400 m the alpha is 100 * 0.0025 = 0.25; at 300 m or less it is 0. Only the box fades, not
  // the bars.
  SetAlpha(image, std::clamp((d - kNearFadeStart) * kNearFadePerMetre, 0.0f, kMarkerAlpha));
  if (part && HasBars(styles_[i])) {
    // The cast prevents integer division, and a zero maximum reads as no health. With 30 of 40
    // left, the bar is scaled to 0.75 and its backing to the lost 0.25.
    const float health = part->fullblood != 0 ? static_cast<float>(part->blood) / part->fullblood : 0.0f;
    Activate(back, true);
    Activate(bar, true);
    if (bar) bar->transform().SetLocalScale({health, 1, 1});
    if (back) back->transform().SetLocalScale({1 - health, 1, 1});
  }
  if (!lead) return;
  // At 500 m the lead is 0.5 s, so a target flying at 100 m/s gets its mark 50 m ahead. Past 1000
  // m the lead exceeds 1 s and the mark is hidden. UpdateGunLock aims with the same factor, so the
  // two must change together.
  const float leadTime = kLeadPerMetre * d;
  if (leadTime > 1) {
    Activate(lead, false);
    return;
  }
  const glm::vec3 l = cam->WorldToViewportPoint(targetAt + leadTime * VelocityOf(*t));
  Activate(lead, true);
  // The offset is taken from the target's own viewport point rather than the screen centre,
  // because the lead mark is positioned relative to its parent marker.
  Place(*lead, {size.x * (l.x - v.x), size.y * (l.y - v.y)});
}

void MissionHud::UpdateRadar(size_t i) {
  GameObject* blip = LiveWidget(i, radar_targets);
  if (!blip) return;
  GameObject* t = targets[i].get();
  const Airplane* plane = player();
  if (!plane) return;
  // World x and z become radar x and y, and height is dropped. The rim of 96 units is reached at
  // 3840 m; a target 6000 m away would sit at 150 and is pulled back to 96, keeping its bearing.
  const glm::vec3 rel = kRadarScale * (t->transform().position() - plane->transform().position());
  glm::vec2 q{rel.x, rel.z};
  if (const float len = glm::length(q); len >= kRadarRim) q *= kRadarRim / len;
  Place(*blip, q);
  // The blip is turned by the target's heading in world axes; OnFrame rotates the whole disc by
  // the aircraft's heading. When both head 90 degrees the angles cancel and the blip points
  // straight up.
  blip->transform().SetLocalEulerAngles({0, 0, -t->transform().eulerAngles().y});
}

void MissionHud::UpdateFlightData(const Airplane& plane) {
  SetNumber(ui_speed, plane.knots, shownKnots_);
  SetNumber(ui_alt, plane.feet, shownFeet_);
  if (GameObject* blood = ui_blood.get()) {
    const float health = plane.fullblood != 0 ? static_cast<float>(plane.blood) / plane.fullblood : 0.0f;
    // Clamped at 0 because a negative scale would mirror the bar.
    blood->transform().SetLocalScale({std::max(health, 0.0f), 1, 1});
  }
  // Slowing from 80 to 65 kt in flight leaves the warning off, and 59 turns it on. Back at 65 it
  // stays on until the speed passes 70 or the height drops below 4 m.
  if (plane.height > kStallHeight && plane.knots < kStallOn) stallShown_ = true;
  else if (plane.height < kStallHeight || plane.knots > kStallOff) stallShown_ = false;
  Activate(ui_stall.get(), stallShown_);
}

// The cross follows the point ahead of the nose in the gameplay view, else sits at the centre;
// it shows in the first user view, and in the play view when not replaying.
void MissionHud::UpdateGunsight(const Airplane& plane) {
  ui::Image* cross = GUI_cross.get();
  GameControl* gc = hub();
  if (!cross || !gc) return;
  const MissionCamera* mc = gc->camera();
  const bool replay = gc->isReplay != 0;
  const int userView = mc ? mc->UICamMode : 0;
  Activate(&cross->gameObject(), userView == 1 || (userView == 0 && !replay));
  glm::vec2 at{0.0f};
  const Camera* cam = view();
  auto* canvasRect = gc->canvasControl ? gc->canvasControl->GetComponent<ui::RectTransform>() : nullptr;
  if (!replay && mc && mc->CameraMode() == 0 && userView == 0 && cam && canvasRect) {
    // The camera doesn't sit on the nose line, so the point 200 m ahead is projected to find where
    // it appears on screen. In other views, or without a camera or canvas, `at` stays at the
    // centre.
    const glm::vec3 v = cam->WorldToViewportPoint(plane.transform().position() + kGunsightRange * plane.transform().forward());
    const glm::vec2 size = canvasRect->rect().size;
    at = {size.x * (v.x - 0.5f), size.y * (v.y - 0.5f)};
  }
  Place(cross->gameObject(), at);
}

void MissionHud::UpdateBH() {
  GameControl* gc = hub();
  if (!gc) return;
  for (const Ref<ui::Image>& hole : gc->ui_BH) {
    ui::Image* image = hole.get();
    if (!image || !image->gameObject().activeSelf()) continue;
    // Only active holes fade, and nothing here restores alpha. Code that shows a hole again must
    // also reset its alpha, or the next step hides it.
    image->color.a -= kBulletHoleFade;
    if (image->color.a <= 0) image->gameObject().SetActive(false);
  }
}

void MissionHud::UpdateGunLock() {
  const Airplane* plane = player();
  // Cleared before the search, so the lock drops as soon as no target qualifies, including when
  // there is no aircraft.
  gunLock = false;
  if (plane) {
    const glm::vec3 from = plane->transform().position();
    const glm::quat nose = plane->transform().rotation();
    const glm::vec3 up = plane->transform().up();
    for (size_t i = 0; i < targets.size(); ++i) {
      const GameObject* t = targets[i].get();
      if (!t || styles_[i] != Style::AirR) continue;
      if (const Target* part = t->GetComponent<Target>(); part && part->isDead) continue;
      const float d = glm::distance(from, t->transform().position());
      // Zero distance is skipped because there would be no direction to aim along.
      if (d >= kLockRange || d <= 0) continue;
      const glm::vec3 aim = t->transform().position() + kLeadPerMetre * d * VelocityOf(*t);
      // Compares the aircraft's rotation with one that looks at the lead point. Passing the
      // aircraft's own up vector keeps roll out of the result; with world up, a 30 degree bank
      // would itself count as error. abs is needed because q and -q are the same rotation, and min
      // keeps rounding from giving acos a value above 1.
      const float dot = std::min(1.0f, std::abs(glm::dot(nose, LookRotation(aim - from, up))));
      // A quaternion's dot product is the cosine of half the angle between rotations, hence the
      // doubling. The 1 degree limit corresponds to a dot above about 0.99996.
      const float angle = glm::degrees(2 * std::acos(dot));
      if (angle < kLockAngle) {
        gunLock = true;
        break;
      }
    }
  }
  if (ui::Image* cross = GUI_cross.get()) {
    // Only the colour changes; the cross keeps whatever alpha it had.
    const float a = cross->color.a;
    cross->color = gunLock ? ui::Color(1, 0, 0, a) : ui::Color(1, 1, 1, a);
  }
}

// gunOnTouch stays true from press to release, so both button events must be wired.
void MissionHud::UIGunDown() {
  if (Airplane* p = player()) p->gunOnTouch = true;
}
void MissionHud::UIGunUp() {
  if (Airplane* p = player()) p->gunOnTouch = false;
}
// Only raises the flag; nothing in this class lowers it. UIGear works the same way.
void MissionHud::UIBomb() {
  if (Airplane* p = player()) p->bombdrop = true;
}
void MissionHud::UIGear() {
  if (Airplane* p = player()) p->gearMove = true;
}

void MissionHud::UISwitch() {
  Airplane* plane = player();
  GameControl* gc = hub();
  if (!plane || !gc) return;
  // Using >= also brings a value beyond kUnarmed back to kNone.
  plane->sec_weapon = plane->sec_weapon >= sec_weapon::kUnarmed ? sec_weapon::kNone : plane->sec_weapon + 1;
  const int w = plane->sec_weapon;
  ui::Button* bomb = gc->ui_bomb.get();
  if (bomb) {
    bomb->gameObject().SetActive(w != sec_weapon::kNone && w != sec_weapon::kUnarmed);
    // If the list has no icon for this weapon, the button keeps its previous sprite.
    if (auto* icon = At(gc->ui_icon, static_cast<size_t>(w)))
      if (auto* image = bomb->GetComponent<ui::Image>()) image->sprite = *icon;
  }
  if (ui::RectTransform* gun = gc->ui_gun.get()) gun->gameObject().SetActive(w != sec_weapon::kUnarmed);
  // The rocket count is a snapshot from the moment of switching; this class doesn't refresh it as
  // rockets are fired. Torpedo and bomb show a fixed 1, and the other states show nothing.
  if (ui::Text* label = gc->ui_weapon.get())
    label->text = w == sec_weapon::kRockets                            ? std::to_string(plane->rocketAmmo)
                  : w == sec_weapon::kTorpedo || w == sec_weapon::kBomb ? "1"
                                                                        : "";
  const Objective* o = gc->currentObjective();
  if (GameObject* mark = gc->mark.get(); mark && o) {
    const GameObject* first = o->enemy.empty() ? nullptr : o->enemy[0].get();
    // The mark appears for a bomb outside replay, when the objective is to destroy or is a boss
    // and the first enemy is not an AirR target. An empty enemy list turns it off whatever the
    // weapon.
    if (o->enemy.empty()) mark->SetActive(false);
    else if (first && w == sec_weapon::kBomb && !gc->isReplay && !first->CompareTag("AirR") &&
             (o->type == objective_type::kDestroy || o->type == objective_type::kBoss))
      mark->SetActive(true);
  }
}

// The handlers hold raw pointers to this component and the hub, so both must outlive the buttons.
// A missing button is skipped and the rest are still wired.
void MissionHud::OnSceneStart() {
  GameControl* gc = hub();
  if (!gc) return;
  if (ui::Button* b = gc->ui_gun ? gc->ui_gun->GetComponent<ui::Button>() : nullptr) {
    b->onDown = [this] { UIGunDown(); };
    b->onUp = [this] { UIGunUp(); };
  }
  if (ui::Button* b = gc->ui_bomb.get()) b->onDown = [this] { UIBomb(); };
  if (ui::Image* gear = gc->ui_gear.get())
    if (auto* b = gear->GetComponent<ui::Button>()) b->onClick = [this] { UIGear(); };
  if (ui::Button* b = buttonSwitch.get()) b->onClick = [this] { UISwitch(); };
  if (ui::Button* b = buttonCamera.get()) b->onClick = [gc] { gc->UICamera(); };
  if (ui::Button* b = buttonPause.get()) b->onClick = [gc] { gc->PauseGame(); };
  if (ui::Button* b = buttonResume.get()) b->onClick = [gc] { gc->ResumeGame(); };
  if (ui::Button* b = buttonQuit.get()) b->onClick = [gc] { gc->AbortGame(); };
  if (ui::Button* b = buttonCalibrate.get()) b->onClick = [gc] { gc->UICalibrate(); };
  if (ui::Button* b = buttonReplayMenu.get()) b->onClick = [gc] { gc->PauseGame(); };
  if (ui::Button* b = buttonReplayView.get()) b->onClick = [gc] { gc->UICamera(); };
  if (ui::Button* b = buttonReplayPlay.get()) b->onClick = [gc] { gc->PauseTime(); };
}

void MissionHud::ShowReplayPlayState() {
  const GameControl* gc = hub();
  ui::Image* icon = buttonReplayPlay ? buttonReplayPlay->GetComponent<ui::Image>() : nullptr;
  // Both sprites must be present before indexing, since either may be picked.
  if (!gc || !icon || replayPlaySprites.size() < 2) return;
  icon->sprite = replayPlaySprites[gc->gameState == game_state::kPaused ? 1 : 0];
}

void MissionHud::OnFrame() {
  if (hub() && hub()->isReplay) ShowReplayPlayState();  // the Switch key holds and plays too
  // Runs before the aircraft check, so markers keep following their targets through the camera
  // even without an aircraft. The readouts and gunsight below need one.
  for (size_t i = 0; i < hud_targets.size(); ++i) {
    UpdateHUD(i);
    UpdateRadar(i);
  }
  const Airplane* plane = player();
  if (!plane) return;
  // UpdateRadar places blips in unrotated world axes; turning their parent disc makes the map
  // follow the aircraft's heading without touching each position.
  if (GameObject* disc = radar.get()) disc->transform().SetLocalEulerAngles({0, 0, plane->transform().localEulerAngles().y});
  UpdateFlightData(*plane);
  UpdateGunsight(*plane);
}

// Fading here ties its speed to physics steps rather than frame rate: a hole at full alpha takes
// about 100 steps to vanish.
void MissionHud::OnStep() {
  UpdateBH();
  UpdateGunLock();
}

}  // namespace ail
