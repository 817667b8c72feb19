#pragma once

namespace ail {

// Makes the developer tools' component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterDevtoolsComponents();

}  // namespace ail
