/*
 * Exposes the light's settings as named fields and keeps the render system's list of lights in
 * step with the component: activation registers it, deactivation and detaching unregister it.
 * Without a render system both hooks do nothing.
 */
#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"
#include "platform/render/RenderSystem.h"

namespace ail {

AIL_REGISTER_COMPONENT(Light, Component) {
  f.Add("enabled", &Light::enabled);
  f.Add("color", &Light::color);
  f.Add("intensity", &Light::intensity);
}

void Light::OnActiveChanged(bool active) {
  if (auto* rs = engine().system<RenderSystem>()) {
    if (active) rs->Register(this);
    else rs->Unregister(this);
  }
}

void Light::OnDetached() {
  if (auto* rs = engine().system<RenderSystem>()) rs->Unregister(this);
}

}  // namespace ail
