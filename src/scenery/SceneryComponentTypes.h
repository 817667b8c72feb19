#pragma once

namespace ail {

// Makes the scenery component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterSceneryComponents();

}  // namespace ail
