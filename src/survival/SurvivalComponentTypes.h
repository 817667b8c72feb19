#pragma once

namespace ail {

// Makes the survival component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterSurvivalComponents();

}  // namespace ail
