#pragma once

namespace ail {

// Makes the physics component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterPhysicsComponents();

}  // namespace ail
