#pragma once

namespace ail {

// Makes the renderer's component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterRenderComponents();

}  // namespace ail
