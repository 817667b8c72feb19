#include "scenery/Ripple.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace ail {

AIL_REGISTER_COMPONENT(Ripple, Behaviour) {
  f.Add("ripple", &Ripple::ripple);
  f.Add("alpha", &Ripple::alpha);
}

void Ripple::OnCreate() {
  ringScale_ = Ring()->transform().localScale();
  firstAlpha_ = alpha;
}

void Ripple::OnEnable() {
  scale = glm::vec3(0.15f);
  alpha = firstAlpha_;
  Ring()->transform().SetLocalScale(ringScale_);
  // A pooled copy is taken back by the pool's own end in this same step, before this removal.
  engine().Destroy(&gameObject(), kLife);
}

void Ripple::OnSceneStart() {
  auto* renderer = Ring()->GetComponent<MeshRenderer>();
  if (!renderer || !renderer->mesh) return;
  // Its own copies: other ripples fade on their own.
  mesh = std::make_shared<Mesh>(*renderer->mesh);
  mesh->CompleteAttributes();
  renderer->mesh = mesh;
  colors = mesh->colors;
  renderer->InstanceMaterial().blend = BlendMode::Alpha;
}

void Ripple::OnStep() {
  Transform& ring = Ring()->transform();
  ring.SetLocalScale(ring.localScale() + scale);
  if (mesh) {
    for (glm::vec4& c : colors) c.a = alpha;
    mesh->colors = colors;
    mesh->MarkChanged();
  }
  alpha *= 0.95f;
}

}  // namespace ail
