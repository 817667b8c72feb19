#pragma once
// Sets up the physics layers once per process: at creation every pair of layers 0..13 collides.
// It survives scene loads; a second one (a later load of a scene that has one) removes itself.
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class LayerController : public Behaviour {
  AIL_COMPONENT(LayerController)
 public:
  void OnCreate() override;

 private:
  bool live_ = false;  // the one instance; a duplicate never is
};

}  // namespace ail
