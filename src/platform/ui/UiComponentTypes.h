#pragma once

namespace ail {

// Makes the UI component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterUiComponents();

}  // namespace ail
