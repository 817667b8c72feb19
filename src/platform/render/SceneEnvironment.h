#pragma once
// The scene-wide look: fog, ambient light, the sky behind everything, and global shader values by
// name ("GlobalColor", "CubeMap", "FogMap", "_wave", ...). A theatre's sky object applies its
// settings here at scene start; the renderer reads them every frame.
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/CubeMap.h"
#include "platform/render/Image.h"

namespace ail {

enum class FogMode {
  Off,                 // 0
  Linear,              // 1: from start to end distance
  Exponential,         // 2: exp(-density × distance)
  ExponentialSquared,  // 3: exp(-(density × distance)²)
};

struct Fog {
  FogMode mode = FogMode::Exponential;
  glm::vec4 color{0.676f, 0.754f, 0.848f, 1.0f};
  float density = 0.0001f;  // per metre
  float start = 0.0f;       // m, linear fog
  float end = 300.0f;       // m, linear fog
  // The share of a surface's own colour left at `distance` metres: 1 near, falling to 0.
  float Visibility(float distance) const;
};

enum class SkyMode {
  Color,     // 0: the camera's background colour
  Gradient,  // 1: zenith, horizon and ground colours
  CubeMap,   // 2: the global "CubeMap"
};

struct SkySettings {
  SkyMode mode = SkyMode::Gradient;
  glm::vec4 zenith{0.26f, 0.47f, 0.80f, 1.0f};
  glm::vec4 horizon{0.676f, 0.754f, 0.848f, 1.0f};
  glm::vec4 ground{0.36f, 0.40f, 0.42f, 1.0f};
};

class SceneEnvironment {
 public:
  Fog fog;
  glm::vec4 ambientLight{0.435f, 0.478f, 0.498f, 1.0f};
  SkySettings sky;

  void SetGlobalColor(std::string_view name, const glm::vec4& value) { SetGlobalVector(name, value); }
  void SetGlobalVector(std::string_view name, const glm::vec4& value);
  void SetGlobalFloat(std::string_view name, float value) { SetGlobalVector(name, glm::vec4(value, 0, 0, 0)); }
  void SetGlobalTexture(std::string_view name, std::shared_ptr<CubeMap> cube) { Slot(name).cube = std::move(cube); }
  void SetGlobalTexture(std::string_view name, std::shared_ptr<Image> image) { Slot(name).image = std::move(image); }
  // Values not set read as `fallback`, null.
  glm::vec4 GetGlobalVector(std::string_view name, const glm::vec4& fallback = glm::vec4(0.0f)) const;
  glm::vec4 GetGlobalColor(std::string_view name) const { return GetGlobalVector(name, glm::vec4(1.0f)); }
  float GetGlobalFloat(std::string_view name, float fallback = 0.0f) const {
    return GetGlobalVector(name, glm::vec4(fallback)).x;
  }
  const CubeMap* GetGlobalCubeMap(std::string_view name) const;
  const Image* GetGlobalImage(std::string_view name) const;
  bool HasGlobal(std::string_view name) const { return Find(name) != nullptr; }
  // Back to the defaults (a scene load).
  void Reset() { *this = SceneEnvironment(); }

 private:
  struct Global {
    std::string name;
    glm::vec4 vector{0.0f};
    bool hasVector = false;
    std::shared_ptr<CubeMap> cube;
    std::shared_ptr<Image> image;
  };
  Global& Slot(std::string_view name);
  const Global* Find(std::string_view name) const;
  std::vector<Global> globals_;
};

}  // namespace ail
