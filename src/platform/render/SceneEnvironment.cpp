/*
 * Works out how much shows through fog at a distance, and keeps named global values for rendering.
 * Globals sit in a list searched by name; setting a vector adds a missing name, while the getters
 * never do.
 */
#include "platform/render/SceneEnvironment.h"

#include <algorithm>
#include <cmath>

namespace ail {

float Fog::Visibility(float distance) const {
  switch (mode) {
    case FogMode::Off: return 1.0f;
    case FogMode::Linear:
      // With start 100 and end 300, a distance of 150 gives 150 / 200 = 0.75. If end is not beyond
      // start, the fog becomes a hard edge at end, which also avoids dividing by zero.
      return end > start ? std::clamp((end - distance) / (end - start), 0.0f, 1.0f) : (distance < end ? 1.0f : 0.0f);
    case FogMode::Exponential: return std::clamp(std::exp(-density * distance), 0.0f, 1.0f);
    case FogMode::ExponentialSquared: {
      const float d = density * distance;
      return std::clamp(std::exp(-d * d), 0.0f, 1.0f);
    }
  }
  return 1.0f;
}

SceneEnvironment::Global& SceneEnvironment::Slot(std::string_view name) {
  for (auto& g : globals_)
    if (g.name == name) return g;
  globals_.push_back({std::string(name)});
  return globals_.back();
}

void SceneEnvironment::SetGlobalVector(std::string_view name, const glm::vec4& value) {
  Global& g = Slot(name);
  g.vector = value;
  g.hasVector = true;
}

const SceneEnvironment::Global* SceneEnvironment::Find(std::string_view name) const {
  for (const auto& g : globals_)
    if (g.name == name) return &g;
  return nullptr;
}

glm::vec4 SceneEnvironment::GetGlobalVector(std::string_view name, const glm::vec4& fallback) const {
  const Global* g = Find(name);
  // A name can exist without a vector, so hasVector decides whether the fallback applies.
  return g && g->hasVector ? g->vector : fallback;
}

const CubeMap* SceneEnvironment::GetGlobalCubeMap(std::string_view name) const {
  const Global* g = Find(name);
  return g ? g->cube.get() : nullptr;
}

const Image* SceneEnvironment::GetGlobalImage(std::string_view name) const {
  const Global* g = Find(name);
  return g ? g->image.get() : nullptr;
}

}  // namespace ail
