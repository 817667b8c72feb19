// The effect pool: a spent impact effect comes back, reset, at the new point instead of a new copy;
// one whose end has not come is never handed out, and a handle to a spent one reaches nothing; a
// scene unload empties the pool. The shipped impact effects are big and long enough to be seen.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "content/ContentLoader.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullBackend.h"
#include "weapons/Bomb.h"
#include "weapons/BulletPool.h"
#include "weapons/DamageEffects.h"
#include "weapons/EffectPool.h"

namespace ail::test {
namespace {

class EffectReuse : public ::testing::Test {
 protected:
  EffectReuse() {
    engine.assets().Add<AudioClip>("Sounds/thud", std::make_shared<AudioClip>("thud", 100, std::vector<float>(300, 0.1f)));
  }
  // A puff: a burst of four long-lived particles and a sound on awake; with a `life`, an EffectTimer.
  static std::shared_ptr<ObjectTemplate> Puff(float life) {
    auto tree = std::make_shared<ObjectTemplate>();
    TemplateNode node{.name = "Puff"};
    node.components.push_back({ComponentRegistry::Find("ParticleEmitter"),
                               {{"looping", false}, {"burstCount", 4}, {"emissionRate", 0}, {"maxParticles", 16},
                                {"startLifetime", nlohmann::json::array({5, 5})}}});
    node.components.push_back({ComponentRegistry::Find("AudioSource"), {{"clip", "Sounds/thud"}, {"playOnAwake", true}}});
    if (life > 0) node.components.push_back({ComponentRegistry::Find("EffectTimer"), {{"life", life}}});
    tree->nodes.push_back(node);
    return tree;
  }
  // Steps until `effect` has ended (its handle reads empty); the number of steps, or -1 past 200.
  int StepsUntilEnded(GameObject* effect) {
    Ref<GameObject> handle = effect;
    for (int n = 1; n <= 200; ++n) {
      engine.Step();
      if (!handle) return n;
    }
    return -1;
  }
  void Steps(int n) {
    for (int k = 0; k < n; ++k) engine.Step();
  }
  EffectPool& pool() { return EffectPool::Of(engine); }

  Engine engine;
};

TEST_F(EffectReuse, ASpentEffectComesBackRestartedAtTheNewPoint) {
  auto puff = Puff(1);
  GameObject* first = SpawnEffectAt(engine, puff, {10, 0, 0});
  ASSERT_NE(first, nullptr);
  auto* sound = first->GetComponent<AudioSource>();
  auto* particles = first->GetComponent<ParticleEmitter>();
  ASSERT_TRUE(sound->isPlaying());
  ASSERT_EQ(particles->particleCount(), 4);
  const size_t objects = engine.objectCount();
  EXPECT_EQ(StepsUntilEnded(first), 30) << "one second of life";
  EXPECT_EQ(pool().spare(), 1u);
  EXPECT_FALSE(first->activeInHierarchy());
  EXPECT_FALSE(sound->isPlaying());

  const glm::vec3 there{0, 5, -20};
  GameObject* again = SpawnEffectAt(engine, puff, there);
  EXPECT_EQ(again, first);
  EXPECT_EQ(engine.objectCount(), objects);
  EXPECT_EQ(pool().spare(), 0u);
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_EQ(again->transform().position(), there);
  EXPECT_TRUE(sound->isPlaying()) << "the sound starts again";
  EXPECT_TRUE(particles->isPlaying());
  std::vector<Particle> live(16);
  ASSERT_EQ(particles->GetParticles(live), 4) << "a fresh burst, the old particles gone";
  for (int k = 0; k < 4; ++k) EXPECT_EQ(live[k].position, there) << k;
  EXPECT_EQ(StepsUntilEnded(again), 30) << "its timer counts anew";
}

TEST_F(EffectReuse, AnEffectWhoseEndHasNotComeIsNeverHandedOut) {
  struct Case {
    const char* holder;
    float timer;  // s of its EffectTimer, 0 for none
    float end;    // s after which the holder ends it, 0 for never
  };
  const Case cases[] = {{"kept without any end", 0, 0}, {"ended by its holder after 3 s", 0, 3}, {"a 3 s timer", 3, 0}};
  for (const Case& c : cases) {
    auto tree = Puff(c.timer);
    GameObject* held = SpawnEffectAt(engine, tree, {0, 0, 0});
    if (c.end > 0) EndEffect(engine, held, c.end);
    Steps(45);
    GameObject* other = SpawnEffectAt(engine, tree, {50, 0, 0});
    EXPECT_NE(other, held) << c.holder;
    EXPECT_TRUE(held->activeInHierarchy()) << c.holder;
    EXPECT_EQ(held->transform().position(), glm::vec3(0.0f)) << c.holder;
    EXPECT_EQ(pool().spare(), 0u) << c.holder;
    if (c.end == 0 && c.timer == 0) continue;
    Steps(45);
    EXPECT_EQ(SpawnEffectAt(engine, tree, {0, 9, 0}), held) << c.holder << ": reused once its end came";
  }
}

TEST_F(EffectReuse, AHandleToASpentEffectReachesNothingOnceItIsReused) {
  auto puff = Puff(1);
  GameObject* first = SpawnEffectAt(engine, puff, {10, 0, 0});
  Ref<GameObject> held = first;
  Ref<ParticleEmitter> heldParticles = first->GetComponent<ParticleEmitter>();
  engine.Destroy(first, 1.5f);  // the holder's own removal, due after the effect's timer
  Steps(30);
  EXPECT_FALSE(held);
  EXPECT_FALSE(heldParticles);
  GameObject* again = SpawnEffectAt(engine, puff, {0, 5, 0});
  ASSERT_EQ(again, first);
  EXPECT_FALSE(held) << "the new use has its own handles";
  EndEffect(engine, held.get(), 0);  // what a holder of the old handle can still do: nothing
  Steps(20);  // past the holder's removal
  EXPECT_TRUE(again->activeInHierarchy());
  EXPECT_FALSE(again->removed());
  EXPECT_EQ(StepsUntilEnded(again), 10) << "it ends by its own timer only";
}

TEST_F(EffectReuse, CopiesOfTemplatesThatCannotBeKeptAreRemovedWhenSpent) {
  auto twoRoots = Puff(1);
  twoRoots->nodes.push_back(TemplateNode{.name = "Echo"});
  // A field pointing into the tree (new ids would cut it); no effect has one, so borrow a Rocket.
  auto innerReference = std::make_shared<ObjectTemplate>();
  innerReference->nodes.push_back(TemplateNode{.name = "Spent"});
  innerReference->nodes.push_back(TemplateNode{.name = "Glow", .parent = 0});
  innerReference->nodes[0].components.push_back({ComponentRegistry::Find("Rocket"), {{"flare", {{"node", 1}}}}});
  innerReference->nodes[0].components.push_back({ComponentRegistry::Find("EffectTimer"), {{"life", 1}}});
  struct Case {
    const char* name;
    std::shared_ptr<ObjectTemplate> tree;
    size_t removed;  // objects that go with the spent copy
  };
  const Case cases[] = {{"two roots", twoRoots, 1}, {"an inner reference", innerReference, 2}};
  for (const Case& c : cases) {
    GameObject* copy = SpawnEffectAt(engine, c.tree, {0, 0, 0});
    ASSERT_NE(copy, nullptr) << c.name;
    const size_t objects = engine.objectCount();
    EXPECT_EQ(StepsUntilEnded(copy), 30) << c.name;
    EXPECT_EQ(pool().spare(), 0u) << c.name;
    EXPECT_EQ(engine.objectCount(), objects - c.removed) << c.name;
  }
}

TEST_F(EffectReuse, ASceneUnloadEmptiesThePool) {
  const int scene = engine.AddScene({"Field", [](Engine&) {}});
  engine.LoadScene(scene);
  auto puff = Puff(1);
  ASSERT_NE(SpawnEffectAt(engine, puff, {10, 0, 0}), nullptr);
  Steps(30);
  ASSERT_EQ(pool().spare(), 1u);
  ASSERT_EQ(engine.objectCount(), 1u);
  engine.LoadScene(scene);
  EXPECT_EQ(pool().spare(), 0u);
  EXPECT_EQ(engine.objectCount(), 0u) << "the spare went with the scene";
  GameObject* fresh = SpawnEffectAt(engine, puff, {0, 5, 0});
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(engine.objectCount(), 1u) << "a new copy";
  EXPECT_EQ(StepsUntilEnded(fresh), 30);
  EXPECT_EQ(pool().spare(), 1u) << "and the pool works on in the new scene";
}

// The shipped bullet and bomb strike the ground in front of a camera `range` metres away, with the
// whole game loop running (physics, effect pool, particles, renderer). What is drawn is measured as
// a player sees it: how many pixels tall the effect stands on screen and how opaque it is.
class ShippedImpacts : public ::testing::Test {
 protected:
  ShippedImpacts() {
    content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
    SoundBank::Install(engine.assets());
    auto b = std::make_unique<NullBackend>();
    backend = b.get();
    backend->RecordDraws(true);
    engine.AddSystem(std::make_unique<PhysicsWorld>());
    engine.AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    GameObject* ground = engine.CreateObject("Ground");
    ground->SetLayer(9);
    ground->transform().SetPosition({0, -5, 0});
    ground->AddComponent<BoxCollider>()->size = {4000, 10, 4000};
    ground->GetComponent<BoxCollider>()->RefreshShape();
  }
  void PlaceCamera(float range) {
    GameObject* eye = engine.CreateObject("Camera");
    eye->transform().SetPositionAndRotation({0, range * 0.3f, -range}, glm::quatLookAtLH(glm::normalize(glm::vec3(0, -0.3f, 1)), {0, 1, 0}));
    camera = eye->AddComponent<Camera>();
    camera->farClipPlane = 12000;
  }
  struct Sight {
    float pixelsTall = 0;  // of everything drawn this frame, on screen
    float alpha = 0;       // the most opaque vertex
    bool additive = false; // glowing sparks or flame among it
  };
  Sight Frame() {
    engine.RunFrame(1.0f / 30.0f);
    Sight s;
    float top = -1e9f, bottom = 1e9f;
    for (size_t k = 0; k < backend->dynamicCallCount(); ++k) {
      const NullBackend::DynamicCall& call = backend->dynamicCalls()[k];
      s.additive = s.additive || call.material->blend == BlendMode::Additive;
      for (const DynamicVertex& v : call.vertices) {
        const glm::vec3 p = camera->WorldToScreenPoint(v.position);
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y);
        s.alpha = std::max(s.alpha, v.color.a);
      }
    }
    s.pixelsTall = std::max(top - bottom, 0.0f);
    return s;
  }
  // Seconds from now for which the frames show at least `pixels` of something at least 0.2 opaque.
  float SecondsSeen(float pixels, bool* glowed = nullptr) {
    int frames = 0;
    for (int k = 0; k < 30 * 20; ++k) {
      const Sight s = Frame();
      if (glowed && k < 6) *glowed = *glowed || s.additive;
      if (s.pixelsTall < pixels || s.alpha < 0.2f) break;
      ++frames;
    }
    return frames / 30.0f;
  }

  Engine engine;
  NullBackend* backend = nullptr;
  Camera* camera = nullptr;
};

TEST_F(ShippedImpacts, ABulletStrikeSparksAndLeavesAPuffForAWhile) {
  PlaceCamera(300);
  auto bullet = engine.assets().Get<ObjectTemplate>("Weapons/Bullet");
  ASSERT_NE(bullet, nullptr) << engine.assets().lastError();
  BulletPool::Fire(engine, bullet, {0, 40, -60}, glm::quatLookAtLH(glm::normalize(glm::vec3(0, -40, 60)), {0, 1, 0}));
  for (int k = 0; k < 3; ++k) engine.RunFrame(1.0f / 30.0f);  // flight: the strike comes in the second step
  bool sparks = false;
  // 6 px at 300 m: a puff some 3 m across.
  EXPECT_GE(SecondsSeen(6, &sparks), 1.5f);
  EXPECT_TRUE(sparks);
}

TEST_F(ShippedImpacts, ABombBlastIsAFireballAndSmokeSeenFromAKilometreForSeconds) {
  PlaceCamera(1000);
  auto tree = engine.assets().Get<ObjectTemplate>("Weapons/Bomb");
  ASSERT_NE(tree, nullptr) << engine.assets().lastError();
  GameObject* o = engine.Instantiate(*tree, {0, 30, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(o, nullptr);
  Bomb* bomb = o->GetComponent<Bomb>();
  o->GetComponent<Rigidbody>()->SetVelocity({0, -40, 0});
  Ref<Bomb> falling = bomb;
  for (int k = 0; k < 60 && falling && falling->state == 0; ++k) engine.RunFrame(1.0f / 30.0f);
  ASSERT_TRUE(falling && falling->state == 1) << "the bomb reaches the ground";
  bool flame = false;
  // 15 px at 1 km: some 25 m of fire and smoke.
  EXPECT_GE(SecondsSeen(15, &flame), 6.0f);
  EXPECT_TRUE(flame);
}

}  // namespace
}  // namespace ail::test
