#pragma once
// A locomotive or wagon (a Vehicle): it starts at rest, has no sound of its own unless the scene
// gives it one, gets no turn without goal or circuit, and no collision blows it up.
#include "ground/Vehicle.h"

namespace ail {

class Train : public Vehicle {
  AIL_COMPONENT(Train)

 public:
  void OnSceneStart() override { CountCircuit(); }

 protected:
  glm::vec2 DeadDrag() const override { return {0.1f, 0.1f}; }
  float ShadowLift() const override { return 0.2f; }
};

}  // namespace ail
