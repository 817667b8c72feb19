/*
 * Gives the travelling waves' height and normal and draws the water they belong to. OnCreate
 * builds a flat grid unless a surface exists, and OnFrame moves it under the target and passes
 * _wave to the shaders as a global.
 */
#include "devtools/waverig/WaveTest.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(WaveTest, Behaviour) {
  f.Add("target", &WaveTest::target);
  f.Add("_wave", &WaveTest::_wave);
  f.Add("size", &WaveTest::size, FieldRange{10, 1e5});
  f.Add("cells", &WaveTest::cells, FieldRange{1, 512});
  f.Add("color", &WaveTest::color);
}

float WaveSurface::Height(float a, float b) const { return w.z * std::sin(a) + w.w * std::sin(b); }

glm::vec3 WaveSurface::Normal(float a, float b) {
  // The slopes 0.08 and 0.05 are fixed and do not follow w, so the normal leans at most about 5.4
  // degrees from upright.
  return glm::normalize(glm::vec3(-0.08f * std::cos(a), 1.0f, -0.05f * std::cos(b)));
}

void WaveTest::OnCreate() {
  if (gameObject().GetComponent<MeshRenderer>()) return;  // the scene brought its own surface
  TerrainShape flat;
  // A row of n cells needs n + 1 points.
  flat.columns = flat.rows = cells + 1;
  flat.cellSize = size / static_cast<float>(cells);
  flat.heights.assign(static_cast<size_t>(flat.columns) * static_cast<size_t>(flat.rows), 0.0f);
  TerrainPalette water;
  water.sand = water.grass = water.forest = water.rock = water.snow = color;
  auto* renderer = gameObject().AddComponent<MeshRenderer>();
  renderer->mesh = MeshBuilder().AddTerrain(flat, water).BuildShared();
  renderer->material = std::make_shared<Material>(ShaderKind::Water);
}

void WaveTest::OnFrame() {
  if (GameObject* t = target.get()) {
    const glm::vec3 at = t->transform().position();
    glm::vec3 mine = transform().position();
    // Only x and z follow the target; the surface keeps its own height.
    transform().SetPosition({at.x, mine.y, at.z});
  }
  if (RenderSystem* renderer = engine().system<RenderSystem>()) renderer->environment().SetGlobalVector("_wave", _wave);
}

}  // namespace ail
