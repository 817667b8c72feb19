/*
 * Stores shader properties by name in three small lists, one each for colours, floats and
 * textures, searched from front to back. The names of the main colour and main texture are routed
 * to plain members instead, so setting them by name or directly has the same effect. Setters add a
 * property on first use, while getters never add one and return a default.
 */
#include "platform/render/Material.h"

namespace ail {

namespace {
bool IsMainColor(std::string_view name) { return name == "_Color"; }
bool IsMainTexture(std::string_view name) { return name == "_MainTex"; }
}  // namespace

// Returns a pointer into the list, valid only until the list next grows. Defined here because only
// this file's methods use it.
template <class T>
T* Material::Find(std::vector<Property<T>>& list, std::string_view name) {
  for (auto& p : list)
    if (p.name == name) return &p.value;
  return nullptr;
}

template <class T>
const T* Material::Find(const std::vector<Property<T>>& list, std::string_view name) {
  for (const auto& p : list)
    if (p.name == name) return &p.value;
  return nullptr;
}

// The main colour must be caught first; otherwise a second copy would land in the list and color
// would stay unchanged.
void Material::SetColor(std::string_view name, const glm::vec4& value) {
  if (IsMainColor(name)) color = value;
  else if (auto* c = Find(colors_, name)) *c = value;
  else colors_.push_back({std::string(name), value});
}

glm::vec4 Material::GetColor(std::string_view name) const {
  if (IsMainColor(name)) return color;
  const auto* c = Find(colors_, name);
  return c ? *c : glm::vec4(1.0f);
}

void Material::SetFloat(std::string_view name, float value) {
  if (auto* f = Find(floats_, name)) *f = value;
  else floats_.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name, float fallback) const {
  const auto* f = Find(floats_, name);
  return f ? *f : fallback;
}

// Adds an empty slot for an unknown name, so offset or scale can be set before the image. Use the
// reference at once: adding another texture may move the slots.
TextureSlot& Material::Slot(std::string_view name) {
  if (IsMainTexture(name)) return mainTexture;
  if (auto* t = Find(textures_, name)) return *t;
  textures_.push_back({std::string(name), TextureSlot{}});
  return textures_.back().value;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Image> image) { Slot(name).image = std::move(image); }

const TextureSlot* Material::GetTexture(std::string_view name) const {
  // The main slot always exists, so its image decides whether it counts as set. A named slot is
  // returned once it exists, even if its image is still null.
  if (IsMainTexture(name)) return mainTexture.image ? &mainTexture : nullptr;
  return Find(textures_, name);
}

void Material::SetTextureOffset(std::string_view name, const glm::vec2& offset) { Slot(name).offset = offset; }

glm::vec2 Material::GetTextureOffset(std::string_view name) const {
  if (IsMainTexture(name)) return mainTexture.offset;
  const auto* t = Find(textures_, name);
  return t ? t->offset : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view name, const glm::vec2& scale) { Slot(name).scale = scale; }

bool Material::HasProperty(std::string_view name) const {
  // The two main names count as present even when nothing was set.
  return IsMainColor(name) || IsMainTexture(name) || Find(colors_, name) || Find(floats_, name) ||
         Find(textures_, name);
}

}  // namespace ail
