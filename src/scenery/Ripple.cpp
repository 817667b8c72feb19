/*
 * Grows a ring and fades its vertex alpha each physics step. OnCreate starts the life timer
 * whether or not a ring is found, and OnSceneStart prepares the mesh that OnStep fades. Without
 * that mesh the ring still grows.
 */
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
  // Replaces whatever step size was set before creation.
  scale = glm::vec3(0.15f);
  engine().Destroy(&gameObject(), kLife);
}

void Ripple::OnSceneStart() {
  GameObject* ring = ripple.get();
  auto* renderer = ring ? ring->GetComponent<MeshRenderer>() : nullptr;
  if (!renderer || !renderer->mesh) return;
  // Its own copies: other ripples fade on their own.
  mesh = std::make_shared<Mesh>(*renderer->mesh);
  mesh->CompleteAttributes();
  renderer->mesh = mesh;
  colors = mesh->colors;
  renderer->InstanceMaterial().blend = BlendMode::Alpha;
}

void Ripple::OnStep() {
  if (GameObject* ring = ripple.get()) ring->transform().SetLocalScale(ring->transform().localScale() + scale);
  if (mesh) {
    // Alpha is set, not multiplied: from 2 it goes 2, 1.9, 1.805, and first drops below 1 on the
    // 15th step.
    for (glm::vec4& c : colors) c.a = alpha;
    mesh->colors = colors;
    mesh->MarkChanged();
  }
  alpha *= 0.95f;
}

}  // namespace ail
