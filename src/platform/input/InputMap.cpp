/*
 * Looks names up in the binding tables by exact, case-sensitive comparison; the result is the
 * position in kAxes or kButtons.
 */
#include "platform/input/InputMap.h"

namespace ail {

int InputMap::AxisIndex(std::string_view name) {
  for (size_t i = 0; i < kAxes.size(); ++i)
    if (kAxes[i].name == name) return static_cast<int>(i);
  return -1;
}

int InputMap::ButtonIndex(std::string_view name) {
  for (size_t i = 0; i < kButtons.size(); ++i)
    if (kButtons[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace ail
