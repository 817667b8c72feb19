// Every theatre as a scene loads it: the land is solid on the ground layer, each runway is a flat
// well above the sea, the sea is the water layer at y = 0, the play area is bounded, the sky
// variants exist and carry their settings, the harbour stands on the shore and roads lie on the land.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/ContentLoader.h"
#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshRenderer.h"
#include "scenery/Sky.h"
#include "scenery/Terrain.h"
#include "scenery/Theatre.h"

namespace ail {
namespace {

constexpr float kDryLand = 3;  // m: below this an aircraft on its wheels counts as afloat

struct TheatreCase {
  const char* name;
  glm::vec2 offshore;  // a point of open sea
  int roads;           // how many it lays
};

class TheatreScene : public ::testing::TestWithParam<TheatreCase> {
 protected:
  void SetUp() override {
    content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
    world = engine.AddSystem(std::make_unique<PhysicsWorld>());
    engine.AddScene({"Theatre", [this](Engine& e) {
                       std::string error;
                       auto tree = e.assets().Get<ObjectTemplate>(std::string("Theatres/") + GetParam().name, error);
                       ASSERT_TRUE(tree) << error;
                       root = e.Instantiate(*tree, nullptr, &error);
                       ASSERT_TRUE(root) << error;
                     }});
    ASSERT_TRUE(engine.LoadScene("Theatre"));
    engine.RunFrame(Time::kStep);
  }
  GameObject* Child(const char* name) {
    for (Transform* t : root->transform().children())
      if (t->gameObject().name == name) return &t->gameObject();
    return nullptr;
  }
  // The first surface straight down from 2 km, on the given layers.
  bool Down(glm::vec2 at, uint32_t mask, RaycastHit& hit) {
    return world->Raycast({at.x, 2000, at.y}, {0, -1, 0}, 4000, hit, mask);
  }

  Engine engine;
  PhysicsWorld* world = nullptr;
  GameObject* root = nullptr;
};

TEST_P(TheatreScene, RunwaysAreFlatGroundWellAboveTheSea) {
  GameObject* start = Child("RunwayStart");
  GameObject* field = Child("Airfield");
  ASSERT_TRUE(start && field);
  EXPECT_TRUE(field->CompareTag("Land"));
  const glm::vec3 s = start->transform().position();
  EXPECT_GT(s.y, kDryLand + 2);
  // Along the runway from the start: the ground is the runway's height all the way.
  for (float along = 0; along <= 1200; along += 100) {
    const glm::vec3 p = s + start->transform().forward() * along;
    for (float side : {-20.0f, 0.0f, 20.0f}) {
      const glm::vec3 q = p + start->transform().right() * side;
      RaycastHit hit;
      ASSERT_TRUE(Down({q.x, q.z}, layer::Bit(layer::kGround), hit)) << along << " m along, " << side << " m aside";
      EXPECT_NEAR(hit.point.y, s.y, 0.05f) << along << " m along, " << side << " m aside";
      EXPECT_GT(hit.normal.y, 0.999f);
    }
  }
}

TEST_P(TheatreScene, OpenSeaIsTheWaterLayerAtSeaLevel) {
  RaycastHit hit;
  ASSERT_TRUE(Down(GetParam().offshore, layer::Bit(layer::kWater) | layer::Bit(layer::kGround), hit));
  EXPECT_NEAR(hit.point.y, 0, 0.1f) << "the surface, within the physics shapes' margin";
  ASSERT_NE(hit.bodyObject, nullptr);
  EXPECT_TRUE(hit.bodyObject->CompareTag("water"));
  EXPECT_EQ(hit.bodyObject->layer(), layer::kWater);
}

TEST_P(TheatreScene, ThePlayAreaIsBoundedAndTheSkiesCarryTheirSettings) {
  GameObject* bound = nullptr;
  for (Transform* t : root->transform().children())
    if (t->gameObject().CompareTag("Bound")) bound = &t->gameObject();
  ASSERT_NE(bound, nullptr);
  auto* box = bound->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  const Theatre* theatre = root->GetComponent<Theatre>();
  ASSERT_NE(theatre, nullptr);
  EXPECT_GE(theatre->skies.size(), 3u) << "day, evening and overcast";
  for (const auto& sky : theatre->skies) {
    ASSERT_TRUE(sky);
    GameObject* made = engine.Instantiate(*sky);
    ASSERT_TRUE(made);
    const Sky* settings = made->GetComponent<Sky>();
    ASSERT_NE(settings, nullptr) << sky->name;
    EXPECT_GT(settings->fogDensity, 0.0f);
    EXPECT_TRUE(settings->cubeMap) << "painted when made";
  }
}

// The harbour stands on the shore: one mesh on the near-scenery layer, its quay, piers, sheds and
// breakwater solid ground whose tops are dry land, some of it over the water and some over the land.
TEST_P(TheatreScene, TheHarbourStandsOnTheShoreAsDryGroundDrawnInOnePiece) {
  const Terrain* land = engine.FindObjectOfType<Terrain>();
  ASSERT_NE(land, nullptr);
  GameObject* harbour = Child("Harbour0");
  ASSERT_NE(harbour, nullptr);
  int models = 0, overWater = 0, overLand = 0;
  for (Transform* t : harbour->transform().children()) {
    GameObject& part = t->gameObject();
    if (part.GetComponent<MeshRenderer>()) {
      ++models;
      EXPECT_EQ(part.layer(), layer::kNearScenery);
      continue;
    }
    auto* box = part.GetComponent<BoxCollider>();
    ASSERT_NE(box, nullptr) << part.name;
    EXPECT_EQ(part.layer(), layer::kGround);
    const glm::vec3 c = part.transform().position();
    RaycastHit hit;
    ASSERT_TRUE(Down({c.x, c.z}, layer::Bit(layer::kGround) | layer::Bit(layer::kWater), hit));
    ASSERT_NE(hit.colliderObject, nullptr);
    EXPECT_EQ(hit.colliderObject->transform().parent(), &harbour->transform()) << "its own top at " << c.x << ", " << c.z;
    EXPECT_GT(hit.point.y, kDryLand + 0.5f) << "dry at " << c.x << ", " << c.z;
    (land->HeightAt(c.x, c.z) < 0 ? overWater : overLand) += 1;
  }
  EXPECT_EQ(models, 1) << "one draw";
  EXPECT_GT(overWater, 0) << "piers out over the water";
  EXPECT_GT(overLand, 0) << "sheds on the land";
}

// Roads lie just above the land, clear of the beaches and the water and off the airfields' flats.
TEST_P(TheatreScene, RoadsLieOnTheLandClearOfTheWaterAndTheAirfield) {
  const Terrain* land = engine.FindObjectOfType<Terrain>();
  ASSERT_NE(land, nullptr);
  int roads = 0;
  for (Transform* t : root->transform().children()) {
    if (t->gameObject().name.rfind("Road", 0) != 0) continue;
    ++roads;
    ASSERT_EQ(t->children().size(), 1u) << t->gameObject().name << " was laid";
    const GameObject& ribbon = t->children().front()->gameObject();
    EXPECT_EQ(ribbon.layer(), layer::kNearScenery);
    const auto* renderer = ribbon.GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_GT(renderer->decalLayer, 0) << "drawn over the land";
    ASSERT_GT(renderer->mesh->triangleCount(), 20u);
    for (const glm::vec3& p : renderer->mesh->positions) {
      const float ground = land->HeightAt(p.x, p.z);
      ASSERT_GT(ground, kDryLand - 1.5f) << p.x << ", " << p.z;
      ASSERT_NEAR(p.y - ground, 0.35f, 0.01f) << p.x << ", " << p.z;
      for (const TerrainFlat& flat : land->relief.flats) ASSERT_LE(FlatWeight(flat, {p.x, p.z}), 0.5f) << p.x << ", " << p.z;
    }
  }
  EXPECT_EQ(roads, GetParam().roads);
}

INSTANTIATE_TEST_SUITE_P(Theatres, TheatreScene, ::testing::Values(TheatreCase{"Atoll", {4000, -4000}, 0}, TheatreCase{"Channel", {4900, 800}, 2},
                                           TheatreCase{"Desert", {0, -4950}, 2}, TheatreCase{"Front", {0, -4950}, 2},
                                           TheatreCase{"Riviera", {0, -4950}, 2}, TheatreCase{"Jungle", {0, -4950}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ail
