// The viewer's scene: what it shows and where.
#include <cmath>
#include <memory>

#include "devtools/renderdemo/DemoFlight.h"
#include "devtools/renderdemo/DemoModels.h"
#include "devtools/renderdemo/DemoTerrain.h"
#include "devtools/renderdemo/RenderDemo.h"
#include "platform/core/Engine.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/render/Billboard.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/Light.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace ail::app {

namespace {

// The camera, the sea, both aircraft and the flak all get this speed along +z, so they hold their
// places relative to each other while the island, the boat and the clouds stay put. Changing it
// for one of them alone breaks the formation.
constexpr float kSpeed = 50.0f;  // m/s of the camera and the formation
constexpr glm::vec3 kCameraStart{0.0f, 150.0f, -2600.0f};

void SetUpLook(SceneEnvironment& env) {
  env.fog.mode = FogMode::Exponential;
  env.fog.color = {0.676f, 0.754f, 0.848f, 1.0f};
  env.fog.density = 0.00022f;
  env.ambientLight = {0.435f, 0.478f, 0.498f, 1.0f};
  env.sky.mode = SkyMode::Gradient;
  // The horizon takes the fog's colour, so land and sea fading into fog meet the sky without a
  // visible edge. The fog colour has to be set first.
  env.sky.horizon = env.fog.color;
  env.sky.zenith = {0.23f, 0.42f, 0.76f, 1.0f};
  env.SetGlobalColor("GlobalColor", glm::vec4(1.0f));
  env.SetGlobalVector("_wave", {0.03f, 0.02f, 0.8f, 0.5f});
  // The sea reflects the same gradient through the "CubeMap" global.
  const SkySettings sky = env.sky;
  // The lambda holds its own copy of the sky, so later changes to env do not reach it. Directions
  // below the horizon are clamped to 0, which keeps the square root valid and gives them the plain
  // horizon colour; d.y = 0.25 gives up = 0.5, halfway to the zenith colour.
  env.SetGlobalTexture("CubeMap", std::make_shared<CubeMap>(CubeMap::FromFunction(32, [sky](const glm::vec3& d) {
    const float up = std::sqrt(std::max(d.y, 0.0f));
    return sky.horizon + (sky.zenith - sky.horizon) * up;
  })));
}

GameObject* MeshObject(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       const glm::vec3& position, Transform* parent = nullptr) {
  GameObject* o = engine.CreateObject(name, parent);
  o->transform().SetLocalPosition(position);
  auto* r = o->AddComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = std::move(material);
  return o;
}

// A grid the water shader lifts into waves; it follows the camera like the game's sea.
std::shared_ptr<Mesh> SeaMesh() {
  TerrainShape flat;
  flat.columns = flat.rows = 97;
  // 97 points a side make 96 cells, so the grid is 96 × 200 = 19200 m across.
  flat.cellSize = 200.0f;
  flat.heights.assign(static_cast<size_t>(flat.columns) * flat.rows, 0.0f);
  TerrainPalette water;
  water.sand = water.grass = water.forest = water.rock = water.snow = {0.05f, 0.2f, 0.28f, 1.0f};
  return MeshBuilder().AddTerrain(flat, water).BuildShared();
}

void AddClouds(Engine& engine) {
  // The fixed seed gives the same clouds on every run. Each cloud takes five draws in a fixed
  // order (x, y, z, size, alpha), so a draw added or moved here changes the clouds after it.
  Random random(7);
  auto material = EffectMaterials::AlphaPuff();
  for (int i = 0; i < 48; ++i) {
    GameObject* cloud = engine.CreateObject("Cloud");
    cloud->transform().SetPosition({random.Range(-5000.0f, 5000.0f), random.Range(550.0f, 900.0f),
                                    random.Range(-1800.0f, 6000.0f)});
    auto* b = cloud->AddComponent<Billboard>();
    const float size = random.Range(250.0f, 600.0f);
    b->size = {size, size * 0.55f};
    b->color = {1.0f, 1.0f, 1.0f, random.Range(0.55f, 0.85f)};
    b->material = material;
  }
}

// The span is the full wing width in metres: each tip object sits half of it to one side, so the
// fighter's 11 puts its trails at x = -5.5 and 5.5. The tips are children of the plane, so they
// move and turn with it.
GameObject* Aircraft(Engine& engine, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                     const glm::vec3& position, float span, float roll) {
  GameObject* plane = MeshObject(engine, name, std::move(mesh), std::move(material), position);
  auto* flight = plane->AddComponent<DemoFlight>();
  flight->velocity = {0, 0, kSpeed};
  flight->rollDegrees = roll;
  for (float side : {-1.0f, 1.0f}) {
    GameObject* tip = engine.CreateObject("WingTip", &plane->transform());
    tip->transform().SetLocalPosition({side * span * 0.5f, 0.3f, -0.5f});
    auto* trail = tip->AddComponent<TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.5f;
    trail->startColor = {1, 1, 1, 0.6f};
  }
  return plane;
}

void AddEffects(Engine& engine) {
  // A burning boat ahead: smoke column and a shadow on the water.
  auto boatMaterial = std::make_shared<Material>();
  // The boat does not move: it lies 350 m ahead of the camera's start, and the camera draws level
  // with it after 7 s at 50 m/s.
  GameObject* boat = MeshObject(engine, "Boat", std::make_shared<Mesh>(BuildBoatMesh()),
                                boatMaterial, {-70.0f, 0.6f, -2250.0f});
  boat->transform().SetRotation(Euler({0.0f, 35.0f, 0.0f}));
  GameObject* shadow = engine.CreateObject("BoatShadow", &boat->transform());
  // The offset is from the boat, whose origin is 0.6 above the sea's plane, so the shadow lies at
  // 0.2, just above the undisturbed water.
  shadow->transform().SetLocalPosition({0.0f, -0.4f, 0.0f});
  auto* blob = shadow->AddComponent<BlobShadow>();
  blob->size = {7.0f, 28.0f};
  GameObject* smoke = engine.CreateObject("Smoke", &boat->transform());
  smoke->transform().SetLocalPosition({0.0f, 3.0f, -2.0f});
  smoke->transform().SetRotation(Euler({-90.0f, 0.0f, 0.0f}));  // +z up: the cone rises
  smoke->AddComponent<ParticleEmitter>()->ApplyPreset("smokeColumn");

  // An explosion in the air, repeating.
  GameObject* blast = engine.CreateObject("Explosion");
  blast->transform().SetPosition({70.0f, 175.0f, -2330.0f});
  auto* fire = blast->AddComponent<ParticleEmitter>();
  fire->ApplyPreset("explosion");
  // These values are set after ApplyPreset so that they stand whatever the preset chose.
  fire->looping = true;
  fire->duration = 1.2f;
  fire->Play();
  // At 30 m/s the blast falls back on the formation: the camera starts 270 m behind it and closes
  // at 20 m/s, catching up after 13.5 s.
  blast->AddComponent<DemoFlight>()->velocity = {0, 0, kSpeed * 0.6f};

  // Flak bursting around the bomber.
  const glm::vec3 puffs[] = {{35.0f, 190.0f, -2380.0f}, {5.0f, 170.0f, -2350.0f}, {48.0f, 150.0f, -2400.0f}};
  float period = 1.7f;
  for (const glm::vec3& p : puffs) {
    GameObject* flak = engine.CreateObject("Flak");
    flak->transform().SetPosition(p);
    auto* e = flak->AddComponent<ParticleEmitter>();
    e->ApplyPreset("flakPuff");
    e->looping = true;
    e->duration = period;
    e->Play();
    flak->AddComponent<DemoFlight>()->velocity = {0, 0, kSpeed};
    // The periods run 1.7, 2.3 and 2.9 s, so the three bursts do not keep going off together.
    period += 0.6f;
  }
}

void AddOverlayText(Engine& engine) {
  GameObject* canvas = engine.CreateObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  struct Line {
    const char* name;
    const char* text;
    float y, size;
  };
  const Line lines[] = {
      {"TitleEnglish", "Aileron renderer", -24.0f, 40.0f},
      {"TitleChinese", "空中格斗 渲染演示", -76.0f, 40.0f},
      {"Keys", "<color=#FFFFFFE0>F3 frame figures   F11 full screen   Esc quit</color>", -128.0f, 22.0f},
  };
  for (const Line& l : lines) {
    GameObject* o = engine.CreateObject(l.name, &canvas->transform());
    auto* rt = o->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = {0.0f, 1.0f};  // top left
    // With anchor and pivot both at the top left, y is the distance from the canvas's top to the
    // text's top, negative downwards: -24 is 24 units below the edge.
    rt->pivot = {0.0f, 1.0f};
    rt->anchoredPosition = {24.0f, l.y};
    rt->sizeDelta = {700.0f, 56.0f};
    auto* text = o->AddComponent<ui::Text>();
    text->text = l.text;
    text->fontSize = l.size;
    text->color = {1.0f, 0.84f, 0.2f, 1.0f};
    text->raycastTarget = false;
  }
}

}  // namespace

void BuildRenderDemoScene(Engine& engine) {
  // Without a renderer only the look is skipped; the objects are still built.
  auto* renderer = engine.system<RenderSystem>();
  if (renderer) SetUpLook(renderer->environment());

  GameObject* sun = engine.CreateObject("Sun");
  sun->transform().SetRotation(Euler({50.0f, -30.0f, 0.0f}));
  sun->AddComponent<Light>()->intensity = 1.0f;

  GameObject* cameraObject = engine.CreateObject("Main Camera");
  cameraObject->tag = "MainCamera";
  // A turn of -90 about x points +z up, as for the smoke, so +4 tips the view slightly down.
  cameraObject->transform().SetPositionAndRotation(kCameraStart, Euler({4.0f, 0.0f, 0.0f}));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 55.0f;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = 14000.0f;
  camera->layerCullDistances[13] = 8000.0f;
  cameraObject->AddComponent<DemoFlight>()->velocity = {0, 0, kSpeed};

  auto land = std::make_shared<Material>();
  MeshObject(engine, "Island", MeshBuilder().AddTerrain(MakeIsland(129, 40.0f, 520.0f, 3)).BuildShared(), land,
             {0.0f, 0.0f, 0.0f});
  auto water = std::make_shared<Material>(ShaderKind::Water);
  // The sea's origin starts 6000 m ahead of the camera, at z = 3400, and keeps that lead because
  // both move at the same velocity.
  GameObject* sea = MeshObject(engine, "Sea", SeaMesh(), water, {0.0f, 0.0f, kCameraStart.z + 6000.0f});
  sea->tag = "water";
  sea->AddComponent<DemoFlight>()->velocity = {0, 0, kSpeed};

  AddClouds(engine);
  auto paint = std::make_shared<Material>();
  Aircraft(engine, "Fighter", std::make_shared<Mesh>(BuildFighterMesh()), paint, kCameraStart + glm::vec3(-9, -5, 38),
           11.0f, 14.0f);
  Aircraft(engine, "Bomber", std::make_shared<Mesh>(BuildBomberMesh()), paint, kCameraStart + glm::vec3(26, 14, 130),
           22.0f, 5.0f);
  AddEffects(engine);
  AddOverlayText(engine);
}

}  // namespace ail::app
