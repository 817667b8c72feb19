#pragma once

namespace ail {

// Makes the host-bridge component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterHostComponents();

}  // namespace ail
