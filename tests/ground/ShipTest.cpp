// Ships: the sinking sequence from the lethal hit to removal, the salvos, a torpedo's hit.
#include <gtest/gtest.h>

#include <vector>

#include "ground/GroundScene.h"
#include "data/PhysicsLayers.h"
#include "ground/TargetShip.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "weapons/Bullet.h"

namespace ail::test {
namespace {

// Builds ships from engine objects and checks their whole life: afloat, firing, under fire,
// sinking and removed. The fixture's Ship() assembles hull, body, deck and shadow, and the tests
// then advance the engine in fixed steps or in frames and read the ship's public state back. Ships
// built in one test share a single paint material, which is how the fade test can tell a ship's
// own copy from the common one. The world keeps running between checks, so step counts add up
// through a test and the order of its calls matters.
class Ships : public ::testing::Test, public GroundScene {
 protected:
  // A 60 m ship at sea level; its deck (fading) shares `paint` with every other ship.
  TargetShip* Ship(glm::vec3 at, bool kinematic, bool threeColliders) {
    GameObject* o = engine.CreateObject("Ship");
    o->transform().SetPosition(at);
    if (threeColliders) {
      // The three colliders share one mesh, so a test can tell them apart just by their place in
      // the ship's collision list.
      auto hull = std::make_shared<CollisionMesh>(BoxMesh({10, 6, 60}));
      for (int k = 0; k < 3; ++k) o->AddComponent<MeshCollider>()->sharedMesh = hull;
    } else {
      o->AddComponent<BoxCollider>()->size = {10, 6, 60};
    }
    Rigidbody* rb = o->AddComponent<Rigidbody>();
    rb->SetMass(1e6f);
    rb->SetUseGravity(false);
    rb->SetDrag(0.5f);
    rb->SetAngularDrag(1);
    GameObject* deck = engine.CreateObject("Deck", &o->transform());
    auto* renderer = deck->AddComponent<MeshRenderer>();
    renderer->material = paint;
    GameObject* shadow = engine.CreateObject("Shadow");
    // The behaviour goes on after the colliders and the body, so that both are there when it is
    // created; its fields are filled in before the first step runs.
    TargetShip* ship = o->AddComponent<TargetShip>();
    ship->type = 1;
    // Full health is 1000, so Hit(1000) is lethal in one blow, while shots of 25 leave the ship
    // well alive.
    ship->fullblood = ship->blood = 1000;
    ship->isKinematic = kinematic;
    ship->shadow = shadow;
    ship->fadeObjects.push_back(deck);
    std::vector<MeshCollider*> parts;
    // A ship with the single box collider has no MeshCollider to find, so its collision list stays
    // empty.
    o->GetComponents(parts);
    for (MeshCollider* part : parts) ship->collisions.push_back(part);
    return ship;
  }
  static CollisionMesh BoxMesh(glm::vec3 size) {
    CollisionMesh m;
    glm::vec3 h = size / 2.0f;
    // The bits of k choose the corner's signs: bit 0 for x, bit 1 for y, bit 2 for z. For a size
    // of {10, 6, 60}, k = 5 sets bits 0 and 2 and gives (5, -3, 30).
    for (int k = 0; k < 8; ++k) m.vertices.push_back({k & 1 ? h.x : -h.x, k & 2 ? h.y : -h.y, k & 4 ? h.z : -h.z});
    // Two triangles a face, in the order -z, +z, -y, +y, -x, +x. They are all wound alike, so a
    // change to one triple must keep its direction or that face will point the other way.
    m.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return m;
  }

  std::shared_ptr<Material> paint = std::make_shared<Material>();
};

TEST_F(Ships, ASunkShipListsRollsFadesAndIsGoneFortySecondsAfterTheHit) {
  struct Case { bool kinematic; bool threeColliders; };
  // The second case starts kinematic with three mesh colliders, so death must also free the body
  // and swap the hull's shape; the first already has a free body.
  for (Case c : {Case{false, false}, Case{true, true}}) {
    Sea();
    TargetShip* ship = Ship({0, 0, 0}, c.kinematic, c.threeColliders);
    TargetShip* other = Ship({200, 0, 0}, false, false);
    ship->addForce.z = 0.3f;
    // The raw pointer dangles once the ship is removed, so the handle is what the last check asks.
    Ref<TargetShip> handle = ship;
    Steps(30);
    // The kill counter is global and outlives a round of this loop, so it is zeroed for the exact
    // count below.
    GameData::gameSave->shipKills = 0;
    ship->Hit(1000, player);
    ASSERT_TRUE(ship->isDead);
    EXPECT_EQ(GameData::gameSave->shipKills, 1);
    if (c.threeColliders) {
      EXPECT_FALSE(ship->collisions[0]->enabled()) << "the detailed hull is off";
      EXPECT_TRUE(ship->collisions[1]->convex() && ship->collisions[2]->convex());
      EXPECT_FALSE(ship->body()->isKinematic());
      EXPECT_FALSE(ship->isKinematic);
    }
    const float afloat = ship->transform().position().y;
    Steps(1);
    EXPECT_LT(ship->transform().position().y, afloat) << "sinking from the step of the hit";
    Steps(499);
    EXPECT_LT(ship->transform().up().y, 0.99f) << "listing and rolling as it goes";
    // A small remainder is allowed at step 500, but one step later alpha must be exactly 0.
    EXPECT_NEAR(ship->alpha, 0, 1e-4f) << "faded out 500 steps after death";
    EXPECT_FLOAT_EQ(ship->fadeMats[0]->color.a, ship->alpha);
    Steps(1);
    EXPECT_EQ(ship->alpha, 0);
    EXPECT_FLOAT_EQ(other->fadeMats[0]->color.a, 1) << "another ship of the same paint stays";
    EXPECT_FLOAT_EQ(paint->color.a, 1);
    ship->Hit(1000, player);
    EXPECT_EQ(GameData::gameSave->shipKills, 1) << "a sinking ship is no longer a target";
    glm::vec3 shadowAt = ship->shadow->transform().position();
    EXPECT_FLOAT_EQ(shadowAt.y, 0) << "the shadow stays on the water";
    // Counted from the hit, 1 + 499 + 1 + 698 = 1199 steps, the last one at which the ship must
    // still exist. At 30 steps a second, step 1200 is the forty seconds of the test's name.
    Steps(698);
    ASSERT_TRUE(handle);
    EXPECT_LT(ship->transform().position().y, -40) << "on its way down";
    EXPECT_GT(ship->transform().position().y, -80);
    Steps(1);
    EXPECT_FALSE(handle) << "removed 1200 steps after the hit";
    engine.Destroy(&other->gameObject());
    Steps(1);
  }
}

// Ships pass through the sea's surface on their own layer; shots must still find them there, on
// the hull and on a part of it that stands on a child object.
TEST_F(Ships, BulletsStrikeAShipOnTheHullLayerWhereverTheyHitIt) {
  Sea();
  TargetShip* ship = Ship({0, 0, 200}, false, false);
  GameObject* bridge = engine.CreateObject("Bridge", &ship->transform());
  // The hull spans y from -3 to 3 and the bridge, centred at 6, from 3 to 9. A shot at y = 1
  // therefore meets the hull, and one at y = 7 clears it and meets the bridge.
  bridge->transform().SetLocalPosition({0, 6, 0});
  bridge->AddComponent<BoxCollider>()->size = {6, 6, 8};
  Steps(1);
  ASSERT_EQ(bridge->layer(), layer::kHull);
  for (float y : {1.0f, 7.0f}) {
    GameObject* o = engine.CreateObject("Bullet");
    o->transform().SetPosition({0, y, 0});
    Bullet* b = o->AddComponent<Bullet>();
    b->strength = 25;
    b->self = player;
    Steps(10);
  }
  EXPECT_EQ(ship->blood, 950) << "the hull and the bridge each took a shot";
}

// Salvos go from muzzle to muzzle in order, 20 to 145 steps apart, the first within 5 to 60.
TEST_F(Ships, TheGunsFireInTurnAtIrregularIntervalsWhileAlive) {
  Sea();
  TargetShip* ship = Ship({0, 0, 0}, true, false);
  for (int k = 0; k < 3; ++k) ship->canons.push_back(engine.CreateObject("Muzzle" + std::to_string(k)));
  ship->canonExp = Effect("Salvo");
  std::vector<int> steps, muzzles;
  for (int k = 1; k <= 1200; ++k) {
    // canonI is the muzzle due to fire next, so its value from before the step names the muzzle
    // that fired when the step changes it.
    int next = ship->canonI;
    Steps(1);
    if (ship->canonI != next) {
      steps.push_back(k);
      muzzles.push_back(next);
    }
  }
  // Even the slowest run gives eight: a first salvo at step 61 and seven gaps of 145 end at step
  // 1076, within the 1200.
  ASSERT_GE(steps.size(), 8u);
  EXPECT_GE(steps[0], 5);
  EXPECT_LE(steps[0], 61);
  for (size_t k = 1; k < steps.size(); ++k) {
    EXPECT_GE(steps[k] - steps[k - 1], 20) << k;
    EXPECT_LE(steps[k] - steps[k - 1], 145) << k;
    EXPECT_EQ(muzzles[k], (muzzles[k - 1] + 1) % 3);
  }
  ship->Hit(1000, nullptr);
  int after = ship->canonI;
  // 300 steps is more than twice the longest gap, so a ship still firing would have moved canonI
  // by now.
  Steps(300);
  EXPECT_EQ(ship->canonI, after) << "the dead do not fire";
}

TEST_F(Ships, TheWakeScrollsWhileAliveAndTheShadowStaysFlatOnTheSea) {
  Sea();
  TargetShip* ship = Ship({0, 0, 0}, false, false);
  ship->addForce.z = 0.5f;
  // The scroll comes to 5 × 0.25 = 1.25 lengths, which wraps to 0.25.
  for (int k = 0; k < 50; ++k) engine.RunFrame(0.1f);  // 5 s at 0.25 texture lengths a second
  EXPECT_NEAR(ship->offsetV, 0.25f, 1e-3f) << "wrapped after a full length";
  EXPECT_EQ(ship->fadeMats[0]->mainTexture.offset, glm::vec2(0, ship->offsetV));
  glm::vec3 at = ship->transform().position();
  const Transform& shadow = ship->shadow->transform();
  EXPECT_EQ(shadow.position(), glm::vec3(at.x, 0, at.z));
  EXPECT_NEAR(glm::dot(shadow.forward(), glm::vec3(0, 1, 0)), 1, 1e-4f) << "facing up";
  EXPECT_NEAR(glm::dot(shadow.up(), -ship->transform().forward()), 1, 1e-3f) << "its up the ship's stern";
  ship->Hit(1000, nullptr);
  const float stopped = ship->offsetV;
  for (int k = 0; k < 10; ++k) engine.RunFrame(0.1f);
  EXPECT_EQ(ship->offsetV, stopped) << "a dead ship's wake stands still";
}

}  // namespace
}  // namespace ail::test
