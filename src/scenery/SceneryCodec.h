#pragma once
// Reading the small records of scenery data (terrain features, flats, scatter areas): every key is
// optional and keeps the record's default; a wrong value names its key.
#include <string>

#include "platform/core/Fields.h"

namespace ail::scenery {

template <class T>
bool Optional(const nlohmann::json& j, const char* key, T& out, FieldReadContext& ctx) {
  if (!j.contains(key)) return true;
  if (FieldCodec<T>::Read(j[key], out, ctx)) return true;
  ctx.error = std::string(key) + ": " + ctx.error;
  return false;
}

// Refuses keys the record does not know, so a misspelt key is an error and not a silent default.
inline bool OnlyKeys(const nlohmann::json& j, std::initializer_list<const char*> keys, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.error = "expected an object";
    return false;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool known = false;
    for (const char* k : keys) known = known || it.key() == k;
    if (!known) {
      ctx.error = "unknown key \"" + it.key() + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace ail::scenery
