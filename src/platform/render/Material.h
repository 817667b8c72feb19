#pragma once
// How a surface is drawn: the shading model, a colour, a main texture with offset and scale,
// named float, colour and texture properties ("_TintColor", "_BumpMap", ...) and the blend mode.
// Shared by every renderer that uses it, so changing a property changes them all.
//
// Names "_Color" and "_MainTex" are the main colour and texture. Property lookups compare a few
// strings and never allocate once a property exists.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Image.h"

namespace ail {

enum class BlendMode {
  Opaque,    // 0: depth-written, drawn first, sorted by material
  Alpha,     // 1: blended over, drawn back to front
  Additive,  // 2: glows, flashes, tracers
};

enum class ShaderKind {
  Lit,       // 0: vertex colour × colour × texture, sun and ambient light, fog
  Unlit,     // 1: vertex colour × colour × texture, fog
  Water,     // 2: lit, waves from the global "_wave", ripples from "_BumpMap", sky reflection
  Particle,  // 3: unlit, tinted by "_TintColor" (× 2, as particle shaders do), soft edges
};

struct TextureSlot {
  std::shared_ptr<Image> image;
  glm::vec2 offset{0.0f};
  glm::vec2 scale{1.0f};
};

class Material {
 public:
  Material() = default;
  explicit Material(ShaderKind kind, BlendMode blend = BlendMode::Opaque) : shader(kind), blend(blend) {}
  // A copy is a material of its own (its own uid), with the same settings.

  ShaderKind shader = ShaderKind::Lit;
  BlendMode blend = BlendMode::Opaque;
  glm::vec4 color{1.0f};
  TextureSlot mainTexture;
  bool doubleSided = false;
  int renderQueue = 0;  // within a pass, lower first; ties sorted by material

  void SetColor(std::string_view name, const glm::vec4& value);
  glm::vec4 GetColor(std::string_view name) const;  // white when unset
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0.0f) const;
  void SetTexture(std::string_view name, std::shared_ptr<Image> image);
  const TextureSlot* GetTexture(std::string_view name) const;  // null when unset
  void SetTextureOffset(std::string_view name, const glm::vec2& offset);
  glm::vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureScale(std::string_view name, const glm::vec2& scale);
  bool HasProperty(std::string_view name) const;

  uint64_t uid() const { return uid_; }

 private:
  template <class T>
  struct Property {
    std::string name;
    T value;
  };
  template <class T>
  static T* Find(std::vector<Property<T>>& list, std::string_view name);
  template <class T>
  static const T* Find(const std::vector<Property<T>>& list, std::string_view name);
  TextureSlot& Slot(std::string_view name);

  std::vector<Property<glm::vec4>> colors_;
  std::vector<Property<float>> floats_;
  std::vector<Property<TextureSlot>> textures_;
  RenderUid uid_;
};

}  // namespace ail
