/*
 * Turns its object by time passed, not by frame: Axis 1 over 0.02 s gives -30 degrees.
 */
#include "scenery/Rotate.h"

#include "platform/core/Engine.h"
#include "platform/core/Fields.h"

namespace ail {

AIL_REGISTER_COMPONENT(Rotate, Behaviour) { f.Add("Axis", &Rotate::Axis); }

void Rotate::OnFrame() { transform().Rotate(-1500.0f * Axis * time().deltaTime); }

}  // namespace ail
