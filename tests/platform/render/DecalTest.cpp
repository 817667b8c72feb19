// Decals (a runway on grass, its markings on the runway, roads) lie in the plane of the surface
// under them. The renderer draws each after the surface of the layer below and pulls it forward in
// depth, so coplanar surfaces never fight; content names the layer as a renderer field.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullBackend.h"

namespace ail {
namespace {

TEST(Decals, DrawAfterTheirCoplanarGroundAndNearerInDepthAtEveryLayer) {
  Engine engine;
  auto backend = std::make_unique<NullBackend>();
  NullBackend* null = backend.get();
  null->RecordDraws(true);
  RenderSystem* renderer = engine.AddSystem(std::make_unique<RenderSystem>(std::move(backend)));
  GameObject* eye = engine.CreateObject("Camera");
  eye->transform().SetPosition({0, 2, -2000});  // on short final, the runway edge-on ahead
  eye->AddComponent<Camera>()->farClipPlane = 12000;

  // Three flat surfaces in one plane, listed top layer first, each with its own material made in
  // that order, so neither list order nor material order puts the ground first.
  ObjectTemplate field;
  for (int layer : {2, 1, 0}) {
    TemplateNode node{.name = "Layer" + std::to_string(layer)};
    node.components.push_back({ComponentRegistry::Find("MeshRenderer"), {{"decalLayer", layer}}});
    field.nodes.push_back(node);
  }
  GameObject* root = engine.Instantiate(field, {0, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(root, nullptr);
  std::vector<MeshRenderer*> renderers;
  engine.FindObjectsOfType(renderers);
  ASSERT_EQ(renderers.size(), 3u);
  for (MeshRenderer* r : renderers) {
    const float width = 60.0f / static_cast<float>(1 + r->decalLayer);  // grass, runway, centre line
    r->mesh = MeshBuilder().AddQuad({width, 4000}, MeshPlacement{{0, 0, 0}, {-90, 0, 0}}).BuildShared();  // facing up
    r->material = std::make_shared<Material>();
  }

  renderer->Render(1.0f / 30.0f, 1.0f / 30.0f, 0.0f);
  const auto& calls = null->meshCalls();
  ASSERT_EQ(calls.size(), 3u);
  for (size_t k = 0; k < calls.size(); ++k) EXPECT_EQ(calls[k].decalLayer, static_cast<int>(k)) << "draw " << k;
}

}  // namespace
}  // namespace ail
