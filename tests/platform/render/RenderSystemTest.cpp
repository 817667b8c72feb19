// The renderer on the null back end: what it draws, in which order, what it culls, and what the
// effects do over time.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/render/BitmapFont.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/null/NullBackend.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TrailRenderer.h"

namespace ail {
namespace {

class NullRendering : public ::testing::Test {
 protected:
  Engine engine;
  RenderSystem* renderer = nullptr;
  NullBackend* backend = nullptr;
  Camera* camera = nullptr;
  // One mesh of 12 triangles shared by the boxes of a test, which makes the triangle counts easy
  // to predict.
  std::shared_ptr<Mesh> box = MeshBuilder().AddBox({2, 2, 2}).BuildShared();

  void SetUp() override {
    auto b = std::make_unique<NullBackend>();
    // The raw pointer has to be taken before the move, which leaves b empty. The engine then owns
    // the render system and, through it, the back end, so both raw pointers are valid as long as
    // the engine.
    backend = b.get();
    renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::move(b)));
    GameObject* o = engine.CreateObject("Camera");
    camera = o->AddComponent<Camera>();
    // Far enough that the box at 9000 in the first test is inside the far plane and can be dropped
    // only by its layer's distance.
    camera->farClipPlane = 10000;
  }
  MeshRenderer* Box(glm::vec3 at, std::shared_ptr<Material> material, int layer = 0) {
    GameObject* o = engine.CreateObject("Box");
    o->transform().SetPosition(at);
    o->SetLayer(layer);
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->material = std::move(material);
    return r;
  }
  // Renders directly, without an engine update. Particles and trails age by the dt given here, so
  // each test controls their time exactly.
  void Frame(float dt = 1.0f / 30.0f) { renderer->Render(dt, dt, 0.0f); }
};

TEST_F(NullRendering, DrawsWhatTheCameraSeesAndCountsIt) {
  auto m = std::make_shared<Material>();
  Box({0, 0, 50}, m);
  Box({0, 0, -50}, m);        // behind
  Box({500, 0, 50}, m);       // far outside the frustum's side
  Box({0, 0, 9000}, m, 13);   // beyond the layer's distance
  Box({0, 0, 7000}, m, 13);   // within it
  MeshRenderer* off = Box({0, 0, 60}, m);
  off->enabled = false;
  camera->layerCullDistances[13] = 8000;
  Frame();
  // The boxes at 50 and 7000 remain.
  EXPECT_EQ(backend->lastFrame().meshes, 2);
  EXPECT_EQ(backend->lastFrame().skies, 1);
  EXPECT_EQ(renderer->stats().drawCalls, 3);  // sky and two boxes
  // The sky counts as a single triangle.
  EXPECT_EQ(renderer->stats().triangles, 1 + 2 * 12);
  // The boxes behind, to the side and too far away. The disabled one is not counted, as it was
  // never a candidate.
  EXPECT_EQ(renderer->stats().culled, 3);
  // An inactive camera leaves the renderer's lists.
  camera->gameObject().SetActive(false);
  Frame();
  EXPECT_EQ(backend->lastFrame().cameras, 0);
  EXPECT_EQ(renderer->mainCamera(), nullptr);
}

TEST_F(NullRendering, TheSkyAndTheBackdropGoFirstOnlyToABackEndThatShadesWhileSending) {
  auto solid = std::make_shared<Material>();
  auto glass = std::make_shared<Material>(ShaderKind::Particle, BlendMode::Alpha);
  auto veil = std::make_shared<Material>(ShaderKind::Particle, BlendMode::Alpha);
  Box({0, 0, 50}, solid);
  Box({0, 0, 80}, solid);
  Box({0, 0, 20}, glass);
  Box({0, 0, 3000}, veil)->backdrop = true;
  backend->RecordDraws(true);
  for (const bool shadesWhileSending : {false, true}) {
    backend->ShadeWhileSending(shadesWhileSending);
    Frame();
    EXPECT_EQ(backend->lastFrame().skies, 1);
    EXPECT_EQ(backend->lastFrame().meshesBeforeSky, shadesWhileSending ? 0 : 2) << shadesWhileSending;
    // The backdrop follows the sky straight away, though it is the farthest; what is transparent in
    // front of it still comes last.
    std::vector<const Material*> order;
    for (const auto& call : backend->meshCalls()) order.push_back(call.material);
    const std::vector<const Material*> expected =
        shadesWhileSending ? std::vector<const Material*>{veil.get(), solid.get(), solid.get(), glass.get()}
                           : std::vector<const Material*>{solid.get(), solid.get(), veil.get(), glass.get()};
    EXPECT_EQ(order, expected) << shadesWhileSending;
    EXPECT_EQ(renderer->stats().drawCalls, 5);
  }
}

TEST_F(NullRendering, TransparentMeshesNothingOpaqueCanBeBehindGoBeforeTheOpaqueOnes) {
  auto solid = std::make_shared<Material>();
  Box({0, 0, 50}, solid);     // low and near
  Box({0, 400, 2500}, solid);  // a peak, higher than the clouds
  // Clouds above the camera, farthest first in draw order. Beyond the peak's far side nothing
  // opaque can be behind the first; the peak may be behind the second, and so the rest wait.
  std::vector<std::shared_ptr<Material>> clouds;
  for (const float z : {4000.0f, 2000.0f, 1000.0f}) {
    clouds.push_back(std::make_shared<Material>(ShaderKind::Particle, BlendMode::Alpha));
    Box({0, 300, z}, clouds.back());
  }
  backend->RecordDraws(true);
  for (const bool shadesWhileSending : {false, true}) {
    backend->ShadeWhileSending(shadesWhileSending);
    Frame();
    std::vector<const Material*> order;
    for (const auto& call : backend->meshCalls()) order.push_back(call.material);
    const std::vector<const Material*> expected =
        shadesWhileSending
            ? std::vector<const Material*>{clouds[0].get(), solid.get(), solid.get(), clouds[1].get(), clouds[2].get()}
            : std::vector<const Material*>{solid.get(), solid.get(), clouds[0].get(), clouds[1].get(), clouds[2].get()};
    EXPECT_EQ(order, expected) << shadesWhileSending;
  }
  // Seen from above, every cloud waits for the opaque meshes.
  camera->transform().SetPosition({0, 350, 0});
  backend->ShadeWhileSending(true);
  Frame();
  EXPECT_EQ(backend->meshCalls().front().material, solid.get());
}

TEST_F(NullRendering, AFarMeshStandsInBeyondItsDistance) {
  MeshRenderer* r = Box({0, 0, 100}, std::make_shared<Material>());
  r->farMesh = MeshBuilder().AddQuad({2, 2}).BuildShared();
  r->farDistance = 500;
  backend->RecordDraws(true);
  // The centre's distance decides, either side of it; an empty far mesh never stands in.
  const struct {
    float z;
    bool emptyFar;
    const Mesh* drawn;
  } cases[] = {{100, false, box.get()}, {499, false, box.get()}, {501, false, r->farMesh.get()},
               {3000, false, r->farMesh.get()}, {3000, true, box.get()}};
  for (const auto& c : cases) {
    r->transform().SetPosition({0, 0, c.z});
    if (c.emptyFar) r->farMesh = std::make_shared<Mesh>();
    Frame();
    ASSERT_EQ(backend->meshCalls().size(), 1u) << "at " << c.z;
    EXPECT_EQ(backend->meshCalls()[0].mesh, c.drawn) << "at " << c.z;
  }
}

TEST_F(NullRendering, RunsOfSmallUnlitTransparentMeshesGoAsOneDrawInWorldSpace) {
  auto puff = std::make_shared<Material>(ShaderKind::Particle, BlendMode::Alpha);
  auto glass = std::make_shared<Material>(ShaderKind::Lit, BlendMode::Alpha);
  auto card = MeshBuilder().AddQuad({2, 2}).BuildShared();
  for (float z : {300.0f, 200.0f, 100.0f}) Box({0, 0, z}, puff)->mesh = card;
  Box({0, 0, 150}, glass);  // lit: between the second card and the third in depth
  backend->RecordDraws(true);
  Frame();
  // Back to front: cards at 300 and 200 as one draw, the glass, the last card on its own.
  ASSERT_EQ(backend->dynamicCallCount(), 1u);
  const auto& merged = backend->dynamicCalls()[0];
  EXPECT_EQ(merged.material, puff.get());
  ASSERT_EQ(merged.vertices.size(), 8u);
  EXPECT_EQ(merged.indices.size(), 12u);
  EXPECT_FLOAT_EQ(merged.vertices[0].position.z, 300);
  EXPECT_FLOAT_EQ(merged.vertices[4].position.z, 200);
  EXPECT_EQ(merged.indices[6], 4u + card->indices[0]) << "the second card's indices follow its vertices";
  ASSERT_EQ(backend->meshCalls().size(), 2u);
  EXPECT_EQ(backend->meshCalls()[0].material, glass.get());
  EXPECT_EQ(backend->meshCalls()[1].material, puff.get());
  EXPECT_EQ(renderer->stats().triangles, 1 + 3 * 2 + 12);
  EXPECT_EQ(renderer->stats().drawCalls, 1 + 3);
}

TEST_F(NullRendering, SortsOpaqueByMaterialAndTransparentBackToFront) {
  auto a = std::make_shared<Material>(), b = std::make_shared<Material>();
  auto glass = std::make_shared<Material>(ShaderKind::Lit, BlendMode::Alpha);
  Box({0, 0, 10}, a);
  Box({0, 0, 20}, b);
  Box({0, 0, 30}, a);
  Box({0, 0, 15}, glass);
  Box({0, 0, 40}, glass);
  // A queue filled by hand, without the renderer. Reset must come first because the view supplies
  // the distances, and the order is settled only by Sort.
  RenderQueue q;
  const CameraView view = CameraView::From(*camera);
  q.Reset(view);
  std::vector<MeshRenderer*> all;
  engine.FindObjectsOfType(all);
  for (auto* r : all) r->Collect(q);
  q.Sort();
  ASSERT_EQ(q.opaque().size(), 3u);
  // By distance alone the order would be a, b, a. Grouping puts the boxes at 10 and 30 side by
  // side, ahead of b at 20.
  EXPECT_EQ(q.opaque()[0].material, q.opaque()[1].material);  // the two of `a` together
  ASSERT_EQ(q.transparentOrder().size(), 2u);
  // transparentOrder holds indices into transparentMeshes, so both have to be used together. The
  // glass at 40 must come before the one at 15 for blending to look right.
  EXPECT_GT(q.transparentMeshes()[static_cast<size_t>(q.transparentOrder()[0])].distance,
            q.transparentMeshes()[static_cast<size_t>(q.transparentOrder()[1])].distance);
}

// Nearest first spares the software rasteriser the hidden pixels; each material's draws stay together.
TEST_F(NullRendering, OpaqueMaterialsGoNearestFirstAndFrontToBackWithin) {
  auto a = std::make_shared<Material>(), b = std::make_shared<Material>();
  const struct {
    float z;
    const std::shared_ptr<Material>& material;
    // The groups are ordered by their nearest box, a at 10 before b at 20, and each group runs
    // front to back: 10, 30, 20, 50. Plain nearest first would give 10, 20, 30, 50 and switch
    // material three times instead of once.
    int drawn;  // place in the frame's draws
  } boxes[] = {{50, b, 3}, {30, a, 1}, {10, a, 0}, {20, b, 2}};
  std::vector<const Mesh*> meshes;
  for (const auto& c : boxes) {
    MeshRenderer* r = Box({0, 0, c.z}, c.material);
    // Each box gets its own copy of the mesh, so that the mesh pointer in a recorded draw tells
    // which box it was.
    r->mesh = std::make_shared<Mesh>(*box);
    meshes.push_back(r->mesh.get());
  }
  // Recording has to be on before the frame is drawn.
  backend->RecordDraws(true);
  Frame();
  ASSERT_EQ(backend->meshCalls().size(), 4u);
  for (size_t i = 0; i < meshes.size(); ++i)
    EXPECT_EQ(backend->meshCalls()[static_cast<size_t>(boxes[i].drawn)].mesh, meshes[i]) << "box at z " << boxes[i].z;
}

TEST_F(NullRendering, CamerasDrawByDepthAndOverlaysComeLast) {
  GameObject* second = engine.CreateObject("Overlay camera");
  auto* overlayCamera = second->AddComponent<Camera>();
  overlayCamera->depth = 5;
  overlayCamera->clearFlags = CameraClear::DepthOnly;
  camera->depth = -1;
  int calls = 0;
  // The renderer keeps this function, which refers to the local counter, so no frame may be drawn
  // after the test body ends.
  renderer->AddOverlay([&](DrawList2D& list, glm::ivec2 size) {
    ++calls;
    EXPECT_EQ(size, glm::ivec2(1280, 720));
    BitmapFont::Draw(list, {10, 10}, "FPS 60", 2.0f, 0xFFFFFFFFu);
  });
  Frame();
  EXPECT_EQ(backend->lastFrame().cameras, 2);
  EXPECT_EQ(backend->lastFrame().skies, 1);  // the depth-only camera keeps the first one's picture
  EXPECT_EQ(backend->lastFrame().overlays, 1);
  // Two cameras, yet one call: overlays run once a frame, not once a camera.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(renderer->mainCamera(), camera);  // lowest depth without a MainCamera tag
  // The tag beats depth: this camera has depth 5 against -1 and still becomes the main one.
  second->tag = "MainCamera";
  EXPECT_EQ(renderer->mainCamera(), overlayCamera);
  renderer->debugOverlay().Toggle();
  Frame();
  // The overlay added above and the debug overlay.
  EXPECT_EQ(backend->lastFrame().overlays, 2);
}

TEST_F(NullRendering, ScreenshotWithoutPixelsReportsInsteadOfWriting) {
  const auto path = std::filesystem::temp_directory_path() / "aileron_null_shot.png";
  // Clears a leftover from an earlier run, which would otherwise fail the last check.
  std::filesystem::remove(path);
  renderer->RequestScreenshot(path.string());
  Frame();
  // The request is used up by the frame even though it failed, so it is not tried again on later
  // frames.
  EXPECT_FALSE(renderer->screenshotPending());
  EXPECT_FALSE(renderer->screenshotError().empty());
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(NullRendering, ParticleBurstsLiveTheirLifetimeAndStayInTheirPool) {
  GameObject* o = engine.CreateObject("Blast");
  o->transform().SetPosition({0, 0, 100});
  auto* e = o->AddComponent<ParticleEmitter>();
  ASSERT_TRUE(e->ApplyPreset("explosion"));
  // Set after the preset, which would otherwise overwrite it. Equal ends of the range take the
  // chance out of the lifetime, so each particle dies at 1 s.
  e->startLifetime = {1.0f, 1.0f};
  e->Play();
  EXPECT_EQ(e->particleCount(), e->burstCount);
  Frame(0.5f);
  EXPECT_EQ(e->particleCount(), e->burstCount);
  EXPECT_EQ(backend->lastFrame().dynamicBatches, 1);  // every particle in one draw
  // The sky's triangle plus a quad of two triangles per particle.
  EXPECT_EQ(renderer->stats().triangles, 1 + 2 * e->burstCount);
  std::vector<Particle> copy(static_cast<size_t>(e->maxParticles));
  ASSERT_EQ(e->GetParticles(copy), e->burstCount);
  for (int i = 0; i < e->burstCount; ++i) EXPECT_NEAR(copy[static_cast<size_t>(i)].age, 0.5f, 1e-6f);
  // Brings the age to 0.5 + 0.6 = 1.1 s, past the lifetime.
  Frame(0.6f);
  EXPECT_EQ(e->particleCount(), 0);
  EXPECT_FALSE(e->isAlive());  // one cycle, not looping
  // Emitting beyond the pool stops at its size.
  e->Emit(e->maxParticles * 3);
  EXPECT_EQ(e->particleCount(), e->maxParticles);
}

TEST_F(NullRendering, EveryPresetEmitsAndUnknownNamesChangeNothing) {
  GameObject* o = engine.CreateObject("Effect");
  o->transform().SetPosition({0, 0, 100});
  auto* e = o->AddComponent<ParticleEmitter>();
  for (std::string_view name : ParticlePresets::Names()) {
    SCOPED_TRACE(std::string(name));
    // Removes the previous preset's particles, which would otherwise count towards this one.
    e->Clear();
    ASSERT_TRUE(e->ApplyPreset(std::string(name)));
    e->Play();
    int most = e->particleCount();
    for (int i = 0; i < 10; ++i) {  // 0.2 s: bursts at once, steady emitters within it
      Frame(0.02f);
      // The peak is kept rather than the last count, because a short burst may already be gone
      // after ten frames.
      most = std::max(most, e->particleCount());
    }
    EXPECT_GT(most, 0);
    EXPECT_NE(e->material, nullptr);
  }
  const float before = e->startSpeed.x;
  EXPECT_FALSE(e->ApplyPreset("fireworks"));
  EXPECT_EQ(e->startSpeed.x, before);
}

// Content files list fields in any order (JSON objects are unordered); the preset goes first and
// the fields listed with it adjust it. An unknown preset refuses the whole copy.
TEST_F(NullRendering, FieldsListedWithAPresetOverrideIt) {
  // The preset is listed last on purpose: applying the fields in the listed order would let it
  // overwrite the size and burst count given before it.
  ObjectTemplate tree;
  tree.nodes.push_back(TemplateNode{.name = "Puff"});
  tree.nodes[0].components.push_back(
      {ComponentRegistry::Find("ParticleEmitter"), {{"startSize", {0.6, 1.2}}, {"burstCount", 6}, {"preset", "flakPuff"}}});
  GameObject* o = engine.Instantiate(tree, {0, 0, 100}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(o, nullptr);
  auto* e = o->GetComponent<ParticleEmitter>();
  EXPECT_EQ(e->preset, "flakPuff");
  EXPECT_EQ(e->startSize, glm::vec2(0.6f, 1.2f));
  EXPECT_EQ(e->burstCount, 6);
  // Six particles, so the burst went off only after the listed fields were in place.
  EXPECT_EQ(e->particleCount(), 6) << "the burst of the adjusted preset";
  EXPECT_FLOAT_EQ(e->drag, 1.5f) << "what is not listed comes from the preset";

  // Nothing but the preset's name changes, so the refusal can have no other cause, and the error
  // must name the component and field.
  tree.nodes[0].components[0].fields["preset"] = "fireworks";
  std::string error;
  EXPECT_EQ(engine.Instantiate(tree, {0, 0, 0}, glm::quat(1, 0, 0, 0), nullptr, &error), nullptr);
  EXPECT_NE(error.find("ParticleEmitter.preset"), std::string::npos) << error;
}

TEST_F(NullRendering, TrailsDropPointsOlderThanTheirTime) {
  GameObject* o = engine.CreateObject("Tip");
  o->transform().SetPosition({0, 0, 100});
  auto* trail = o->AddComponent<TrailRenderer>();
  trail->time = 1.0f;
  trail->minVertexDistance = 1.0f;
  // Each move of 5 m exceeds the minimum distance of 1 m, so each frame adds a point. The oldest
  // is 0.9 s old at the end, still within the trail's 1 s.
  for (int i = 0; i < 10; ++i) {  // 5 m per 0.1 s
    o->transform().SetPosition({0, 0, 100 + 5.0f * i});
    Frame(0.1f);
  }
  EXPECT_EQ(trail->pointCount(), 10);
  trail->emitting = false;
  // 0.55 rather than 0.5 keeps the ages clear of the limit: a point exactly 1.0 s old would hang
  // on rounding.
  Frame(0.55f);
  EXPECT_EQ(trail->pointCount(), 5);  // ages 0.55 .. 0.95 s remain, the older ones are gone
  // What is left of the trail is still drawn after emitting has stopped.
  EXPECT_EQ(backend->lastFrame().dynamicBatches, 1);
}

// A window's swap waits for a software rasteriser to finish the frame: each frame goes on screen as
// the next one begins to draw, after that one's update, and at once when a scene's load follows.
// Any other back end's frame goes as soon as it is drawn.
TEST(FramePresenting, ToASoftwareRasteriserAFrameGoesOnScreenAsTheNextBeginsToDrawOrBeforeALoad) {
  struct Update : EngineSystem {
    uint64_t seen = 0, loadAt = ~0ull;
    void OnFrame(Engine& e) override {
      seen = e.time().frameCount;
      if (seen == loadAt) e.LoadScene(0);
    }
  };
  Engine engine;
  auto* update = engine.AddSystem(std::make_unique<Update>());
  auto backend = std::make_unique<NullBackend>();
  NullBackend* null = backend.get();
  auto* renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
  engine.AddScene({"field", [](Engine& e) { e.CreateObject("Camera")->AddComponent<Camera>(); }});
  ASSERT_TRUE(engine.LoadScene(0));
  std::vector<uint64_t> presented;  // the frame under way each time
  renderer->SetPresenter([&] {
    EXPECT_EQ(update->seen, engine.time().frameCount);  // this frame's update has run
    EXPECT_EQ(null->lastFrame().cameras, 1);              // the frame shown was drawn whole
    presented.push_back(engine.time().frameCount);
  });
  null->ShadeWhileSending(true);
  for (int k = 0; k < 3; ++k) engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(presented, (std::vector<uint64_t>{1, 2}));
  update->loadAt = 3;
  engine.RunFrame(1.0f / 60.0f);  // shows frame 2, then its own before the load
  EXPECT_EQ(presented, (std::vector<uint64_t>{1, 2, 3, 3}));
  for (int k = 0; k < 2; ++k) engine.RunFrame(1.0f / 60.0f);
  EXPECT_EQ(presented, (std::vector<uint64_t>{1, 2, 3, 3, 5}));
  null->ShadeWhileSending(false);
  for (int k = 0; k < 2; ++k) engine.RunFrame(1.0f / 60.0f);  // frame 5's goes first
  EXPECT_EQ(presented, (std::vector<uint64_t>{1, 2, 3, 3, 5, 6, 6, 7}));
}

}  // namespace
}  // namespace ail
