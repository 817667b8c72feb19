#pragma once

namespace ail {

// Makes the mission component types findable by name (content files); called by
// RegisterAllComponents().
void RegisterMissionComponents();

}  // namespace ail
