#pragma once
// Leaves the program when the back key is released (Escape, or the game pad's B or Back): what a
// player expects of a scene with no menu to go back to, such as the developer sandbox.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class QuitOnBack : public Behaviour {
  AIL_COMPONENT(QuitOnBack)
 public:
  void OnFrame() override;
};

}  // namespace ail
