#pragma once
// Six square images around a point, sampled by direction: skies, reflections and fog colour by
// direction. Faces are in the order +x, -x, +y, -y, +z, -z of the world (x right, y up, z forward).
#include <array>
#include <functional>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/Image.h"

namespace ail {

struct CubeMap {
  std::array<Image, 6> faces;
  RenderUid uid;
  uint32_t version = 1;  // bump after changing any face

  // The unit direction through texel centre (x, y) of `face`, as the GPU samples it.
  static glm::vec3 TexelDirection(int face, int x, int y, int size);
  // Paints every texel with colour(direction); colours are 0..1.
  static CubeMap FromFunction(int size, const std::function<glm::vec4(const glm::vec3&)>& colour);
  // The colour seen along a direction (nearest texel), 0..1.
  glm::vec4 Sample(const glm::vec3& direction) const;
};

}  // namespace ail
