// Weapons release: the 5-step gun cycle and the reload countdown (physics step, step 8), the guns
// and the secondary weapon (step 17), the player's weapon button, reload circle and ammunition
// label, and the bomb-aim marker (every frame).
#include <algorithm>
#include <cmath>
#include <string>

#include "aircraft/Airplane.h"
#include "data/SecondaryWeapon.h"
#include "mission/GameControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/Bomb.h"
#include "weapons/Bullet.h"
#include "weapons/BulletPool.h"
#include "weapons/Rocket.h"
#include "weapons/Torpedo.h"

namespace ail {

namespace {
constexpr int kGunCycle = 5;        // steps: each gun fires once per cycle, 6 shots per second
constexpr int kSalvoGap = 5;        // steps between the rockets of a salvo
constexpr int kReload = 300;        // steps (10 s) to reload a salvo, a bomb or a torpedo
constexpr int kBombBayGap = 10;     // steps between bomb-bay bombs
constexpr int kSalvo = 4;           // rockets
constexpr int kRocketStrength = 100;  // × bStrength
constexpr int kHeavyStrength = 500;   // × bStrength: bombs and torpedoes
constexpr float kMarkerRate = 5;      // per second: the marker closes this fraction of the gap

void ShowAll(const std::vector<Ref<GameObject>>& parts, bool shown) {
  for (const auto& p : parts)
    if (GameObject* o = p.get()) o->SetActive(shown);
}

// The player's weapon controls while a reload runs (`ready` false) and when it ends.
void ShowReload(GameControl& gc, bool ready) {
  if (ui::Button* button = gc.ui_bomb.get()) button->interactable = ready;
  if (ui::Image* circle = gc.ui_circle.get()) circle->gameObject().SetActive(!ready);
}

void ShowWeaponText(GameControl& gc, const std::string& text) {
  if (ui::Text* label = gc.ui_weapon.get()) label->text = text;
}

// Hands a spawned projectile its owner and strength.
template <class W>
void Arm(GameObject* projectile, Target* owner, int strength) {
  W* w = projectile ? projectile->GetComponent<W>() : nullptr;
  if (!w) return;
  w->self = owner;
  w->strength = strength;
}
}  // namespace

void Airplane::GunCycle() {
  bulletCount = bulletCount + 1 == kGunCycle ? 0 : bulletCount + 1;
  GameControl* gc = isPlayer() ? GCtrl.get() : nullptr;
  if (gc && bombCount == 1) {
    ShowReload(*gc, true);
    if (sec_weapon == sec_weapon::kRockets) ShowWeaponText(*gc, std::to_string(rocketAmmo));
    else if (sec_weapon == sec_weapon::kNone || sec_weapon == sec_weapon::kUnarmed) ShowWeaponText(*gc, "");
    else ShowWeaponText(*gc, "1");
  }
  if (bombCount <= 0) return;
  --bombCount;
  if (gc)
    if (ui::Image* circle = gc->ui_circle.get()) circle->fillAmount = static_cast<float>(bombCount) / kReload;
}

void Airplane::ReleaseWeapons() {
  if (gunOn && !gunOnLast) {
    bulletCount = 0;
    if (AudioSource* guns = GAudio.get()) guns->Play();
    ShowAll(GunFire, true);
  } else if (gunOnLast && !gunOn) {
    if (AudioSource* guns = GAudio.get()) guns->Stop();
    ShowAll(GunFire, false);
  }
  gunOnLast = gunOn;
  if (gunOn) {
    for (size_t k = 0; k < Gun.size() && k < gunCount.size(); ++k) {
      GameObject* muzzle = Gun[k].get();
      if (!muzzle || gunCount[k] != bulletCount) continue;
      Bullet* shot = BulletPool::Fire(engine(), bullet, muzzle->transform().position(), transform().rotation());
      if (!shot) continue;
      shot->strength = bStrength;
      shot->self = this;
      iBullet = shot;
    }
  }
  if (!bombdrop || bombCount != 0) return;
  GameControl* gc = isPlayer() ? GCtrl.get() : nullptr;
  const Transform& t = transform();
  glm::vec3 velocity = body_ ? body_->velocity() : glm::vec3(0.0f);
  auto spawn = [&](const std::shared_ptr<ObjectTemplate>& weapon, const glm::vec3& at, const glm::vec3& v) -> GameObject* {
    GameObject* o = weapon ? engine().Instantiate(*weapon, at, t.rotation()) : nullptr;
    if (Rigidbody* rb = o ? o->GetComponent<Rigidbody>() : nullptr) rb->SetVelocity(v);
    return o;
  };
  if (sec_weapon == sec_weapon::kRockets) {
    RocketRack.x = -RocketRack.x;  // left and right in turn
    glm::vec3 at = t.position() + RocketRack.x * t.right() + RocketRack.y * t.up();
    Arm<Rocket>(spawn(rocket, at, velocity - glm::vec3(0, 1, 0)), this, bStrength * kRocketStrength);
    --rocketAmmo;
    if (gc) ShowWeaponText(*gc, std::to_string(rocketAmmo));
    if (rocketAmmo > 0) {
      bombCount = kSalvoGap;
      return;
    }
    bombCount = kReload;
    rocketAmmo = kSalvo;
    if (gc) ShowReload(*gc, false);
    return;
  }
  glm::vec3 rack = t.position() + BombRack.y * t.up() + BombRack.z * t.forward();
  int heavy = bStrength * kHeavyStrength;
  switch (sec_weapon) {
    case 2: Arm<Torpedo>(spawn(torpedo, rack, velocity), this, heavy); bombCount = kReload; break;
    case 3: Arm<Bomb>(spawn(bomb, rack, velocity), this, heavy); bombCount = kReload; break;
    case 5: Arm<Bomb>(spawn(bomb, rack, velocity), this, heavy); bombCount = kBombBayGap; break;
    default: return;  // guns only, or nothing to release
  }
  if (gc) {
    ShowReload(*gc, false);
    ShowWeaponText(*gc, "0");
  }
}

void Airplane::UpdateAimMarker() {
  GameObject* marker = GCtrl ? GCtrl->mark.get() : nullptr;
  if (isAI || !marker || !body_) return;
  glm::vec3 v = body_->velocity();
  float a = v.y;
  float fall = (a + std::sqrt(a * a + 19.6f * height)) / 9.8f;  // s until a released bomb lands
  glm::vec3 impact = transform().position() + 0.98f * v * fall;
  GameObject* s = shadow.get();
  float groundY = s ? s->transform().position().y : transform().position().y - height;
  glm::vec3 goal{impact.x, groundY, impact.z};
  glm::vec3 at = marker->transform().position();
  // At most the whole gap: after a long frame the marker lands on the point instead of overshooting.
  float step = std::min(kMarkerRate * engine().time().deltaTime, 1.0f);
  marker->transform().SetPosition(at + (goal - at) * step);
}

}  // namespace ail
