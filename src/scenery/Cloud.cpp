/*
 * Builds a field of flat cloud cards from a seed and turns them with the camera. OnCreate makes
 * the cards and fills the list, OnSceneStart picks the main camera if none is set, and OnFrame
 * needs both. All cards share one rotation taken from the camera's direction, so a camera that
 * moves without turning turns no card.
 */
#include "scenery/Cloud.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/math/Random.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectMaterials.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(Cloud, Behaviour) {
  f.Add("GameCam", &Cloud::GameCam);
  f.Add("count", &Cloud::count, FieldRange{0, 1000});
  f.Add("seed", &Cloud::seed);
  f.Add("area", &Cloud::area, FieldRange{0, 1e6});
  f.Add("minHeight", &Cloud::minHeight);
  f.Add("maxHeight", &Cloud::maxHeight);
  f.Add("size", &Cloud::size, FieldRange{1, 1e5});
  f.Add("color", &Cloud::color);
}

void Cloud::OnCreate() {
  // Draws run in a fixed order, so the same seed and settings give the same field; an added draw
  // changes all that follow it.
  Random random(seed);
  auto material = EffectMaterials::AlphaPuff();
  for (int k = 0; k < count; ++k) {
    MeshBuilder b;
    const float w = size * random.Range(0.6f, 1.4f);
    const int puffs = random.Range(4, 8);
    for (int p = 0; p < puffs; ++p) {
      // Big puffs rise less: at r = 0.5w the lift is at most 0.125w, at r = 0.3w up to 0.175w. The
      // p * 0.5f gives each quad its own depth, so no two share a plane.
      const float r = w * random.Range(0.3f, 0.5f);
      // Flat-bottomed heaps: puffs spread sideways, the big ones lower, lit tops.
      const glm::vec3 at{random.Range(-0.5f, 0.5f) * w, random.Range(0.0f, 0.25f) * w * (1.0f - r / w), p * 0.5f};
      const float light = random.Range(0.88f, 1.0f);
      b.AddQuad({r * 2.0f, r * 1.3f}, {at}, glm::vec4(glm::vec3(color) * light, color.a));
    }
    GameObject* card = engine().CreateObject("CloudCard", &transform());
    card->transform().SetPosition({random.Range(-area, area), random.Range(minHeight, maxHeight), random.Range(-area, area)});
    auto* renderer = card->AddComponent<MeshRenderer>();
    renderer->mesh = b.BuildShared();
    renderer->material = material;
  }
  // Runs after the loop and takes every child, so cards already placed under this object turn too.
  cloud.clear();
  for (Transform* child : transform().children()) cloud.push_back(&child->gameObject());
}

void Cloud::OnSceneStart() {
  if (GameCam) return;
  auto* renderer = engine().system<RenderSystem>();
  if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) GameCam = &camera->gameObject();
}

void Cloud::OnFrame() {
  GameObject* camera = GameCam.get();
  if (!camera) return;
  toQ = LookRotation(-camera->transform().forward(), {0, 1, 0});
  for (i = 0; i < static_cast<int>(cloud.size()); ++i)
    if (GameObject* card = cloud[static_cast<size_t>(i)].get()) card->transform().SetRotation(toQ);
}

}  // namespace ail
