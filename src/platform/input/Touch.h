#pragma once
// One finger on the screen. The desktop mouse acts as finger 0.
#include <glm/vec2.hpp>

namespace ail {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // window pixels, origin at the bottom left, y up
  glm::vec2 deltaPosition{0.0f};  // pixels moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace ail
