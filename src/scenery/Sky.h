#pragma once
// A theatre's atmosphere: fog, ambient light, the global colour, and the two cube maps the shaders
// read ("CubeMap" for reflections, painted from the sky's zenith, horizon and ground colours when it
// is created unless the sky has one; "FogMap" for haze that changes colour by direction, none by
// default: the fog colour alone costs every pixel one cube-map read less). The mission start-up makes one
// from its list and puts it in force with Apply; each frame the sky follows the camera over the
// ground (its children, the sun and far haze, go with it), keeping its own height.
//
// A sky with a Light among its children brings its own sun and switches off the scene's others.
#include <glm/vec4.hpp>
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"
#include "platform/render/SceneEnvironment.h"

namespace ail {

class Camera;
class RenderSystem;
struct CubeMap;

class Sky : public Behaviour {
  AIL_COMPONENT(Sky)

 public:
  Ref<GameObject> target;  // the camera followed; the scene's main camera when unset at scene start
  glm::vec4 fogColor{0.676f, 0.754f, 0.848f, 1.0f};
  FogMode fogMode = FogMode::Exponential;
  float fogDensity = 0.0001f;
  float fogStart = 0, fogEnd = 300;  // m, linear fog
  glm::vec4 ambientLight{0.435f, 0.478f, 0.498f, 1.0f};
  glm::vec4 globalColor{1.0f};
  glm::vec4 zenithColor{0.26f, 0.47f, 0.80f, 1.0f};  // straight up; the horizon is the fog colour
  glm::vec4 groundColor{0.30f, 0.34f, 0.36f, 1.0f};  // below the horizon, in reflections
  std::shared_ptr<CubeMap> cubeMap;
  std::shared_ptr<CubeMap> fogMap;  // none: the haze is the fog colour every way

  void OnCreate() override;
  void OnSceneStart() override;
  void OnFrame() override;

  // Fog, ambient light, the sky gradient, the global shader values and the background of `camera`
  // (the target's camera, or the renderer's main camera, when null).
  void Apply(RenderSystem& renderer, Camera* camera = nullptr) const;
};

}  // namespace ail
