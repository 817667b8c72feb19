#pragma once

namespace ail {

// Makes the input component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterInputComponents();

}  // namespace ail
