#include "scenery/Theatre.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "data/PhysicsLayers.h"
#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "scenery/Sea.h"
#include "scenery/SharedMaterials.h"
#include "scenery/Terrain.h"

namespace ail {

namespace {
constexpr float kSeaCell = 160;         // m, over the land
constexpr int kSeaOuterCells = 8;       // from the land's edge to the sea's, per side
constexpr float kLandHalf = 5200;       // m, the part of the sea laid finely
constexpr float kShallows = 18;         // m of depth over which the shallows' colour gives way
// First of the opaque pass: the land under the sea then fails the depth test instead of being shaded.
constexpr int kSeaRenderQueue = -10;
constexpr float kWaterDepth = 10;       // m of solid water below the surface
// The solid water is tiles: a ray cast against one box tens of kilometres wide and ten metres deep
// strays by metres (bombs and bullets passed through the sea). Nothing out beyond the tiles is hit.
constexpr float kWaterTile = 1500;      // m
constexpr int kWaterTilesPerSide = 12;  // 18 km square: the play area and well beyond it
constexpr float kBoundFloor = -100;     // m: the volume reaches under the waves

// Across the land the grid is fine enough to show shallows by colour; beyond, coarse to the horizon.
std::vector<float> SeaLines(float landHalf, float seaHalf) {
  std::vector<float> lines;
  const float outer = std::max(seaHalf - landHalf, 1.0f) / kSeaOuterCells;
  for (int k = 0; k < kSeaOuterCells; ++k) lines.push_back(-seaHalf + k * outer);
  const int inner = static_cast<int>(std::ceil(2.0f * landHalf / kSeaCell));
  for (int k = 0; k <= inner; ++k) lines.push_back(-landHalf + 2.0f * landHalf * k / inner);
  for (int k = 1; k <= kSeaOuterCells; ++k) lines.push_back(landHalf + k * outer);
  return lines;
}

std::shared_ptr<Mesh> SeaMesh(float landHalf, float seaHalf) {
  auto mesh = std::make_shared<Mesh>();
  const std::vector<float> lines = SeaLines(std::min(landHalf, seaHalf * 0.5f), seaHalf);
  for (float z : lines)
    for (float x : lines) {
      mesh->positions.push_back({x, 0.0f, z});
      mesh->normals.push_back({0, 1, 0});
    }
  const auto w = static_cast<uint32_t>(lines.size());
  for (uint32_t j = 0; j + 1 < w; ++j)
    for (uint32_t i = 0; i + 1 < w; ++i) {
      const uint32_t a = j * w + i, b = a + 1, c = a + w, d = c + 1;
      mesh->indices.insert(mesh->indices.end(), {a, b, c, b, d, c});
    }
  mesh->CompleteAttributes();
  mesh->RecalculateBounds();
  return mesh;
}
}  // namespace

AIL_REGISTER_COMPONENT(Theatre, Behaviour) {
  f.Add("skies", &Theatre::skies);
  f.Add("playArea", &Theatre::playArea, FieldRange{100, 1e6});
  f.Add("ceiling", &Theatre::ceiling, FieldRange{10, 1e5});
  f.Add("seaColor", &Theatre::seaColor);
  f.Add("shallowColor", &Theatre::shallowColor);
  f.Add("seaSize", &Theatre::seaSize, FieldRange{100, 1e6});
  f.Add("farHills", &Theatre::farHills, FieldRange{0, 200});
  f.Add("farColor", &Theatre::farColor);
  f.Add("farHeight", &Theatre::farHeight, FieldRange{0, 1e4});
  f.Add("farRadius", &Theatre::farRadius, FieldRange{0, 1e5});
  f.Add("seed", &Theatre::seed);
}

void Theatre::MakeSea() {
  GameObject* sea = engine().CreateObject("Sea", &transform());
  sea->tag = "water";
  sea->SetLayer(layer::kWater);
  auto material = std::make_shared<Material>(ShaderKind::Water);
  material->renderQueue = kSeaRenderQueue;
  auto* renderer = sea->AddComponent<MeshRenderer>();
  renderer->mesh = SeaMesh(kLandHalf, seaSize * 0.5f);
  for (glm::vec4& c : renderer->mesh->colors) c = seaColor;
  sea_ = renderer;
  renderer->material = std::move(material);
  const int tiles = std::clamp(static_cast<int>(std::ceil(seaSize / kWaterTile)), 1, kWaterTilesPerSide);
  const float tile = std::min(kWaterTile, seaSize), first = -0.5f * tile * (tiles - 1);
  for (int i = 0; i < tiles; ++i)
    for (int j = 0; j < tiles; ++j) {
      GameObject* part = engine().CreateObject("Water", &sea->transform());
      part->tag = "water";
      part->SetLayer(layer::kWater);
      part->transform().SetLocalPosition({first + i * tile, -kWaterDepth * 0.5f, first + j * tile});
      auto* water = part->AddComponent<BoxCollider>();
      water->size = {tile, kWaterDepth, tile};
      water->RefreshShape();
    }
  sea->AddComponent<Sea>();
}

void Theatre::MakeBound() {
  GameObject* bound = engine().CreateObject("Bound", &transform());
  bound->tag = "Bound";
  auto* box = bound->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  box->center = {0, (ceiling + kBoundFloor) * 0.5f, 0};
  box->size = {playArea, ceiling - kBoundFloor, playArea};
  box->RefreshShape();
}

// Low hills along the horizon, beyond the play area: the eye needs something out there.
void Theatre::MakeFarHills() {
  Random random(seed);
  auto material = scenery::VertexColourMaterial(engine().assets());
  for (int k = 0; k < farHills; ++k) {
    const float angle = glm::radians((k + random.Range(-0.3f, 0.3f)) * 360.0f / farHills);
    const float r = farRadius + random.Range(0.0f, 2500.0f);
    MeshBuilder b;
    const int lumps = random.Range(2, 5);
    for (int l = 0; l < lumps; ++l) {
      const float h = farHeight * random.Range(0.35f, 1.0f), w = h * random.Range(2.5f, 5.0f);
      const glm::vec4 tint = farColor * random.Range(0.85f, 1.1f);
      b.AddSphere(1.0f, 10, 6, {{random.Range(-w, w), -h * 0.15f, random.Range(-w * 0.5f, w * 0.5f)},
                                {0, random.Range(0.0f, 180.0f), 0}, {w, h, w * 0.7f}},
                  glm::vec4(glm::vec3(tint), 1.0f));
    }
    GameObject* hill = engine().CreateObject("FarHill", &transform());
    hill->SetLayer(layer::kFarScenery);
    hill->transform().SetLocalPosition({std::sin(angle) * r, 0, std::cos(angle) * r});
    hill->transform().SetRotation(glm::angleAxis(angle, glm::vec3(0, 1, 0)));
    auto* renderer = hill->AddComponent<MeshRenderer>();
    renderer->mesh = b.BuildShared();
    renderer->material = material;
  }
}

void Theatre::OnCreate() {
  MakeSea();
  MakeBound();
  MakeFarHills();
}

// Shallow water takes the shallows' colour by the depth of the land under it, once the land exists.
void Theatre::ColourShallows() {
  MeshRenderer* renderer = sea_.get();
  const Terrain* land = engine().FindObjectOfType<Terrain>();
  if (!renderer || !land || !land->built()) return;
  Mesh& mesh = *renderer->mesh;
  const glm::vec3 origin = renderer->transform().position();
  for (size_t k = 0; k < mesh.positions.size(); ++k) {
    const glm::vec3 p = mesh.positions[k] + origin;
    const float depth = -land->HeightAt(p.x, p.z);
    mesh.colors[k] = glm::mix(shallowColor, seaColor, std::clamp(depth / kShallows, 0.0f, 1.0f));
  }
  mesh.MarkChanged();
}

void Theatre::OnSceneStart() {
  ColourShallows();
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) {
    float& far = camera->layerCullDistances[layer::kFarScenery];
    if (far <= 0) far = kFarSceneryCull;
    float& near = camera->layerCullDistances[layer::kNearScenery];
    if (near <= 0) near = kNearSceneryCull;
  }
}

}  // namespace ail
