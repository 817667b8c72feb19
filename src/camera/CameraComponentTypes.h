#pragma once

namespace ail {

// Makes the camera component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterCameraComponents();

}  // namespace ail
