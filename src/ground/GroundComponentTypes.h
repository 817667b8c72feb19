#pragma once

namespace ail {

// Makes the ground-force component types (air defence, vehicles, ships, bridges) findable by name
// (content files); called by RegisterAllComponents().
void RegisterGroundComponents();

}  // namespace ail
