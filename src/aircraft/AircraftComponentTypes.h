#pragma once

namespace ail {

// Makes the aircraft component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterAircraftComponents();

}  // namespace ail
