/*
 * Hands the live bridge, or null, to the host each frame.
 */
#include "host/HostSystem.h"

#include "host/HostApp.h"

namespace ail {

void HostSystem::OnFrame(Engine&) { host().Deliver(bridge.get()); }

}  // namespace ail
