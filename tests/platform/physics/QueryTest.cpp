// Ray casts, sphere casts and overlap tests with layer masks.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/HeightField.h"
#include "platform/physics/TerrainCollider.h"

namespace ail::test {
namespace {

constexpr uint32_t kWaterAndGround = 528;  // layers 4 and 9

// Above each other, from the top: a default-layer box at y 5, an aircraft body whose wing collider
// (a child on layer 9) is at y 0, and water (layer 4) at y -5.
class LayeredScene : public ::testing::Test {
 protected:
  void SetUp() override {
    roof = s.Box({0, 5, 0}, {4, 1, 4});
    aircraft = s.Body({0, 0, 0}, 100.0f);
    aircraft->SetUseGravity(false);
    wing = s.Object({0, 0, 0}, 9, &aircraft->gameObject().transform());
    wing->AddComponent<BoxCollider>();
    water = s.Box({0, -5, 0}, {10, 1, 10}, 0.0f, 4);
  }
  PhysicsScene s;
  GameObject* roof;
  Rigidbody* aircraft;
  GameObject* wing;
  GameObject* water;
};

TEST_F(LayeredScene, MaskedRayPassesOtherLayersAndNamesTheOwningBody) {
  RaycastHit hit;
  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -2, 0}, 100.0f, hit, kWaterAndGround));
  EXPECT_EQ(hit.colliderObject, wing);
  EXPECT_EQ(hit.bodyObject, &aircraft->gameObject());
  EXPECT_EQ(hit.rigidbody, aircraft);
  EXPECT_NEAR(hit.point.y, 0.5f, 1e-4f);
  EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit, 1u << 0));
  EXPECT_EQ(hit.colliderObject, roof);
  EXPECT_EQ(hit.bodyObject, roof);  // no body: its own object
  EXPECT_EQ(hit.rigidbody, nullptr);

  EXPECT_FALSE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 19.0f, hit, kWaterAndGround));  // too short
  EXPECT_FALSE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit, 1u << 13));
  EXPECT_TRUE(s.world->Linecast({0, -20, 0}, {0, 20, 0}, hit, 1u << 4));
  EXPECT_EQ(hit.colliderObject, water);
  EXPECT_NEAR(hit.normal.y, -1.0f, 1e-4f);  // facing the origin, below
}

TEST_F(LayeredScene, RaycastAllListsEveryColliderNearestFirst) {
  std::vector<RaycastHit> hits;
  s.world->RaycastAll({0, 20, 0}, {0, -1, 0}, 100.0f, hits);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].colliderObject, roof);
  EXPECT_EQ(hits[1].colliderObject, wing);
  EXPECT_EQ(hits[2].colliderObject, water);
  s.world->RaycastAll({0, 20, 0}, {0, -1, 0}, 100.0f, hits, kWaterAndGround);
  EXPECT_EQ(hits.size(), 2u);
}

TEST_F(LayeredScene, DisabledAndTriggerCollidersFollowTheirSwitches) {
  RaycastHit hit;
  roof->GetComponent<Collider>()->SetEnabled(false);
  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(hit.colliderObject, wing);
  roof->GetComponent<Collider>()->SetEnabled(true);
  roof->GetComponent<Collider>()->SetIsTrigger(true);
  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(hit.colliderObject, roof);
  s.world->queriesHitTriggers = false;
  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_EQ(hit.colliderObject, wing);
  // A layer change takes effect at once.
  wing->SetLayer(2);
  ASSERT_TRUE(s.world->Raycast({0, 20, 0}, {0, -1, 0}, 100.0f, hit, kWaterAndGround));
  EXPECT_EQ(hit.colliderObject, water);
}

TEST_F(LayeredScene, SphereQueriesRespectMasks) {
  std::vector<Collider*> found;
  s.world->OverlapSphere({0, 2.5f, 0}, 2.2f, PhysicsWorld::kAllLayers, found);
  ASSERT_EQ(found.size(), 2u);  // roof and wing, in creation order
  EXPECT_EQ(found[0], roof->GetComponent<Collider>());
  EXPECT_EQ(found[1], wing->GetComponent<Collider>());
  s.world->OverlapSphere({0, 2.5f, 0}, 2.2f, kWaterAndGround, found);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0], wing->GetComponent<Collider>());
  s.world->OverlapSphere({0, 2.5f, 0}, 1.0f, PhysicsWorld::kAllLayers, found);
  EXPECT_TRUE(found.empty());

  RaycastHit hit;
  ASSERT_TRUE(s.world->SphereCast({0, 20, 0}, 1.0f, {0, -1, 0}, 100.0f, hit, kWaterAndGround));
  EXPECT_EQ(hit.colliderObject, wing);
  EXPECT_NEAR(hit.distance, 18.5f, 1e-3f);  // the sphere's bottom meets the wing's top
}

TEST(Terrain, RaysLandOnTheHeightFieldUnderItsCorner) {
  PhysicsScene s;
  auto grid = std::make_shared<HeightField>();
  grid->columns = 3;
  grid->rows = 3;
  grid->size = {20.0f, 20.0f};
  grid->heights = {0, 0, 0, 0, 4, 0, 0, 0, 8};  // 4 in the middle, 8 at the far corner (x 20, z 20)
  GameObject* ground = s.Object({100, 0, 100}, 9);
  ground->AddComponent<TerrainCollider>()->terrainData = grid;
  ground->GetComponent<TerrainCollider>()->RefreshShape();
  RaycastHit hit;
  ASSERT_TRUE(s.world->Raycast({110, 50, 110}, {0, -1, 0}, 100.0f, hit, 1u << 9));
  EXPECT_NEAR(hit.point.y, 4.0f, 1e-3f);
  // Along a grid line the surface is linear whichever way the cells are split.
  ASSERT_TRUE(s.world->Raycast({115, 50, 110}, {0, -1, 0}, 100.0f, hit, 1u << 9));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  ASSERT_TRUE(s.world->Raycast({110, 50, 105}, {0, -1, 0}, 100.0f, hit, 1u << 9));
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  EXPECT_FALSE(s.world->Raycast({95, 50, 110}, {0, -1, 0}, 100.0f, hit, 1u << 9));  // off the grid

  grid->heights.pop_back();  // now unusable: the collider leaves the world with a message
  ground->GetComponent<TerrainCollider>()->RefreshShape();
  EXPECT_FALSE(ground->GetComponent<TerrainCollider>()->inWorld());
}

TEST(LargeBoxes, RaysStayExactOnGroundAndSeaBlocks) {
  struct Case {
    float size;            // metres along each side; the top face at y 0
    float startAbove;      // metres above the top face
    glm::vec3 direction;
  } cases[] = {{1000.0f, 0.2f, {0, -1, 0}}, {4000.0f, 0.05f, {0, -1, 0}}, {4000.0f, 30.0f, {0.6f, -0.8f, 0}},
               {20.0f, 1.0f, {0, -1, 0}}};
  for (const Case& c : cases) {
    PhysicsScene s;
    GameObject* block = s.Box({100, -c.size / 2, 0}, glm::vec3(c.size), 0.0f, 9);
    block->transform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    RaycastHit hit;
    const glm::vec3 from(100.0f, c.startAbove, 0.0f);
    ASSERT_TRUE(s.world->Raycast(from, glm::normalize(c.direction), 5000.0f, hit, 1u << 9)) << c.size;
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f) << c.size;
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f) << c.size;
    EXPECT_NEAR(hit.distance, c.startAbove / -glm::normalize(c.direction).y, 1e-3f) << c.size;
    EXPECT_EQ(hit.colliderObject, block);
    EXPECT_FALSE(s.world->Raycast(from, {0, 1, 0}, 100.0f, hit, 1u << 9)) << "pointing away";
  }
}

}  // namespace
}  // namespace ail::test
