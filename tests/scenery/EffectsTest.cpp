// The small scenery behaviours, each in a scene stepped by the engine with a camera: ripples grow
// and fade and go, cloud sheets fade by height distance, the sea's normal map circles, clouds and
// tree cards face the camera, glows dim, radio icons cycle.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/math/Rotation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullBackend.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "scenery/Cloud.h"
#include "scenery/CloudPlane.h"
#include "scenery/Glow.h"
#include "scenery/RadioImage.h"
#include "scenery/Ripple.h"
#include "scenery/Sea.h"
#include "scenery/Terrain.h"
#include "scenery/Theatre.h"
#include "scenery/Trees.h"

namespace ail {
namespace {

// Runs scenery components in a real Engine with a null render backend, so results are read from
// transforms, meshes and materials instead of pixels. A test hands a builder to Load or LoadLand,
// which registers it as a scene and loads it at once; the builder stores pointers to what it made
// in the test's locals. Steps then advances the engine, and the test compares the state with
// values worked out by hand. Whatever the builder needs, such as asset loaders or a physics world,
// has to be added to the engine before loading. Moving or turning `camera` between steps shows how
// a component reacts to the view.
class Effects : public ::testing::Test {
 protected:
  // The scene: a camera at `eye` looking along +x and tilted down, then what `build` adds.
  void Load(const std::function<void(Engine&)>& build, glm::vec3 eye = {0, 100, 0}) {
    engine.AddSystem(std::make_unique<RenderSystem>(std::make_unique<NullBackend>()));
    // The scene keeps its own copies of `build` and `eye`, but the builder may itself hold
    // references to the caller's locals. Those stay valid only because the scene is loaded before
    // this call returns; loading it again later would write through dead references.
    engine.AddScene({"Scene", [=, this](Engine& e) {
                       camera = e.CreateObject("Camera");
                       camera->transform().SetPositionAndRotation(eye, Euler({20, 90, 0}));
                       camera->AddComponent<Camera>();
                       build(e);
                     }});
    // A failed assertion here leaves only Load, not the test that called it, so pointers filled by
    // the builder can still be null afterwards.
    ASSERT_TRUE(engine.LoadScene("Scene"));
  }
  // Land shaped by `shape` (before it is built), seen from `eye`; `more` adds to the scene.
  Terrain* LoadLand(glm::vec3 eye, const std::function<void(TerrainReliefSettings&)>& shape,
                    const std::function<void(Engine&)>& more = {}) {
    Terrain* land = nullptr;
    Load(
        [&](Engine& e) {
          GameObject* o = e.CreateObject("Land");
          // The object is inactive while Terrain is added, so the land isn't built from default
          // relief; switching it on after `shape` has run builds it with the wanted settings.
          o->SetActive(false);
          land = o->AddComponent<Terrain>();
          shape(land->relief);
          o->SetActive(true);
          if (more) more(e);
        },
        eye);
    return land;
  }
  // 5.12 km: an island 160 m high in open sea 40 m deep.
  static void Island(TerrainReliefSettings& relief) {
    // 129 samples make 128 intervals of 40 m, or 5120 m a side, so the land reaches 2560 m from
    // its centre and the 1200 m hill leaves open sea all round.
    relief.samples = 129;
    relief.features = {TerrainFeature{.kind = "hill", .radius = 1200, .height = 160}};
  }
  // Each frame lasts exactly one fixed step, so n frames give n steps, 30 of them to a second.
  void Steps(int n) {
    for (int k = 0; k < n; ++k) engine.RunFrame(Time::kStep);
  }
  static std::shared_ptr<Mesh> Ring() { return MeshBuilder().AddRing(0.8f, 1.0f, 12).BuildShared(); }
  // The material is new for each object, while the mesh may be shared with the caller, which the
  // glow test relies on.
  static GameObject* WithMesh(Engine& e, const char* name, std::shared_ptr<Mesh> mesh, Transform* parent = nullptr) {
    GameObject* o = e.CreateObject(name, parent);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->material = std::make_shared<Material>();
    return o;
  }
  // The camera's backward direction as the faces of turned cards see it.
  glm::vec3 Backward() const { return -camera->transform().forward(); }

  Engine engine;
  // Null until Load has run the scene's builder.
  GameObject* camera = nullptr;
};

TEST_F(Effects, ARippleGrowsFadesByFivePercentAStepAndIsGoneAfterTwoSeconds) {
  // The loaders have to be in place before Load, because the builder fetches the ripple's template
  // while the scene is loading.
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  GameObject* ring = nullptr;
  Ripple* ripple = nullptr;
  Load([&](Engine& e) {
    auto tree = e.assets().Get<ObjectTemplate>("Effects/Ripple");
    ASSERT_TRUE(tree);
    GameObject* o = e.Instantiate(*tree, {0, 0, 50}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(o);
    ripple = o->GetComponent<Ripple>();
    ring = o;  // the ring is the ripple's own object
  });
  ASSERT_TRUE(ripple && ring);
  // Ten steps of 0.15 take the scale from 1 to 2.5. Alpha starts at 2 and is written to the mesh
  // before it is multiplied by 0.95, so the mesh shows 2 × 0.95^9 = 1.2605 while the field already
  // holds 2 × 0.95^10 = 1.1975.
  Steps(10);
  auto* renderer = ring->GetComponent<MeshRenderer>();
  EXPECT_EQ(renderer->material->blend, BlendMode::Alpha) << "a fading ring blends";
  EXPECT_NEAR(ring->transform().localScale().x, 1 + 0.15f * 10, 1e-4f);
  EXPECT_NEAR(renderer->mesh->colors.front().a, 2 * std::pow(0.95f, 9.0f), 1e-4f) << "the tenth step set the alpha left by nine";
  EXPECT_NEAR(ripple->alpha, 2 * std::pow(0.95f, 10.0f), 1e-4f);
  Steps(49);
  EXPECT_TRUE(ring->activeInHierarchy() && !ripple->gameObject().removed()) << "still there after 59 steps";
  Steps(2);
  // Looked up by name, since the pointers taken at load may no longer be valid once the ripple is
  // removed.
  EXPECT_TRUE(engine.Find("Ripple") == nullptr) << "gone after 60 steps (2 s)";
}

struct SheetCase {
  float above;  // m from the camera's height to the sheet's
  float alpha;
};
class CloudSheet : public Effects, public ::testing::WithParamInterface<SheetCase> {};

// The camera stands at height 100, so `above` is the signed height difference. The colour is given
// with alpha 0, which means any opacity found afterwards comes from the distance, while red has to
// pass through unchanged.
TEST_P(CloudSheet, FadesByTheCamerasHeightDistance) {
  CloudPlane* sheet = nullptr;
  Load([&](Engine& e) {
    GameObject* o = e.CreateObject("Sheet");
    o->transform().SetPosition({0, 100 + GetParam().above, 0});
    sheet = o->AddComponent<CloudPlane>();
    sheet->cloudColor = {0.9f, 0.9f, 0.95f, 0};
  });
  Steps(1);
  EXPECT_NEAR(sheet->cloudMat->GetColor("_TintColor").a, GetParam().alpha, 1e-5f);
  EXPECT_NEAR(sheet->cloudStrenth, GetParam().alpha, 1e-5f);
  EXPECT_FLOAT_EQ(sheet->cloudMat->GetColor("_TintColor").r, 0.9f);
}

// Nothing shows up to 100 m away, above or below; 300 m gives 0.08, and 1000 m and 5000 m both
// give 0.25, so the opacity stops growing with distance.
INSTANTIATE_TEST_SUITE_P(Heights, CloudSheet,
                         ::testing::Values(SheetCase{0, 0}, SheetCase{100, 0}, SheetCase{-100, 0},
                                           SheetCase{300, 0.08f}, SheetCase{1000, 0.25f}, SheetCase{-5000, 0.25f}));

TEST_F(Effects, TheSeasNormalMapCirclesWithThePhysicsClock) {
  MeshRenderer* sea = nullptr;
  Load([&](Engine& e) {
    GameObject* o = WithMesh(e, "Sea", MeshBuilder().AddQuad({10, 10}).BuildShared());
    o->AddComponent<Sea>();
    sea = o->GetComponent<MeshRenderer>();
  });
  // The first step reads a clock of 0, so the 91st reads 90 / 30 = 3 s. The expected offset is
  // then 0.1 × sin 1.5 = 0.09975 and 0.1 × cos 1.5 = 0.00707, a point on a circle of radius 0.1.
  Steps(91);
  const float t = 90.0f / 30.0f;  // the clock the 91st step read
  const glm::vec2 offset = sea->material->GetTextureOffset("_BumpMap");
  EXPECT_NEAR(offset.x, 0.1f * std::sin(0.5f * t), 1e-5f);
  EXPECT_NEAR(offset.y, 0.1f * std::cos(0.5f * t), 1e-5f);
}

TEST_F(Effects, CloudCardsAndTreeCardsFaceTheCamera) {
  Cloud* clouds = nullptr;
  GameObject* tree = nullptr;
  Load([&](Engine& e) {
    GameObject* field = e.CreateObject("Clouds");
    // Kept inactive until `count` is set, so that the field makes five cards and not its default
    // number.
    field->SetActive(false);
    clouds = field->AddComponent<Cloud>();
    clouds->count = 5;
    field->SetActive(true);
    GameObject* row = e.CreateObject("Trees");
    tree = e.CreateObject("Tree", &row->transform());
    row->AddComponent<Trees>();
  });
  Steps(1);
  ASSERT_EQ(clouds->cloud.size(), 5u) << "the cards it made";
  for (const Ref<GameObject>& card : clouds->cloud)
    EXPECT_GT(glm::dot(card->transform().forward(), Backward()), 0.9999f);
  // Cards turn parallel to the view, opposite to the camera's forward direction, instead of each
  // aiming at the camera's position. A dot product above 0.9999 allows less than one degree of
  // error.
  EXPECT_GT(glm::dot(tree->transform().forward(), Backward()), 0.9999f);
  // The camera only turns and doesn't move, so the cards have to follow its rotation, and within
  // one step.
  camera->transform().SetRotation(Euler({-10, 200, 0}));
  Steps(1);
  EXPECT_GT(glm::dot(clouds->cloud[0]->transform().forward(), Backward()), 0.9999f) << "turned with the camera";
  EXPECT_GT(glm::dot(tree->transform().forward(), Backward()), 0.9999f);
}

TEST_F(Effects, AGlowDimsToSixTenthsThenBySevenTenthsEachStepFacingTheCamera) {
  GameObject* flash = nullptr;
  auto shared = MeshBuilder().AddQuad({2, 2}, {}, glm::vec4(1, 0.5f, 0.2f, 1)).BuildShared();
  Load([&](Engine& e) {
    flash = WithMesh(e, "Flash", shared);
    flash->transform().SetPosition({50, 80, 10});
    flash->AddComponent<Glow>();
  });
  // The factor 0.7 applies from the first step on, so a channel that began at 1 is 0.6 × 0.343 =
  // 0.2058 after three.
  Steps(3);
  // Read after stepping, because the glow dims a mesh of its own and the renderer no longer shows
  // `shared`.
  const Mesh& shown = *flash->GetComponent<MeshRenderer>()->mesh;
  EXPECT_NEAR(shown.colors[0].r, 0.6f * std::pow(0.7f, 3.0f), 1e-5f);
  EXPECT_NEAR(shown.colors[0].a, 0.6f * std::pow(0.7f, 3.0f), 1e-5f) << "all four channels";
  EXPECT_FLOAT_EQ(shared->colors[0].r, 1.0f) << "the mesh it was given keeps its colours";
  // Unlike the cloud and tree cards, a glow aims at the camera's position.
  const glm::vec3 toCamera = glm::normalize(camera->transform().position() - flash->transform().position());
  EXPECT_GT(glm::dot(flash->transform().forward(), toCamera), 0.9999f);
}

TEST_F(Effects, ARadioIconShowsFourFramesOfThreeStepsInATwelveStepLoop) {
  RadioImage* radio = nullptr;
  ui::Image* image = nullptr;
  Load([&](Engine& e) {
    GameObject* o = e.CreateObject("Radio");
    image = o->AddComponent<ui::Image>();
    radio = o->AddComponent<RadioImage>();
    // The sprites are empty but distinct objects; the comparison below is by pointer, so it tells
    // which one is shown.
    for (int k = 0; k < 4; ++k) radio->ui_icon.push_back(std::make_shared<ui::Sprite>());
  });
  // radioCount after each step: 1, 2, ... 11, then 0; frame = count / 3.
  const int frames[] = {0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0};
  // The 13th step goes beyond the wrap: the count is 0 after step 12 and 1 after step 13, both
  // showing frame 0.
  for (int k = 0; k < 13; ++k) {
    Steps(1);
    EXPECT_EQ(image->sprite, radio->ui_icon[static_cast<size_t>(frames[k])]) << "step " << k + 1;
  }
}

TEST_F(Effects, LandChunksDropDetailWithTheirDistanceFromTheCamera) {
  Terrain* land = LoadLand({-3700, 400, -3700}, [](TerrainReliefSettings& relief) {
    relief.samples = 193;                        // 7.68 km at 40 m: near, middle and far chunks
    // With no land under water, no triangles are dropped for depth, and a chunk's count depends on
    // its distance alone.
    relief.baseHeight = relief.edgeHeight = 30;  // all above the sea
    relief.features = {TerrainFeature{.kind = "hill", .radius = 3000, .height = 200}};
  });
  Steps(1);
  size_t nearest = 0, farthest = 0;
  float nearD = 1e9f, farD = 0;
  for (Transform* t : land->transform().children()) {
    auto* r = t->gameObject().GetComponent<MeshRenderer>();
    if (!r) continue;
    const glm::vec3 c = r->mesh->bounds.center;
    // Distance on the ground from the camera at (-3700, -3700), leaving its height out.
    const float d = glm::length(glm::vec2(c.x + 3700, c.z + 3700));
    if (d < nearD) nearD = d, nearest = r->mesh->triangleCount();
    if (d > farD) farD = d, farthest = r->mesh->triangleCount();
  }
  ASSERT_GT(nearest, 0u);
  // Halving a grid's resolution once leaves about a quarter of its triangles, so a ratio above 8
  // takes a coarser level than that.
  EXPECT_GT(nearest, 8 * farthest) << "every sample near, a coarse level far";
  camera->transform().SetPosition({3700, 400, 3700});
  Steps(1);
  size_t corner = 0;
  for (Transform* t : land->transform().children())
    if (auto* r = t->gameObject().GetComponent<MeshRenderer>(); r && r->mesh->bounds.center.x > 3000 && r->mesh->bounds.center.z > 3000)
      corner = r->mesh->triangleCount();
  EXPECT_EQ(corner, nearest) << "the far corner in full detail once the camera is over it";
}

TEST_F(Effects, LandDeepUnderTheSeaIsNotDrawnButStaysSolid) {
  // Added before the land is loaded, so the world exists when the land is built.
  PhysicsWorld* physics = engine.AddSystem(std::make_unique<PhysicsWorld>());
  Terrain* land = LoadLand({0, 400, -1500}, Island);
  Steps(1);
  int drawn = 0, empty = 0, deepTriangles = 0;
  for (Transform* t : land->transform().children()) {
    auto* r = t->gameObject().GetComponent<MeshRenderer>();
    if (!r || !r->enabled) continue;
    const Mesh& m = *r->mesh;
    (m.indices.empty() ? empty : drawn)++;
    // A triangle counts as deep only if its highest corner is below the limit; one that crosses
    // the limit may be drawn.
    for (size_t k = 0; k + 2 < m.indices.size(); k += 3)
      if (std::max({m.positions[m.indices[k]].y, m.positions[m.indices[k + 1]].y, m.positions[m.indices[k + 2]].y}) <
          -Terrain::kHiddenDepth)
        ++deepTriangles;
  }
  EXPECT_GT(drawn, 0) << "the island and its shore";
  EXPECT_GT(empty, 0) << "the open sea's corners";
  EXPECT_EQ(deepTriangles, 0);
  // The sea floor is still there for whatever sinks to it.
  EXPECT_NEAR(land->HeightAt(-2400, -2400), -40, 1);
  // HeightAt reads the relief, while the ray tests the collision surface, at a spot about 3394 m
  // from the centre and well clear of the hill. Starting 100 m up, it meets the floor after about
  // 140 m.
  RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({-2400, 100, -2400}, {0, -1, 0}, 500, hit));
  EXPECT_NEAR(hit.point.y, -40, 1);
}

// Sea cells wholly over land well above the waves are left out of the surface round the camera,
// chosen again as it moves; every other cell stays.
TEST_F(Effects, TheSeaLeavesOutOnlyCellsTheLandCovers) {
  Terrain* land =
      LoadLand({0, 400, -1500}, Island, [](Engine& e) { e.CreateObject("Theatre")->AddComponent<Theatre>(); });
  GameObject* sea = nullptr;
  for (Transform* t : engine.FindObjectOfType<Theatre>()->transform().children())
    if (t->gameObject().name == "Sea") sea = &t->gameObject();
  ASSERT_NE(sea, nullptr);
  // Each quarter's cells, kept or left out, checked against the land under nine points of each.
  auto check = [&](const char* where) {
    int kept = 0, left = 0;
    std::vector<MeshRenderer*> quarters;
    sea->GetComponentsInChildren(quarters);
    EXPECT_EQ(quarters.size(), 4u);
    for (MeshRenderer* r : quarters) {
      const Mesh& m = *r->mesh;
      const glm::vec3 origin = r->transform().position();
      std::set<std::pair<uint32_t, uint32_t>> cells;  // by the cell's first and opposite corners
      // Six indices make one cell, starting at its first corner. The opposite corner is the fifth
      // or the sixth depending on winding, so both pairs go in; the wrong one names a neighbouring
      // corner and never matches the lookup below.
      for (size_t k = 0; k + 5 < m.indices.size(); k += 6) {
        cells.insert({m.indices[k], m.indices[k + 4]});  // whichever way round the quarter winds
        cells.insert({m.indices[k], m.indices[k + 5]});
      }
      // Vertices per side of the square grid, so 81 positions give 9. This relies on left-out
      // cells losing their indices while their vertices stay in the mesh.
      const auto w = static_cast<uint32_t>(std::lround(std::sqrt(static_cast<double>(m.positions.size()))));
      for (uint32_t j = 0; j + 1 < w; ++j)
        for (uint32_t i = 0; i + 1 < w; ++i) {
          const glm::vec3 a = origin + m.positions[j * w + i], d = origin + m.positions[(j + 1) * w + i + 1];
          // The lowest land under the cell's corners, edge midpoints and centre; stepping from `a`
          // towards `d` works whichever of them has the larger coordinates.
          float lowest = 1e9f;
          for (float u : {0.0f, 0.5f, 1.0f})
            for (float v : {0.0f, 0.5f, 1.0f})
              lowest = std::min(lowest, land->HeightAt(a.x + u * (d.x - a.x), a.z + v * (d.z - a.z)));
          const uint32_t corner = j * w + i;
          // With w = 9, the cell at i = 2, j = 1 has first corner 11 and opposite corner 11 + 9 +
          // 1 = 21.
          const bool present = cells.count({corner, corner + w + 1}) > 0;
          if (present) {
            ++kept;
          } else {
            ++left;
            // A cell may be missing only if even its lowest sampled point stands above the
            // clearance; otherwise there would be a hole in visible water.
            EXPECT_GT(lowest, SeaCover::kClearance) << where << ": a cell left out over water at " << a.x << ", " << a.z;
          }
        }
    }
    EXPECT_GT(kept, 0) << where;
    return left;
  };
  Steps(2);
  // Requiring at least one left-out cell makes sure the height check inside `check` has really
  // run.
  EXPECT_GT(check("over the island"), 0) << "the island's middle covers some cells";
  camera->transform().SetPosition({-2400, 300, -2400});
  Steps(2);
  // The count isn't tested here, since the surface round this spot may need no gaps; the checks on
  // each cell still apply.
  check("over the open sea");
}

}  // namespace
}  // namespace ail
