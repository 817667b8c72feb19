#pragma once
// Moves the viewer's objects: a steady velocity, an optional gentle roll, and a jump back to the
// start every `loopSeconds` (clearing the object's trails), so the fly-past repeats for as long as
// the viewer runs.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace ail::app {

class DemoFlight : public Behaviour {
 public:
  glm::vec3 velocity{0.0f, 0.0f, 50.0f};  // m/s, world
  float rollDegrees = 0.0f;               // amplitude
  float rollPeriod = 6.0f;                // s
  float loopSeconds = 24.0f;

  void OnSceneStart() override;
  void OnFrame() override;

 private:
  glm::vec3 start_{0.0f};
  glm::quat startRotation_{1, 0, 0, 0};
  double startTime_ = 0.0;
  float lastT_ = 0.0f;
};

}  // namespace ail::app
