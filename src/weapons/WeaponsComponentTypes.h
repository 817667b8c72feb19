#pragma once

namespace ail {

// Makes the weapons component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterWeaponsComponents();

}  // namespace ail
