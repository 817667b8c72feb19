/*
 * Converts between directions and cube-map texels, to paint six faces from a function and to read
 * a colour back. Both ways use the same table of face axes, so a direction made for a texel leads
 * back to that texel. Changing an entry affects painting and sampling together, and must still
 * match the layout the GPU expects.
 */
#include "platform/render/CubeMap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace ail {

namespace {
// Per face: the major axis, and the directions of the texture's s (x, to the right) and t (y, down)
// in the convention GPUs share for cube maps.
struct FaceAxes {
  glm::vec3 major, s, t;
};
constexpr FaceAxes kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},    {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
};
}  // namespace

glm::vec3 CubeMap::TexelDirection(int face, int x, int y, int size) {
  const float sc = 2.0f * (x + 0.5f) / size - 1.0f, tc = 2.0f * (y + 0.5f) / size - 1.0f;
  const FaceAxes& f = kFaces[face];
  // On face 0 with size 2, texel (0, 0) has sc = tc = -0.5, giving (1, 0.5, 0.5) before
  // normalising.
  return glm::normalize(f.major + f.s * sc + f.t * tc);
}

CubeMap CubeMap::FromFunction(int size, const std::function<glm::vec4(const glm::vec3&)>& colour) {
  CubeMap cube;
  for (int face = 0; face < 6; ++face) {
    Image& img = cube.faces[face];
    img = Image(size, size);
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Clamping first keeps the rounded value within a byte; 0.5 is stored as 128.
        const glm::vec4 c = glm::clamp(colour(TexelDirection(face, x, y, size)), 0.0f, 1.0f);
        uint8_t* p = img.pixel(x, y);
        for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
      }
    }
  }
  return cube;
}

glm::vec4 CubeMap::Sample(const glm::vec3& d) const {
  const glm::vec3 a = glm::abs(d);
  int face = 0;
  // The largest component picks the face and its sign picks the side; ties go to x, then y.
  if (a.x >= a.y && a.x >= a.z) face = d.x >= 0 ? 0 : 1;
  else if (a.y >= a.z) face = d.y >= 0 ? 2 : 3;
  else face = d.z >= 0 ? 4 : 5;
  const Image& img = faces[face];
  // A face that was never painted reads as transparent black.
  if (img.width <= 0) return glm::vec4(0.0f);
  const FaceAxes& f = kFaces[face];
  // The major axis carries the sign, so m is the size of the largest component; dividing by it
  // means d need not have unit length.
  const float m = glm::dot(d, f.major);
  const float sc = glm::dot(d, f.s) / m, tc = glm::dot(d, f.t) / m;
  // sc = 1 lands on img.width, one past the last texel, hence the clamp.
  const int x = std::clamp(static_cast<int>((sc * 0.5f + 0.5f) * img.width), 0, img.width - 1);
  const int y = std::clamp(static_cast<int>((tc * 0.5f + 0.5f) * img.height), 0, img.height - 1);
  const uint8_t* p = img.pixel(x, y);
  return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

}  // namespace ail
