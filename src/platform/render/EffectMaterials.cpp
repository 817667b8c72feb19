#include "platform/render/EffectMaterials.h"

#include "platform/render/BuiltinImages.h"

namespace ail {

namespace {
std::shared_ptr<Material> Make(BlendMode blend, std::shared_ptr<Image> image, int queue = 0) {
  auto m = std::make_shared<Material>(ShaderKind::Particle, blend);
  m->mainTexture.image = std::move(image);
  m->renderQueue = queue;
  // Particle tint is doubled in the shader, so mid-grey leaves vertex colours as they are.
  m->SetColor("_TintColor", glm::vec4(0.5f));
  return m;
}
}  // namespace

std::shared_ptr<Material> EffectMaterials::AlphaDot() {
  static const auto m = Make(BlendMode::Alpha, BuiltinImages::SoftDot());
  return m;
}
std::shared_ptr<Material> EffectMaterials::AdditiveDot() {
  static const auto m = Make(BlendMode::Additive, BuiltinImages::SoftDot());
  return m;
}
std::shared_ptr<Material> EffectMaterials::AlphaPuff() {
  static const auto m = Make(BlendMode::Alpha, BuiltinImages::Puff());
  return m;
}
std::shared_ptr<Material> EffectMaterials::Shadow() {
  // Drawn before other transparent things: shadows lie on the ground, under smoke and splashes.
  static const auto m = Make(BlendMode::Alpha, BuiltinImages::SoftDot(), -10);
  return m;
}

}  // namespace ail
