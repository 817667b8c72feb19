// Anti-aircraft guns stepped by the engine: the fire cadence, the range edge, the lead, the carrier
// rules and the muzzle flash; flak bursts and their spacing.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>
#include <vector>

#include "ground/AntiAir.h"
#include "ground/AntiAirFlak.h"
#include "platform/core/Fields.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/core/Template.h"
#include "weapons/Bullet.h"
#include "weapons/CombatScene.h"

namespace ail::test {
namespace {

// Drives single guns step by step against one enemy that the tests place, move, kill or destroy.
// The Gun fixture builds the bullet template and the enemy; MakeGun then adds a gun aimed at that
// enemy, and Steps lets it aim and fire. Shots are not reported by the gun but inferred from the
// number of bullets alive, so the tests keep their counting windows shorter than a bullet's life
// and let old bullets run out between cases. The flak test stands apart, with its own scene and
// bursts in place of bullets.
constexpr glm::vec3 kGunAt{0, 10, 0};

class Gun : public ::testing::Test, public CombatScene {
 protected:
  // The sound bank has to be installed before MakeGun asks the assets for its clip. The enemy has
  // no gravity, so it stays where it is put, and it starts 200 m above and 200 m ahead of the gun:
  // about 283 m away, inside the range.
  Gun() {
    SoundBank::Install(engine.assets());
    shot = std::make_shared<ObjectTemplate>();
    TemplateNode node{.name = "Shot"};
    node.components.push_back({ComponentRegistry::Find("Bullet"), nlohmann::json::object()});
    shot->nodes.push_back(node);
    enemy = engine.CreateObject("Enemy");
    enemyTarget = enemy->AddComponent<Target>();
    body = enemy->AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    PlaceEnemy({0, 210, 200});
  }

  // A gun at kGunAt, on `carrier` when given, with its mount, barrel and muzzle flash.
  AntiAir* MakeGun(Target* carrier = nullptr) {
    GameObject* o = engine.CreateObject("Gun", carrier ? &carrier->transform() : nullptr);
    o->transform().SetPosition(kGunAt);
    GameObject* rotor = engine.CreateObject("Rotor", &o->transform());
    GameObject* barrel = engine.CreateObject("Barrel", &rotor->transform());
    flash = engine.CreateObject("Flash", &barrel->transform());
    // Starts hidden, so a flash seen active later was switched on by the gun.
    flash->SetActive(false);
    auto* gun = o->AddComponent<AntiAir>();
    gun->rotor = rotor;
    gun->turret = barrel;
    gun->bullet = shot;
    gun->GunFire = flash;
    gun->G = engine.assets().Get<AudioClip>("Sounds/gun");
    gun->enemy = enemy;
    return gun;
  }
  // The muzzle flash and the looping gun sound, which go on and off together.
  static bool Sounding(const AntiAir& gun) { return gun.GAudio && gun.GAudio->isPlaying(); }
  Target* Carrier(bool isTurret) {
    Target* t = engine.CreateObject("Carrier")->AddComponent<Target>();
    t->isTurret = isTurret;
    return t;
  }
  void PlaceEnemy(glm::vec3 at) { enemy->transform().SetPosition(at); }

  // Bullets in flight; within a bullet's 30-step life that is every shot fired.
  std::vector<Bullet*> Bullets() const {
    std::vector<Bullet*> out;
    engine.FindObjectsOfType(out);
    return out;
  }
  // The steps (from 1) of `n` in which a shot left.
  std::vector<int> ShotSteps(int n) {
    // Finds shots by comparing the bullet count before and after each single step. A bullet
    // expiring in the same step as a shot would cancel it out, so the steps since the first shot
    // must stay below the 30-step life.
    std::vector<int> steps;
    size_t before = Bullets().size();
    for (int k = 1; k <= n; ++k) {
      Steps(1);
      const size_t now = Bullets().size();
      if (now > before) steps.push_back(k);
      before = now;
    }
    return steps;
  }

  std::shared_ptr<ObjectTemplate> shot;
  GameObject* enemy = nullptr;
  Target* enemyTarget = nullptr;
  Rigidbody* body = nullptr;
  // Belongs to the gun made last; each MakeGun call overwrites it.
  GameObject* flash = nullptr;
};

TEST_F(Gun, FiresInSteps1_6_11OfASpellAndAtOnceWhenItComesOnAgain) {
  AntiAir* gun = MakeGun();
  gun->initial = 3;  // the phase does not delay the first shot of a spell
  // One shot every five steps, the first at once: 1, 6, 11. The next would be due in step 16.
  EXPECT_EQ(ShotSteps(12), (std::vector<int>{1, 6, 11}));
  EXPECT_TRUE(flash->activeSelf());
  EXPECT_TRUE(Sounding(*gun));

  PlaceEnemy({0, 10, 900});  // out of range: off
  Steps(2);
  EXPECT_FALSE(gun->firing());
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_FALSE(Sounding(*gun));
  PlaceEnemy({0, 210, 200});
  // Shows that the cadence restarts instead of running on. Twelve steps and then two have passed,
  // so this is step 15 overall, while the old rhythm would have fired in step 16, the second of
  // these three.
  EXPECT_EQ(ShotSteps(3), (std::vector<int>{1}));
}

TEST_F(Gun, EngagesOnlyInsideItsRange) {
  struct Case {
    float distance;
    bool fires;
  };
  // The range is exclusive at its far edge: 499.5 m fires, exactly 500 m does not.
  for (const Case c : {Case{499.5f, true}, Case{500, false}, Case{650, false}}) {
    SCOPED_TRACE(c.distance);
    AntiAir* gun = MakeGun();
    // The direction has length 1, since 0.36 + 0.64 = 1, so the enemy is exactly the given
    // distance away; for 500 the offset is (0, 300, 400).
    PlaceEnemy(kGunAt + glm::vec3(0, 0.6f, 0.8f) * c.distance);
    Steps(1);
    EXPECT_EQ(gun->firing(), c.fires);
    EXPECT_EQ(flash->activeSelf(), c.fires);
    // Leaves the next case with only its own gun, as flash follows the newest one.
    engine.Destroy(&gun->gameObject());
    Steps(1);
  }
}

TEST_F(Gun, LeadsACrossingTargetByTheGivenShareOfTheBulletFlight) {
  AntiAir* gun = MakeGun();
  gun->accuracy = 0.9f;
  const glm::vec3 v{120, 0, 0};  // m/s, across the line of fire
  body->SetVelocity(v);
  // Read before the step, because the moving body carries the enemy on and the lead is measured
  // from where the gun saw it.
  const glm::vec3 at = enemy->transform().position();
  Steps(1);
  const float flight = glm::distance(at, kGunAt) / Bullet::kSpeed;  // s
  const glm::vec3 lead = gun->targetPosition() - at;
  // Lead is accuracy times flight time times velocity. A flight of 0.5 s, for instance, would give
  // 0.9 * 0.5 * 120 = 54 m along x and nothing along y or z.
  EXPECT_NEAR(lead.x, 0.9f * flight * v.x, 1e-3f);
  EXPECT_NEAR(glm::length(glm::vec2(lead.y, lead.z)), 0, 1e-3f);
}

TEST_F(Gun, TurnsTheMountFlatAndTheBarrelOntoItsAimPoint) {
  AntiAir* gun = MakeGun();
  // At 1 the gun comes fully onto its aim point within the single step that follows.
  gun->aimSpeed = 1;
  Steps(1);
  const glm::vec3 toEnemy = glm::normalize(enemy->transform().position() - kGunAt);
  EXPECT_NEAR(glm::dot(gun->turret->transform().forward(), toEnemy), 1, 1e-4f);
  EXPECT_NEAR(gun->rotor->transform().forward().y, 0, 1e-4f);
}

TEST_F(Gun, HoldsFireOutsideItsArc) {
  AntiAir* gun = MakeGun();
  // The limit is a cosine. The enemy behind gives -1 and is refused; the later one at (0, 50, 200)
  // gives 200 / 206, about 0.97, and is engaged.
  gun->angleLimit = 0.5f;  // 60 degrees about its forward (+z)
  gun->aimSpeed = 1;
  PlaceEnemy(kGunAt + glm::vec3(0, 0, -200));  // behind
  Steps(1);
  EXPECT_FALSE(gun->firing());
  PlaceEnemy(kGunAt + glm::vec3(0, 50, 200));
  Steps(1);
  EXPECT_TRUE(gun->firing());
}

// Who carries the gun decides whether it fires and whose bullets they are.
TEST_F(Gun, CarrierRules) {
  struct Case {
    const char* what;
    std::optional<bool> carrierIsTurret;  // none: no carrier
    bool fires;
  };
  for (const Case c : {Case{"no carrier: ownerless bullets", std::nullopt, true},
                       Case{"a turret carrier: its bullets", true, true},
                       Case{"a carrier without gunners: never", false, false}}) {
    SCOPED_TRACE(c.what);
    Target* carrier = c.carrierIsTurret ? Carrier(*c.carrierIsTurret) : nullptr;
    AntiAir* gun = MakeGun(carrier);
    const std::vector<int> steps = ShotSteps(6);
    EXPECT_EQ(steps.empty(), !c.fires);
    // Without a carrier the expected owner is null, which is the ownerless case. For the carrier
    // without gunners there are no bullets, so only the check above decides.
    for (Bullet* b : Bullets()) EXPECT_EQ(b->self.get(), carrier);
    // The gun is a child of its carrier, so destroying the carrier removes both.
    engine.Destroy(carrier ? &carrier->gameObject() : &gun->gameObject());
    // One step more than a bullet lives, so the next case starts counting from an empty sky.
    Steps(31);
  }
}

TEST_F(Gun, FallsSilentInTheStepItsCarrierOrItsEnemyDies) {
  for (const bool carrierDies : {true, false}) {
    SCOPED_TRACE(carrierDies ? "carrier" : "enemy");
    // Both passes share one enemy, so its death flag has to be down before a new gun can open
    // fire.
    enemyTarget->isDead = false;
    Target* carrier = Carrier(true);
    AntiAir* gun = MakeGun(carrier);
    Steps(3);
    ASSERT_TRUE(gun->firing());
    (carrierDies ? carrier : enemyTarget)->isDead = true;  // still there, and in range
    // Twelve steps span more than two firing intervals, so a gun that was merely between shots
    // would be caught.
    EXPECT_TRUE(ShotSteps(12).empty());
    EXPECT_FALSE(gun->firing());
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_FALSE(Sounding(*gun));
    engine.Destroy(&carrier->gameObject());
    Steps(31);
  }
}

TEST_F(Gun, WithoutAnEnemyItStopsAndHidesItsFlash) {
  AntiAir* gun = MakeGun();
  Steps(2);
  ASSERT_TRUE(flash->activeSelf());
  ASSERT_TRUE(Sounding(*gun));
  // Here the object itself goes, unlike a dead enemy that is still in the scene.
  engine.Destroy(enemy);
  Steps(1);
  EXPECT_FALSE(gun->firing());
  EXPECT_FALSE(flash->activeSelf());
  EXPECT_FALSE(Sounding(*gun));
}

TEST(Flak, BurstsComeTenToSixtyStepsApartInsideAFlatEllipsoidFromThePool) {
  CombatScene scene;
  GameObject* battery = scene.engine.CreateObject("Battery");
  battery->transform().SetPosition({100, 10, -50});
  auto* flak = battery->AddComponent<AntiAirFlak>();
  flak->explosion = CombatScene::Effect("Burst");
  std::vector<int> bursts;
  GameObject* last = nullptr;
  size_t objects = 0;
  for (int k = 1; k <= 3000; ++k) {
    scene.Steps(1);
    GameObject* now = flak->thisExplosion.get();
    if (now && now != last) {
      bursts.push_back(k);
      // Dividing by the half-axes turns the ellipsoid into a unit sphere. An offset of (200, 50,
      // 200) becomes (0.5, 0.5, 0.5), whose squared length 0.75 lies inside.
      const glm::vec3 d = (flak->pos - battery->transform().position()) / glm::vec3(400, 100, 400);
      EXPECT_LE(glm::dot(d, d), 1.0001f) << "burst at step " << k;
      EXPECT_EQ(now->transform().position(), flak->pos);
    }
    // Stored even when null, so a pooled object that comes back after a pause counts as a new
    // burst.
    last = now;
    if (k == 1000) objects = scene.engine.objectCount();
  }
  // Gaps of at most 60 steps give about 50 bursts in 3000 steps, so 40 leaves some margin.
  ASSERT_GT(bursts.size(), 40u);
  for (size_t i = 1; i < bursts.size(); ++i) {
    EXPECT_GE(bursts[i] - bursts[i - 1], 10);
    EXPECT_LE(bursts[i] - bursts[i - 1], 60);
  }
  EXPECT_EQ(scene.engine.objectCount(), objects) << "bursts after the first 10 s come back from the pool";
}

}  // namespace
}  // namespace ail::test
