// Weapons release: gun cadence by phase, reload countdown, rocket salvos, bombs and torpedoes, the
// player's weapon controls.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "aircraft/Airplane.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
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

// A template of one object with `component`; with `body`, on a weightless physics body.
std::shared_ptr<ObjectTemplate> Carrying(const std::string& name, const std::string& component, bool body = false) {
  auto tree = std::make_shared<ObjectTemplate>();
  tree->name = name;
  TemplateNode node{.name = name};
  // With gravity off, the velocity a test reads from the projectile comes from the release alone.
  if (body) node.components.push_back({ComponentRegistry::Find("Rigidbody"), {{"useGravity", false}}});
  node.components.push_back({ComponentRegistry::Find(component), nlohmann::json::object()});
  tree->nodes.push_back(node);
  return tree;
}

// Puts an armed player aircraft into the scene that CombatScene provides and wires the bomb
// button, reload circle and label to the game control. Tests drive it through WeaponStep, or call
// ReleaseWeapons directly, then look at the projectiles spawned. Only the camera test steps the
// engine, so in the others a projectile stays where it was released and its position still shows
// which muzzle or rack it left.
class WeaponsRelease : public ::testing::Test, public CombatScene {
 protected:
  WeaponsRelease() {
    plane = engine.CreateObject("Plane")->AddComponent<Airplane>();
    plane->transform().SetPosition({0, 500, 0});
    plane->GCtrl = gc;
    gc->player = plane;
    // Projectile strengths scale from this value: with 7, a bullet carries 7, a rocket 700 and a
    // bomb 3500.
    plane->bStrength = 7;
    plane->bullet = Carrying("Shot", "Bullet");
    plane->rocket = Carrying("Rocket", "Rocket");
    plane->bomb = Carrying("Bomb", "Bomb");
    plane->torpedo = Carrying("Torpedo", "Torpedo");
    // The muzzles differ only in the sign of x, so a shot's x tells which gun fired: -2 for gun 0,
    // 2 for gun 1.
    for (float x : {-2.0f, 2.0f}) {
      GameObject* muzzle = engine.CreateObject("Muzzle", &plane->transform());
      muzzle->transform().SetLocalPosition({x, 0, 3});
      plane->Gun.push_back(muzzle);
    }
    // One starting phase per entry in Gun, in the same order. The cycle is five steps long, so
    // phase 0 fires on steps 0, 5, 10 and phase 2 on steps 2, 7.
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
    // The countdown has to run before the release: on the step where it reaches 0, a request is
    // already granted. In the other order each reload would last one step longer.
    plane->GunCycle();
    plane->ReleaseWeapons();
    // A request lasts for one step; a test that holds the button passes drop again on each step.
    plane->bombdrop = false;
  }
  template <class W>
  std::vector<W*> All() {
    std::vector<W*> out;
    engine.FindObjectsOfType(out);
    return out;
  }
  // The object of the projectile that `sec_weapon` releases, spawned last; null when none.
  GameObject* Newest(int weapon) {
    // The vector is taken by value, but the returned object belongs to the engine and outlives it.
    // Taking the last entry relies on the search listing objects in the order they were spawned.
    auto last = [](auto all) -> GameObject* { return all.empty() ? nullptr : &all.back()->gameObject(); };
    if (weapon == 1) return last(All<Rocket>());
    if (weapon == 2) return last(All<Torpedo>());
    // Weapons 3 and 5 both release a Bomb, so they share this branch.
    return last(All<Bomb>());
  }
  // An AI aircraft with a weightless physics body at `at`, in the pose `rotation`, moving with `v`.
  Airplane* Flying(glm::vec3 at, glm::quat rotation, glm::vec3 v) {
    // The aircraft gets no muzzles and no weapon templates; a test that releases something must
    // set the templates itself.
    GameObject* o = engine.CreateObject("Flying");
    o->transform().SetPosition(at);
    o->transform().SetRotation(rotation);
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity(v);
    Airplane* a = o->AddComponent<Airplane>();
    a->isAI = true;
    a->GCtrl = gc;
    return a;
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
    // Phases 0 and 2 never meet within a five-step cycle, so a step adds one bullet at most and
    // iBullet is the shot just counted.
    ASSERT_LE(bullets.size(), before + 1) << "one gun at a time with these phases";
    if (bullets.size() > before) shots[step] = plane->iBullet->transform().position().x;
    before = bullets.size();
  }
  std::map<int, float> expected{{0, -2}, {2, 2}, {5, -2}, {7, 2}, {10, -2}};
  EXPECT_EQ(shots, expected);
  Bullet* last = plane->iBullet.get();
  EXPECT_EQ(last->strength, 7);
  EXPECT_EQ(last->self.get(), plane);

  // These are steps 12 and 13. Gun 1 would be due on step 12, five after its shot on step 7, so a
  // gun that ignored the trigger would show here.
  WeaponStep(false, false);
  WeaponStep(false, false);
  EXPECT_EQ(All<Bullet>().size(), before) << "no shots once the trigger is released";
}

TEST_F(WeaponsRelease, ASalvoIsFourRocketsFiveStepsApartThenTenSecondsOfReload) {
  plane->sec_weapon = 1;
  std::vector<int> fired;
  std::vector<float> sides;
  size_t before = 0;
  // The drop button is held throughout. The loop ends with step 329, just before the fourth rocket
  // of the second salvo would be due on step 330, which leaves one on the label.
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
    // The fourth rocket on step 15 sets the count to 300; step 16 is the first to count down, to
    // 299.
    if (step == 16) {
      EXPECT_FALSE(button->interactable);
      EXPECT_TRUE(circle->gameObject().activeSelf());
      EXPECT_FLOAT_EQ(circle->fillAmount, 299.0f / 300);
    }
  }
  // Steps 16 to 315 are the 300 countdown steps, 10 s at 30 steps a second, and the release on
  // step 315 follows in the same step as the last of them.
  EXPECT_EQ(fired, (std::vector<int>{0, 5, 10, 15, 315, 320, 325}));
  EXPECT_EQ(sides[0], -sides[1]) << "left and right in turn";
  EXPECT_EQ(sides[0], sides[2]);
  EXPECT_EQ(label->text, "1") << "three of the second salvo gone";
}

TEST_F(WeaponsRelease, AfterTheReloadTheLabelShowsAFullSalvo) {
  plane->sec_weapon = 1;
  // Requests fall on steps 0, 5, 10 and 15. The loop stops right after the fourth rocket, so the
  // count is still the full 300.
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
  // Weapon 5 drops the same bomb as weapon 3 but reloads in 10 steps instead of 300.
  for (Case c : {Case{3, "Bomb", 300}, Case{2, "Torpedo", 300}, Case{5, "Bomb", 10}}) {
    plane->sec_weapon = c.weapon;
    plane->bombCount = 0;
    // Projectiles of earlier cases stay in the scene: weapon 5 starts with the bomb of weapon 3
    // already there, so only the increase is counted.
    size_t start = c.weapon == 2 ? All<Torpedo>().size() : All<Bomb>().size();
    auto count = [&] { return (c.weapon == 2 ? All<Torpedo>().size() : All<Bomb>().size()) - start; };
    WeaponStep(false, true);
    EXPECT_EQ(count(), 1u) << c.kind;
    EXPECT_EQ(plane->bombCount, c.reload);
    EXPECT_EQ(label->text, "0");
    WeaponStep(false, true);  // while reloading
    // The circle is scaled to 300 steps whatever the weapon, so the short reload shows 9/300 =
    // 0.03 here, not 9/10.
    EXPECT_FLOAT_EQ(circle->fillAmount, (c.reload - 1) / 300.0f) << c.kind;
    // Runs a few steps beyond the end of the reload, so that a request kept in a queue would have
    // had time to release.
    for (int k = 0; k < c.reload + 5; ++k) WeaponStep(false, false);
    EXPECT_EQ(count(), 1u) << c.kind << ": the dropped request never comes back";
    EXPECT_EQ(label->text, "1");
    EXPECT_FLOAT_EQ(circle->fillAmount, 0) << c.kind;
  }
  EXPECT_EQ(All<Bomb>().front()->strength, 3500);
  EXPECT_EQ(All<Torpedo>().front()->self.get(), plane);
}

TEST_F(WeaponsRelease, GunsOnlyAndNoWeaponsReleaseNothing) {
  for (int weapon : {0, 4, 6}) {
    plane->sec_weapon = weapon;
    WeaponStep(false, true);
    // A request that releases nothing must not start a reload either.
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
  // Replaces the fixture's aircraft in the member, because the marker calculation needs the
  // velocity set on this new body.
  plane = o->AddComponent<Airplane>();
  plane->GCtrl = gc;
  plane->height = 490.5f;  // a 10 s fall from rest
  engine.time().deltaTime = 0.2f;  // the marker closes the whole gap in one frame
  plane->UpdateAimMarker();
  glm::vec3 at = mark->transform().position();
  EXPECT_NEAR(at.z, 980, 0.5f);
  EXPECT_NEAR(at.y, 500 - 490.5f, 1e-3f) << "without a shadow, the ground below";
}

TEST_F(WeaponsRelease, OrdnanceLeavesItsRackWithTheAircraftsPoseAndVelocity) {
  // Heading east: forward +x, right -z, up +y; flying 60 m/s and climbing 5 m/s.
  const glm::quat east = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  Airplane* a = Flying({100, 500, 0}, east, {60, 5, 0});
  a->bStrength = 3;
  a->BombRack = {7, -1.5f, 2};  // x is not used
  a->rocket = Carrying("Rocket", "Rocket", true);
  a->bomb = Carrying("Bomb", "Bomb", true);
  a->torpedo = Carrying("Torpedo", "Torpedo", true);
  struct Case { int weapon; glm::vec3 at, v; int strength; };
  // Heading east, local z becomes world +x and local x becomes world -z. Rockets ignore BombRack:
  // they leave 3 m to the side and 1 m below, 1 m/s slower upwards than the aircraft (5 - 1 = 4).
  // The others use the rack's y and z: 100 + 2 = 102 and 500 - 1.5 = 498.5. Strengths follow
  // bStrength 3: 300 for rockets, 1500 for the rest.
  const Case cases[] = {
      {1, {100, 499, 3}, {60, 4, 0}, 300},   // the rack's x flips first: the left side
      {1, {100, 499, -3}, {60, 4, 0}, 300},  // then the right
      {2, {102, 498.5f, 0}, {60, 5, 0}, 1500},
      {3, {102, 498.5f, 0}, {60, 5, 0}, 1500},
      {5, {102, 498.5f, 0}, {60, 5, 0}, 1500},
  };
  for (const Case& c : cases) {
    a->sec_weapon = c.weapon;
    // GunCycle is not called here, so the count left by the previous case is cleared by hand;
    // otherwise the second rocket would be held back.
    a->bombCount = 0;
    // Remembered so that a release that fails is not mistaken for the projectile of the previous
    // case.
    GameObject* before = Newest(c.weapon);
    a->bombdrop = true;
    a->ReleaseWeapons();
    GameObject* o = Newest(c.weapon);
    ASSERT_TRUE(o && o != before) << c.weapon;
    glm::vec3 at = o->transform().position(), v = o->GetComponent<Rigidbody>()->velocity();
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(at[k], c.at[k], 1e-3f) << c.weapon << " axis " << k;
      EXPECT_NEAR(v[k], c.v[k], 1e-4f) << c.weapon << " axis " << k;
    }
    // A quaternion and its negative are the same rotation, hence the absolute value of the dot
    // product.
    EXPECT_NEAR(std::fabs(glm::dot(o->transform().rotation(), east)), 1, 1e-5f) << c.weapon;
    int strength = c.weapon == 1 ? o->GetComponent<Rocket>()->strength
                 : c.weapon == 2 ? o->GetComponent<Torpedo>()->strength
                                 : o->GetComponent<Bomb>()->strength;
    EXPECT_EQ(strength, c.strength) << c.weapon;
  }
}

TEST_F(WeaponsRelease, ThePlayersBombsAndTorpedoesTakeTheCameraRocketsAndAIOrdnanceDoNot) {
  Airplane* ai = Flying({0, 800, 0}, glm::quat(1, 0, 0, 0), {0, 0, 50});
  ai->bomb = Carrying("Bomb", "Bomb");
  ai->torpedo = Carrying("Torpedo", "Torpedo");
  struct Case { Airplane* by; int weapon; bool follows; };
  const Case cases[] = {{plane, 1, false}, {plane, 2, true}, {plane, 3, true}, {plane, 5, true},
                        {ai, 2, false},    {ai, 3, false}};
  for (const Case& c : cases) {
    // Back to a camera that follows no projectile, so a case cannot pass on what the one before it
    // left.
    camera->bomb = {};
    camera->CamSet = true;
    camera->TargetCamCount = 0;
    c.by->sec_weapon = c.weapon;
    c.by->bombCount = 0;
    c.by->bombdrop = true;
    c.by->ReleaseWeapons();
    c.by->bombdrop = false;
    engine.Step();  // the projectile's scene start
    GameObject* o = Newest(c.weapon);
    ASSERT_NE(o, nullptr);
    const char* who = c.by == plane ? "player" : "AI";
    EXPECT_EQ(camera->bomb.get() == o, c.follows) << who << " " << c.weapon;
    EXPECT_EQ(camera->CamSet, !c.follows) << who << " " << c.weapon;
    EXPECT_FLOAT_EQ(camera->TargetCamCount, c.follows ? 8 : 0) << who << " " << c.weapon;
  }
}

TEST_F(WeaponsRelease, TheAimMarkerClosesItsFractionOfTheGapAndNeverOvershoots) {
  GameObject* mark = engine.CreateObject("Mark");
  gc->mark = mark;
  Airplane* a = Flying({0, 500, 0}, glm::quat(1, 0, 0, 0), {0, 0, 100});
  a->isAI = false;
  a->height = 490.5f;  // a 10 s fall from rest: the point is 980 m ahead
  struct Case { float frame; float closed; };
  // The fraction is five times the frame time, capped at 1: 0.1 s closes 0.5 of the gap, or 490 m,
  // while 0.5 s would give 2.5 and overshoot without the cap.
  const Case cases[] = {{0.1f, 0.5f}, {0.5f, 1}, {2, 1}};  // seconds, fraction of the gap
  for (const Case& c : cases) {
    // Each case starts again from z = 0, so the gap ahead is the full 980 m.
    mark->transform().SetPosition({0, 0, 0});
    engine.time().deltaTime = c.frame;
    a->UpdateAimMarker();
    EXPECT_NEAR(mark->transform().position().z, 980 * c.closed, 0.5f) << c.frame;
  }
}

}  // namespace
}  // namespace ail::test
