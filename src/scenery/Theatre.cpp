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
#include "platform/render/Image.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "scenery/Sea.h"
#include "scenery/SharedMaterials.h"
#include "scenery/Terrain.h"

namespace ail {

namespace {
// The sea's surface follows the camera: fine cells round it, growing towards the horizon, so
// wherever the camera is, the waves near it are laid finely and the whole surface is a few
// thousand triangles. It moves in whole inner cells, so its near vertices keep their places on
// the waves.
constexpr float kSeaCell = 50;          // m, the cells round the camera
constexpr int kSeaInnerCells = 12;      // from the camera to the inner square's edge
constexpr float kSeaGrowth = 1.4f;      // each cell beyond this much wider than the one before
constexpr float kSeaReach = 13000;      // m round the camera: past the mission camera's far plane
constexpr float kSeaWaveReach = 3;      // m above and below y = 0 that waves may move the surface
constexpr int kShallowMapSize = 256;    // texels across the land: the shallows' colours
constexpr float kShallows = 18;         // m of depth over which the shallows' colour gives way
// Last of the opaque pass: where the land, a ship or an aircraft stands in front of it, its pixels
// fail the depth test instead of being shaded (the land deep under it is not drawn at all).
constexpr int kSeaRenderQueue = 10;
constexpr float kWaterDepth = 10;       // m of solid water below the surface
// The solid water is tiles: a ray cast against one box tens of kilometres wide and ten metres deep
// strays by metres (bombs and bullets passed through the sea). Nothing out beyond the tiles is hit.
constexpr float kWaterTile = 1500;      // m
constexpr int kWaterTilesPerSide = 12;  // 18 km square: the play area and well beyond it
constexpr float kBoundFloor = -100;     // m: the volume reaches under the waves

// Distances of the grid's lines from the camera out to `reach`: fine, then growing.
std::vector<float> SeaLines(float reach) {
  std::vector<float> lines;
  for (int k = 0; k <= kSeaInnerCells; ++k) lines.push_back(k * kSeaCell);
  for (float cell = kSeaCell * kSeaGrowth; lines.back() < reach; cell *= kSeaGrowth) lines.push_back(lines.back() + cell);
  return lines;
}

// The way quarter `q` of the surface runs from the camera: along -x or +x, and -z or +z.
glm::vec2 QuarterSigns(size_t q) { return {q & 1 ? 1.0f : -1.0f, q & 2 ? 1.0f : -1.0f}; }

// One quarter of the surface, from the camera out the way `signs` gives: the quarters behind the
// camera fall outside its view and are not drawn. Its cells come from `SeaQuarterCells`.
std::shared_ptr<Mesh> SeaQuarter(const std::vector<float>& lines, glm::vec2 signs) {
  auto mesh = std::make_shared<Mesh>();
  for (float z : lines)
    for (float x : lines) {
      mesh->positions.push_back({signs.x * x, 0.0f, signs.y * z});
      mesh->normals.push_back({0, 1, 0});
    }
  mesh->CompleteAttributes();
  mesh->RecalculateBounds();
  mesh->bounds.extents.y = kSeaWaveReach;
  return mesh;
}

// The quarter's cells with the surface at `origin`, but for those the land covers.
void SeaQuarterCells(Mesh& mesh, const std::vector<float>& lines, glm::vec2 signs, glm::vec2 origin,
                     const SeaCover& cover) {
  mesh.indices.clear();
  const auto w = static_cast<uint32_t>(lines.size());
  const bool mirrored = signs.x * signs.y < 0;  // one axis turned: the winding turns with it
  for (uint32_t j = 0; j + 1 < w; ++j)
    for (uint32_t i = 0; i + 1 < w; ++i) {
      const glm::vec2 from = origin + signs * glm::vec2(lines[i], lines[j]);
      const glm::vec2 to = origin + signs * glm::vec2(lines[i + 1], lines[j + 1]);
      if (cover.Covers(from.x, from.y, to.x, to.y)) continue;
      const uint32_t a = j * w + i, b = a + 1, c = a + w, d = c + 1;
      if (mirrored) mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
      else mesh.indices.insert(mesh.indices.end(), {a, b, c, b, d, c});
    }
  mesh.MarkChanged();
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
  GameObject* surface = engine().CreateObject("Surface", &sea->transform());
  surface->SetLayer(layer::kWater);
  seaMaterial_ = std::make_shared<Material>(ShaderKind::Water);
  seaMaterial_->renderQueue = kSeaRenderQueue;
  seaMaterial_->color = seaColor;
  seaLines_ = SeaLines(std::min(seaSize * 0.5f, kSeaReach));
  for (size_t q = 0; q < seaQuarters_.size(); ++q) {
    GameObject* quarter = engine().CreateObject("Quarter", &surface->transform());
    quarter->SetLayer(layer::kWater);
    auto* renderer = quarter->AddComponent<MeshRenderer>();
    renderer->mesh = seaQuarters_[q] = SeaQuarter(seaLines_, QuarterSigns(q));
    renderer->material = seaMaterial_;
  }
  ChooseSeaCells();
  seaSurface_ = surface;
  surface->AddComponent<Sea>();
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

// Shallow water takes the shallows' colour by the depth of the land under it, once the land
// exists: a map laid over the land from above, its border the deep sea's colour, which the water
// keeps beyond it.
void Theatre::ColourShallows() {
  const Terrain* land = engine().FindObjectOfType<Terrain>();
  if (!seaMaterial_ || !land || !land->built()) return;
  const glm::vec3 centre = land->transform().position();
  const float half = land->halfSize(), texel = 2.0f * half / (kShallowMapSize - 2);
  auto map = std::make_shared<Image>(kShallowMapSize, kShallowMapSize);
  for (int j = 0; j < kShallowMapSize; ++j)
    for (int i = 0; i < kShallowMapSize; ++i) {
      const bool border = i == 0 || j == 0 || i == kShallowMapSize - 1 || j == kShallowMapSize - 1;
      const float x = centre.x - half + (i - 0.5f) * texel, z = centre.z - half + (j - 0.5f) * texel;
      const float depth = border ? kShallows : -land->HeightAt(x, z);
      const glm::vec4 c = glm::mix(shallowColor, seaColor, std::clamp(depth / kShallows, 0.0f, 1.0f));
      uint8_t* p = map->pixel(i, j);
      for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255.0f));
    }
  Material& material = *seaMaterial_;
  material.color = glm::vec4(1.0f);
  material.mainTexture.image = std::move(map);
  // World x, z to the map: texel 1 starts at the land's edge.
  const float span = texel * kShallowMapSize;
  material.mainTexture.scale = glm::vec2(1.0f / span);
  material.mainTexture.offset = glm::vec2((half + texel - centre.x) / span, (half + texel - centre.z) / span);
}

// The surface round the camera, moved in whole cells.
void Theatre::OnFrame() {
  GameObject* surface = seaSurface_.get();
  GameObject* eye = camera_.get();
  if (!surface || !eye) return;
  const glm::vec3 at = eye->transform().position();
  const glm::vec2 origin(std::round(at.x / kSeaCell) * kSeaCell, std::round(at.z / kSeaCell) * kSeaCell);
  surface->transform().SetPosition({origin.x, 0.0f, origin.y});
  if (origin == seaOrigin_) return;
  seaOrigin_ = origin;
  ChooseSeaCells();
}

void Theatre::ChooseSeaCells() {
  for (size_t q = 0; q < seaQuarters_.size(); ++q)
    SeaQuarterCells(*seaQuarters_[q], seaLines_, QuarterSigns(q), seaOrigin_, seaCover_);
}

void Theatre::OnSceneStart() {
  ColourShallows();
  if (const Terrain* land = engine().FindObjectOfType<Terrain>(); land && land->built()) {
    seaCover_.Build(*land);
    ChooseSeaCells();
  }
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) {
    camera_ = &camera->gameObject();
    float& far = camera->layerCullDistances[layer::kFarScenery];
    if (far <= 0) far = kFarSceneryCull;
    float& near = camera->layerCullDistances[layer::kNearScenery];
    if (near <= 0) near = kNearSceneryCull;
  }
}

}  // namespace ail
