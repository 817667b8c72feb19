// Weapons release: gun cadence by phase, reload countdown, rocket salvos, bombs and torpedoes, the
// player's weapon controls.
#include <gtest/gtest.h>

#include <map>

#include "aircraft/Airplane.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapons/Bomb.h"
#include "weapons/Bullet.h"
#include "weapons/CombatScene.h"
#include "weapons/Rocket.h"
#include "weapons/Torpedo.h"

namespace ail::test {
namespace {

std::shared_ptr<ObjectTemplate> Carrying(const std::string& name, const std::string& component) {
  auto tree = std::make_shared<ObjectTemplate>();
  tree->name = name;
  TemplateNode node{.name = name};
  node.components.push_back({ComponentRegistry::Find(component), nlohmann::json::object()});
  tree->nodes.push_back(node);
  return tree;
}

class WeaponsRelease : public ::testing::Test, public CombatScene {
 protected:
  WeaponsRelease() {
    plane = engine.CreateObject("Plane")->AddComponent<Airplane>();
    plane->transform().SetPosition({0, 500, 0});
    plane->GCtrl = gc;
    gc->player = plane;
    plane->bStrength = 7;
    plane->bullet = Carrying("Shot", "Bullet");
    plane->rocket = Carrying("Rocket", "Rocket");
    plane->bomb = Carrying("Bomb", "Bomb");
    plane->torpedo = Carrying("Torpedo", "Torpedo");
    for (float x : {-2.0f, 2.0f}) {
      GameObject* muzzle = engine.CreateObject("Muzzle", &plane->transform());
      muzzle->transform().SetLocalPosition({x, 0, 3});
      plane->Gun.push_back(muzzle);
    }
    plane->gunCount = {0, 2};
    button = engine.CreateObject("BombButton")->AddComponent<ui::Button>();
    circle = engine.CreateObject("Circle")->AddComponent<ui::Image>();
    label = engine.CreateObject("Label")->AddComponent<ui::Text>();
    gc->ui_bomb = button;
    gc->ui_circle = circle;
    gc->ui_weapon = label;
  }
  // The weapon parts of one physics step: cycle and countdown, then release.
  void WeaponStep(bool gun, bool drop) {
    plane->gunOn = gun;
    plane->bombdrop = drop;
    plane->GunCycle();
    plane->ReleaseWeapons();
    plane->bombdrop = false;
  }
  template <class W>
  std::vector<W*> All() {
    std::vector<W*> out;
    engine.FindObjectsOfType(out);
    return out;
  }

  Airplane* plane = nullptr;
  ui::Button* button = nullptr;
  ui::Image* circle = nullptr;
  ui::Text* label = nullptr;
};

TEST_F(WeaponsRelease, GunsOfPhasesZeroAndTwoFireOnSteps0_2_5_7_10) {
  std::map<int, float> shots;  // step -> muzzle x of the shot
  size_t before = 0;
  for (int step = 0; step <= 11; ++step) {
    WeaponStep(true, false);
    auto bullets = All<Bullet>();
    ASSERT_LE(bullets.size(), before + 1) << "one gun at a time with these phases";
    if (bullets.size() > before) shots[step] = plane->iBullet->transform().position().x;
    before = bullets.size();
  }
  std::map<int, float> expected{{0, -2}, {2, 2}, {5, -2}, {7, 2}, {10, -2}};
  EXPECT_EQ(shots, expected);
  Bullet* last = plane->iBullet.get();
  EXPECT_EQ(last->strength, 7);
  EXPECT_EQ(last->self.get(), plane);

  WeaponStep(false, false);
  WeaponStep(false, false);
  EXPECT_EQ(All<Bullet>().size(), before) << "no shots once the trigger is released";
}

TEST_F(WeaponsRelease, ASalvoIsFourRocketsFiveStepsApartThenTenSecondsOfReload) {
  plane->sec_weapon = 1;
  std::vector<int> fired;
  std::vector<float> sides;
  size_t before = 0;
  for (int step = 0; step < 330; ++step) {
    WeaponStep(false, true);
    auto rockets = All<Rocket>();
    if (rockets.size() > before) {
      fired.push_back(step);
      Rocket* r = rockets.back();
      sides.push_back(r->transform().position().x);
      EXPECT_EQ(r->strength, 700);
      EXPECT_EQ(r->self.get(), plane);
    }
    before = rockets.size();
    if (step == 16) {
      EXPECT_FALSE(button->interactable);
      EXPECT_TRUE(circle->gameObject().activeSelf());
      EXPECT_FLOAT_EQ(circle->fillAmount, 299.0f / 300);
    }
  }
  EXPECT_EQ(fired, (std::vector<int>{0, 5, 10, 15, 315, 320, 325}));
  EXPECT_EQ(sides[0], -sides[1]) << "left and right in turn";
  EXPECT_EQ(sides[0], sides[2]);
  EXPECT_EQ(label->text, "1") << "three of the second salvo gone";
}

TEST_F(WeaponsRelease, AfterTheReloadTheLabelShowsAFullSalvo) {
  plane->sec_weapon = 1;
  for (int step = 0; step < 16; ++step) WeaponStep(false, step % 5 == 0);
  EXPECT_EQ(plane->bombCount, 300);
  EXPECT_EQ(label->text, "0");
  for (int step = 0; step < 299; ++step) WeaponStep(false, false);
  EXPECT_FALSE(button->interactable) << "one step of the reload left";
  WeaponStep(false, false);
  EXPECT_EQ(plane->bombCount, 0);
  EXPECT_TRUE(button->interactable);
  EXPECT_FALSE(circle->gameObject().activeSelf());
  EXPECT_EQ(label->text, "4");
  EXPECT_FLOAT_EQ(circle->fillAmount, 0);
}

TEST_F(WeaponsRelease, ARequestDuringTheReloadIsDroppedNotQueued) {
  struct Case { int weapon; const char* kind; int reload; };
  for (Case c : {Case{3, "Bomb", 300}, Case{2, "Torpedo", 300}, Case{5, "Bomb", 10}}) {
    plane->sec_weapon = c.weapon;
    plane->bombCount = 0;
    size_t start = c.weapon == 2 ? All<Torpedo>().size() : All<Bomb>().size();
    auto count = [&] { return (c.weapon == 2 ? All<Torpedo>().size() : All<Bomb>().size()) - start; };
    WeaponStep(false, true);
    EXPECT_EQ(count(), 1u) << c.kind;
    EXPECT_EQ(plane->bombCount, c.reload);
    EXPECT_EQ(label->text, "0");
    WeaponStep(false, true);  // while reloading
    for (int k = 0; k < c.reload + 5; ++k) WeaponStep(false, false);
    EXPECT_EQ(count(), 1u) << c.kind << ": the dropped request never comes back";
    EXPECT_EQ(label->text, "1");
  }
  EXPECT_EQ(All<Bomb>().front()->strength, 3500);
  EXPECT_EQ(All<Torpedo>().front()->self.get(), plane);
}

TEST_F(WeaponsRelease, GunsOnlyAndNoWeaponsReleaseNothing) {
  for (int weapon : {0, 4, 6}) {
    plane->sec_weapon = weapon;
    WeaponStep(false, true);
    EXPECT_EQ(plane->bombCount, 0);
  }
  EXPECT_TRUE(All<Rocket>().empty());
  EXPECT_TRUE(All<Bomb>().empty());
  EXPECT_TRUE(All<Torpedo>().empty());
}

TEST_F(WeaponsRelease, TheAimMarkerClosesOnTheImpactPointOfAFreeFall) {
  GameObject* mark = engine.CreateObject("Mark");
  gc->mark = mark;
  GameObject* o = engine.CreateObject("Bomber");
  o->transform().SetPosition({0, 500, 0});
  Rigidbody* rb = o->AddComponent<Rigidbody>();
  rb->SetVelocity({0, 0, 100});
  plane = o->AddComponent<Airplane>();
  plane->GCtrl = gc;
  plane->height = 490.5f;  // a 10 s fall from rest
  engine.time().deltaTime = 0.2f;  // the marker closes the whole gap in one frame
  plane->UpdateAimMarker();
  glm::vec3 at = mark->transform().position();
  EXPECT_NEAR(at.z, 980, 0.5f);
  EXPECT_NEAR(at.y, 500 - 490.5f, 1e-3f) << "without a shadow, the ground below";
}

}  // namespace
}  // namespace ail::test
