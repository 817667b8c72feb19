/*
 * Converts key codes to names and back through a table generated from the same list as the enum,
 * which keeps index and code in step.
 */
#include "platform/input/KeyCode.h"

#include <array>

namespace ail {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
#define AIL_KEY_NAME(name) #name,
    AIL_KEY_CODES(AIL_KEY_NAME)
#undef AIL_KEY_NAME
};

}  // namespace

// Count lies past the table and reads "None".
std::string_view KeyCodeName(KeyCode key) {
  auto i = static_cast<size_t>(key);
  return i < kNames.size() ? kNames[i] : std::string_view("None");
}

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

}  // namespace ail
