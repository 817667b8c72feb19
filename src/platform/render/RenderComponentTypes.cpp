/*
 * Registers the renderer's component types one by one through RegisterComponent, which needs each
 * type's full definition, hence the include of every header.
 */
#include "platform/render/RenderComponentTypes.h"

#include "platform/core/ComponentDecl.h"
#include "platform/render/Billboard.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderComponent.h"
#include "platform/render/Tracer.h"
#include "platform/render/TrailRenderer.h"

namespace ail {

// A new render component needs its own line here. RenderComponent is listed too, although its pure
// virtual Collect keeps it from being created by itself.
void RegisterRenderComponents() {
  RegisterComponent<Billboard>();
  RegisterComponent<BlobShadow>();
  RegisterComponent<Camera>();
  RegisterComponent<Light>();
  RegisterComponent<MeshRenderer>();
  RegisterComponent<ParticleEmitter>();
  RegisterComponent<RenderComponent>();
  RegisterComponent<Tracer>();
  RegisterComponent<TrailRenderer>();
}

}  // namespace ail
