#pragma once
// UI colours: (r, g, b, a) floats in 0..1, the markup forms "#RRGGBB", "#RRGGBBAA" and colour names,
// and the RGBA8 packing of the 2D draw list.
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace ail::ui {

using Color = glm::vec4;

// "#RRGGBB" (opaque), "#RRGGBBAA", or a name such as "red", "brown", "grey" (case-insensitive).
std::optional<Color> ParseColor(std::string_view text);

// RGBA8 with r in the lowest byte; components are clamped to 0..1 first.
uint32_t PackColor(const Color& c);

}  // namespace ail::ui
