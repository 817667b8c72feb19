#pragma once
// Brings the host's answers into the game once a frame, after the behaviours' frame hooks: they
// reach the live bridge object (which registers itself here when created), or are dropped when
// there is none; rewarded-video callbacks run here too.
#include "host/JSInterface.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

namespace ail {

class HostSystem : public EngineSystem {
 public:
  Ref<JSInterface> bridge;

  void OnFrame(Engine& engine) override;
};

}  // namespace ail
