#pragma once

namespace ail {

// Makes the text component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterTextComponents();

}  // namespace ail
