/*
 * Fades a camera-facing mesh by scaling its vertex colours step after step. OnCreate finds the
 * camera and copies the mesh before the first Face and Dim, which depend on them. Without a mesh
 * the object still turns, and without a camera it still fades.
 */
#include "scenery/Glow.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(Glow, Behaviour) {
  f.Add("GameCam", &Glow::GameCam);
  f.Add("scale", &Glow::scale);
  f.Add("alpha", &Glow::alpha);
}

void Glow::Face() {
  if (GameObject* camera = GameCam.get()) transform().LookAt(camera->transform().position());
}

void Glow::Dim(float factor) {
  if (!mesh) return;
  // The factors multiply up in `colors`: 0.6 at creation, then 0.42, then 0.294.
  for (i = 0; i < static_cast<int>(colors.size()); ++i) colors[static_cast<size_t>(i)] *= factor;
  mesh->colors = colors;
  mesh->MarkChanged();
}

void Glow::OnCreate() {
  if (!GameCam) {
    auto* renderer = engine().system<RenderSystem>();
    if (Camera* camera = renderer ? renderer->mainCamera() : nullptr) GameCam = &camera->gameObject();
  }
  if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->mesh) {
    mesh = std::make_shared<Mesh>(*renderer->mesh);
    // Must come before `colors` is copied, which takes whatever this call leaves in the mesh.
    mesh->CompleteAttributes();
    renderer->mesh = mesh;
    colors = mesh->colors;
  }
  Face();
  Dim(0.6f);
}

void Glow::OnStep() {
  Dim(0.7f);
  Face();
}

}  // namespace ail
