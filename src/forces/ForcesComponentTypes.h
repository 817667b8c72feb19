#pragma once

namespace ail {

// Makes the ground-force helpers that work with aircraft (the arrester cable, the placeholder
// replacement) findable by name; called by RegisterAllComponents().
void RegisterForcesComponents();

}  // namespace ail
