#pragma once
// Animates a hint graphic: rotates it (`isRotate`, `mag` degrees about z), blinks it (`isBlink`,
// alpha 0.5 × s + 0.6) or moves it along `moveDir` by `mag` × s, with
// s = sin(2π (freq × t + phase)) and t the seconds since the game started.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"

namespace ail {

class FingerMove : public Behaviour {
  AIL_COMPONENT(FingerMove)

 public:
  glm::vec3 orgPos{0.0f};
  bool isRotate = false;
  bool isBlink = false;
  glm::vec3 moveDir{0.0f};
  float freq = 0;
  float mag = 0;
  float phase = 0;
  float alpha = 1;  // the blink's current opacity, given to the widget's graphic

  // The wave s at `seconds` since the game started.
  float Wave(double seconds) const;
  // Poses (or fades) the widget for `seconds` since the game started.
  void Animate(double seconds);

  void OnSceneStart() override;
  void OnFrame() override;
};

}  // namespace ail
