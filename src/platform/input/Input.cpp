/*
 * Holds the one InputState behind the Input class, built on first use.
 */
#include "platform/input/Input.h"

namespace ail {

InputState& Input::state() {
  static InputState instance;
  return instance;
}

}  // namespace ail
