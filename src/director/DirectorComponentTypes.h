#pragma once

namespace ail {

// Makes the director's component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterDirectorComponents();

}  // namespace ail
