/*
 * Paints a reflection cube map from the sky's colours, turns off rival lights, follows a camera
 * and writes the atmosphere into the renderer's environment. The cube map is made in OnCreate, and
 * Apply only passes on what is there, so Apply belongs after it.
 */
#include "scenery/Sky.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/CubeMap.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSystem.h"

namespace ail {

namespace {
constexpr int kCubeSize = 32;  // texels per face: the gradients are smooth

// Prefers the renderer's own main camera; with no render system, or none chosen there, it takes a
// Camera found in the scene.
Camera* MainCamera(Engine& engine) {
  auto* renderer = engine.system<RenderSystem>();
  Camera* camera = renderer ? renderer->mainCamera() : nullptr;
  return camera ? camera : engine.FindObjectOfType<Camera>();
}
}  // namespace

AIL_REGISTER_COMPONENT(Sky, Behaviour) {
  f.Add("target", &Sky::target);
  f.Add("fogColor", &Sky::fogColor);
  f.Add("fogMode", &Sky::fogMode);
  f.Add("fogDensity", &Sky::fogDensity, FieldRange{0, 1});
  f.Add("fogStart", &Sky::fogStart);
  f.Add("fogEnd", &Sky::fogEnd);
  f.Add("ambientLight", &Sky::ambientLight);
  f.Add("globalColor", &Sky::globalColor);
  f.Add("zenithColor", &Sky::zenithColor);
  f.Add("groundColor", &Sky::groundColor);
}

void Sky::OnCreate() {
  const glm::vec4 horizon = fogColor, zenith = zenithColor, ground = groundColor;
  // A map set beforehand is kept. The colours are read once here, so changing them later alters
  // the gradient at the next Apply but not the reflections. At d.y = 0.1 the power gives 0.50,
  // already half way to the zenith.
  if (!cubeMap)
    cubeMap = std::make_shared<CubeMap>(CubeMap::FromFunction(kCubeSize, [=](const glm::vec3& d) {
      // Reflections reach the zenith's blue sooner than the sky does, so the sea reads as sea.
      return d.y >= 0.0f ? glm::mix(horizon * 0.85f, zenith, std::pow(d.y, 0.3f))
                         : glm::mix(horizon, ground, std::pow(-d.y, 0.35f));
    }));
  std::vector<Light*> own;
  gameObject().GetComponentsInChildren(own);
  if (own.empty()) return;
  // Only lights that exist at this moment are switched off; one created later stays on.
  std::vector<Light*> all;
  engine().FindObjectsOfType(all);
  for (Light* light : all)
    if (std::find(own.begin(), own.end(), light) == own.end()) light->enabled = false;
}

void Sky::OnSceneStart() {
  if (!target)
    if (Camera* camera = MainCamera(engine())) target = &camera->gameObject();
}

void Sky::OnFrame() {
  GameObject* camera = target.get();
  if (!camera) return;
  const glm::vec3 at = camera->transform().position();
  transform().SetPosition({at.x, transform().position().y, at.z});
}

void Sky::Apply(RenderSystem& renderer, Camera* camera) const {
  // This is the renderer's own environment, so the last sky applied wins.
  SceneEnvironment& env = renderer.environment();
  env.fog.mode = fogMode;
  env.fog.color = fogColor;
  env.fog.density = fogDensity;
  env.fog.start = fogStart;
  env.fog.end = fogEnd;
  env.ambientLight = ambientLight;
  env.sky.mode = SkyMode::Gradient;
  env.sky.zenith = zenithColor;
  // Sharing the fog colour lets fully fogged land melt into the sky without a visible line.
  env.sky.horizon = fogColor;
  env.sky.ground = groundColor;
  env.SetGlobalColor("GlobalColor", globalColor);
  env.SetGlobalTexture("CubeMap", cubeMap);
  env.SetGlobalTexture("FogMap", fogMap);
  if (GameObject* t = target.get(); t && !camera) camera = t->GetComponent<Camera>();
  if (!camera) camera = renderer.mainCamera();
  if (camera) camera->backgroundColor = fogColor;
}

}  // namespace ail
