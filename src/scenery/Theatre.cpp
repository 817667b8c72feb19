#include "scenery/Theatre.h"

#include <cmath>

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

namespace ail {

namespace {
constexpr int kSeaCells = 100;          // per side of the sea grid
constexpr int kSeaRenderQueue = -10;    // first of the transparent pass: splashes and clouds blend over it
constexpr float kWaterDepth = 10;       // m of solid water below the surface
constexpr float kBoundFloor = -100;     // m: the volume reaches under the waves

std::shared_ptr<Mesh> SeaMesh(float size) {
  auto mesh = std::make_shared<Mesh>();
  const float cell = size / kSeaCells, half = size * 0.5f;
  for (int j = 0; j <= kSeaCells; ++j)
    for (int i = 0; i <= kSeaCells; ++i) {
      mesh->positions.push_back({i * cell - half, 0.0f, j * cell - half});
      mesh->normals.push_back({0, 1, 0});
    }
  const uint32_t w = kSeaCells + 1;
  for (uint32_t j = 0; j < kSeaCells; ++j)
    for (uint32_t i = 0; i < kSeaCells; ++i) {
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
  auto material = std::make_shared<Material>(ShaderKind::Water, BlendMode::Alpha);
  material->color = seaColor;
  material->renderQueue = kSeaRenderQueue;
  auto* renderer = sea->AddComponent<MeshRenderer>();
  renderer->mesh = SeaMesh(seaSize);
  renderer->material = std::move(material);
  auto* water = sea->AddComponent<BoxCollider>();
  water->center = {0, -kWaterDepth * 0.5f, 0};
  water->size = {seaSize, kWaterDepth, seaSize};
  water->RefreshShape();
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

void Theatre::OnSceneStart() {
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr)
    if (camera->layerCullDistances[layer::kFarScenery] <= 0) camera->layerCullDistances[layer::kFarScenery] = kFarSceneryCull;
}

}  // namespace ail
