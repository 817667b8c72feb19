// The shipped projectile, effect and target templates load and build, and the projectiles come
// out wired: blast spheres disabled, effects and wakes found.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/ContentLoader.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/render/RenderComponent.h"
#include "weapons/Bomb.h"
#include "weapons/Bullet.h"
#include "weapons/CombatScene.h"
#include "weapons/Rocket.h"
#include "weapons/Torpedo.h"

namespace ail::test {
namespace {

namespace fs = std::filesystem;

// Loads the projectile, effect and target templates from the asset folder and instantiates them in
// a combat scene, so a broken file or a lost reference shows up here. The fixture installs the
// content and sound loaders first, because Build asks the engine's assets for each template by its
// folder and name. The tests then look at the built components, before or after a step as the
// check needs.
class CombatTemplates : public ::testing::Test, public CombatScene {
 protected:
  CombatTemplates() {
    content::InstallLoaders(engine.assets(), root);
    SoundBank::Install(engine.assets());
  }
  GameObject* Build(const std::string& name) {
    auto tree = engine.assets().Get<ObjectTemplate>(name);
    // A non-fatal check: a template that fails to load is reported with its error, and the loop
    // over the folders goes on to the next one.
    EXPECT_NE(tree, nullptr) << name << ": " << engine.assets().lastError();
    if (!tree) return nullptr;
    std::string error;
    GameObject* o = engine.Instantiate(*tree, {0, 100, 0}, glm::quat(1, 0, 0, 0), nullptr, &error);
    EXPECT_NE(o, nullptr) << name << ": " << error;
    return o;
  }
  // Initialised before the constructor body runs, so InstallLoaders already gets the full path.
  fs::path root = fs::path(AILERON_SOURCE_DIR) / "assets";
};

TEST_F(CombatTemplates, EveryShippedTemplateBuilds) {
  int built = 0;
  for (const char* folder : {"Weapons", "Effects", "Targets"}) {
    for (const auto& entry : fs::directory_iterator(root / "templates" / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::string name = std::string(folder) + "/" + entry.path().stem().string();
      built += Build(name) != nullptr;
    }
  }
  // The lower bound keeps the test from passing when the folders hold few or no templates.
  EXPECT_GE(built, 20);
}

TEST_F(CombatTemplates, ProjectilesComeWired) {
  GameObject* bomb = Build("Weapons/Bomb");
  ASSERT_NE(bomb, nullptr);
  Bomb* b = bomb->GetComponent<Bomb>();
  ASSERT_NE(b->Bcollider.get(), nullptr);
  EXPECT_FALSE(b->Bcollider->enabled());
  EXPECT_TRUE(b->Bcollider->isTrigger());
  EXPECT_NE(b->explosion, nullptr);

  GameObject* rocket = Build("Weapons/Rocket");
  ASSERT_NE(rocket, nullptr);
  Rocket* r = rocket->GetComponent<Rocket>();
  EXPECT_FALSE(r->Bcollider->enabled());
  EXPECT_NE(r->flare.get(), nullptr);

  GameObject* torpedo = Build("Weapons/Torpedo");
  ASSERT_NE(torpedo, nullptr);
  Torpedo* t = torpedo->GetComponent<Torpedo>();
  ASSERT_NE(t->shadow.get(), nullptr);
  // The torpedo is built at a height of 100 m in a scene without a sea, so after a step its wake
  // must still be hidden.
  engine.Step();
  EXPECT_FALSE(t->shadow->GetComponent<RenderComponent>()->enabled) << "the wake waits for the water";

  GameObject* bullet = Build("Weapons/Bullet");
  ASSERT_NE(bullet, nullptr);
  EXPECT_NE(bullet->GetComponent<Bullet>()->explosion, nullptr);
}

TEST_F(CombatTemplates, ABuildingTurnsIntoItsWreckWithASmokeColumn) {
  GameObject* o = Build("Targets/Building");
  ASSERT_NE(o, nullptr);
  engine.Step();
  Target* house = o->GetComponent<Target>();
  EXPECT_EQ(house->type, 5);
  // Called directly, so the swap to the wreck is tested without armour or hit points.
  house->Explode();
  EXPECT_FALSE(house->live->activeSelf());
  EXPECT_TRUE(house->dead->activeSelf());
  ASSERT_NE(house->thisExplosion.get(), nullptr);
  EXPECT_EQ(house->thisExplosion->transform().parent(), &o->transform()) << "the smoke stays with the wreck";
}

}  // namespace
}  // namespace ail::test
