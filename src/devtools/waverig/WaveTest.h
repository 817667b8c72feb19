#pragma once
// The wave rig's sea: publishes the four wave numbers as the global shader vector "_wave" (the
// water shader lifts the sea's grid by them) and keeps the grid under the boat. The boat reads the
// same numbers (WaveSurface), so it rides the surface the player sees.
//
// The surface at (x, z) and physics time t: a = w0 x + 0.57 t, b = w1 z + 0.81 t,
// height w2 sin a + w3 sin b, normal unit(-0.08 cos a, 1, -0.05 cos b).
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

struct WaveSurface {
  glm::vec4 w{0.0f};

  float PhaseX(float x, double t) const { return w.x * x + 0.57f * static_cast<float>(t); }
  float PhaseZ(float z, double t) const { return w.y * z + 0.81f * static_cast<float>(t); }
  float Height(float a, float b) const;
  static glm::vec3 Normal(float a, float b);
};

class WaveTest : public Behaviour {
  AIL_COMPONENT(WaveTest)

 public:
  Ref<GameObject> target;
  glm::vec4 _wave{0.05f, 0.03f, 1.2f, 0.8f};
  // The grid the shader lifts: its side and cells (scene data; fine enough to show the waves).
  float size = 600;
  int cells = 150;
  glm::vec4 color{0.08f, 0.26f, 0.34f, 1.0f};

  WaveSurface surface() const { return {_wave}; }

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ail
