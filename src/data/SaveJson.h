#pragma once
// The save as one JSON object with the record's field names in stream order, for support tools:
// arrays as JSON arrays, aircraft and campaign entries as objects. JSON has no NaN or infinity, so
// such a float or double is a string: "Infinity", "-Infinity", "NaN" (the quiet NaN), "-NaN" (the
// same with the sign bit) or "NaN(0x7ff4000000000000)" (any other NaN, its bits in lower-case
// hex, 16 digits for a double, 8 for a float). Every save reads back bit for bit.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/GAMESAVE.h"

namespace ail {

nlohmann::ordered_json SaveToJson(const GAMESAVE& save);

// The save the object describes: exactly the record's fields, each of its type and range (whole
// numbers for integer fields, true or false for isAds, a number or one of the strings above for
// the others), in the current layout with known codes.
// Otherwise nullopt with `error` naming the first bad field.
std::optional<GAMESAVE> SaveFromJson(const nlohmann::ordered_json& json, std::string* error = nullptr);

}  // namespace ail
