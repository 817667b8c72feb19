/*
 * Keeps the table of component types by name and turns JSON into field values and back. ReadFields
 * passes each listed value to its field's read function; the codecs behind those functions call
 * the detail readers here for numbers, vectors, rotations and references. A reader that refuses a
 * value returns false and leaves the reason in ctx.error, while ReadFields reports the field's
 * name separately. Object references are the exception: a null result counts as a failure only if
 * ctx.error is set.
 */
#include "platform/core/Fields.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <map>
#include <optional>

#include "platform/core/Log.h"
#include "platform/math/Rotation.h"

namespace ail {

namespace {
// Built on the first call, so types can register in whatever order modules start. The transparent
// comparison allows lookup by string_view without making a string, and the map's ordering makes
// All() return types sorted by name.
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

// The table stores the address, not a copy, so the type must outlive it. Registering the same type
// twice changes nothing; a different type under a taken name is reported and the first one stays.
void RegisterComponentType(const ComponentType& type) {
  auto [it, added] = Types().emplace(type.name, &type);
  if (!added && it->second != &type) LogError("components", "two component types are named {}", type.name);
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

std::vector<const ComponentType*> ComponentRegistry::All() {
  std::vector<const ComponentType*> all;
  for (auto& [name, type] : Types()) all.push_back(type);
  return all;
}

// Searches from the derived class upwards, so a field redeclared there hides the base's field of
// the same name.
const FieldInfo* ComponentType::FindField(std::string_view field) const {
  for (const ComponentType* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == field) return &f;
  return nullptr;
}

void ComponentType::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
  if (base) base->ForEachField(fn);
  for (const FieldInfo& f : fields) fn(f);
}

bool ComponentType::ReadFields(Component& c, const nlohmann::json& values, FieldReadContext& ctx,
                               std::string& failed) const {
  if (base && !base->ReadFields(c, values, ctx, failed)) return false;
  for (const FieldInfo& f : fields) {
    auto it = values.find(f.name);
    if (it == values.end()) continue;
    // A reference codec decides whether null is a failure by looking at this string, so an old
    // message would turn an empty reference into an error.
    ctx.error.clear();
    // Fields read before the failing one keep their new values; nothing is rolled back.
    if (!f.read(c, *it, ctx)) {
      failed = f.name;
      return false;
    }
  }
  return true;
}

// Compares addresses, not names; a type counts as its own kind, and null matches nothing.
bool ComponentType::IsA(const ComponentType* other) const {
  for (const ComponentType* t = this; t; t = t->base)
    if (t == other) return true;
  return false;
}

namespace detail {

bool ReadNumber(const nlohmann::json& j, double& out, FieldReadContext& ctx) {
  if (!j.is_number()) {
    ctx.error = "expected a number";
    return false;
  }
  out = j.get<double>();
  // JSON built in memory, such as a captured object's fields, can hold NaN or infinity.
  if (!std::isfinite(out)) {
    ctx.error = "expected a finite number";
    return false;
  }
  return true;
}

bool ReadWholeNumber(const nlohmann::json& j, double& out, FieldReadContext& ctx) {
  if (!ReadNumber(j, out, ctx)) return false;
  // Judged by value, not by notation: 3.0 passes and 3.5 is refused.
  if (out != std::trunc(out)) {
    ctx.error = "expected a whole number";
    return false;
  }
  return true;
}

bool ReadFloat(const nlohmann::json& j, float& out, FieldReadContext& ctx) {
  double d = 0;
  if (!ReadNumber(j, d, ctx)) return false;
  // Checked while still a double, because converting an out-of-range value to float is undefined;
  // 1e39 is refused here.
  if (std::abs(d) > std::numeric_limits<float>::max()) {
    ctx.error = fmt::format("expected a number from {} to {}", -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::max());
    return false;
  }
  out = static_cast<float>(d);
  return true;
}

bool InRange(double value, FieldRange range, FieldReadContext& ctx) {
  // Both ends are included, and NaN fails the comparisons.
  if (value >= range.min && value <= range.max) return true;
  ctx.error = fmt::format("expected a number from {} to {}", range.min, range.max);
  return false;
}

bool ReadFloats(const nlohmann::json& j, float* out, int n, FieldReadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    ctx.error = fmt::format("expected a list of {} numbers", n);
    return false;
  }
  for (int i = 0; i < n; ++i)
    if (!ReadFloat(j[static_cast<size_t>(i)], out[i], ctx)) return false;
  return true;
}

bool ReadRotation(const nlohmann::json& j, glm::quat& out, FieldReadContext& ctx) {
  if (j.is_object() && j.contains("quat") && j.size() == 1) {
    float q[4];
    if (!ReadFloats(j["quat"], q, 4, ctx)) return false;
    // The list holds w last but the constructor takes it first, so [0, 0, 0, 1] gives the
    // identity.
    glm::quat r(q[3], q[0], q[1], q[2]);
    // Normalizing divides by the length, so it must not be near zero; other lengths are accepted,
    // and [0, 0, 0, 2] becomes [0, 0, 0, 1].
    if (glm::length(r) < 1e-6f) {
      ctx.error = "a rotation quaternion cannot be zero";
      return false;
    }
    out = glm::normalize(r);
    return true;
  }
  glm::vec3 euler;
  if (!ReadFloats(j, &euler[0], 3, ctx)) {
    ctx.error = "expected Euler angles [x, y, z] in degrees or {\"quat\": [x, y, z, w]}";
    return false;
  }
  out = Euler(euler);
  return true;
}

nlohmann::json WriteFloats(const float* v, int n) {
  nlohmann::json a = nlohmann::json::array();
  for (int i = 0; i < n; ++i) a.push_back(v[i]);
  return a;
}

namespace {
// A whole number 0..limit, or nothing.
std::optional<uint64_t> Count(const nlohmann::json& j, uint64_t limit) {
  if (!j.is_number_integer()) return std::nullopt;
  // Tested before the unsigned conversion below, which would turn -1 into a huge number.
  if (!j.is_number_unsigned() && j.get<int64_t>() < 0) return std::nullopt;
  const auto n = j.get<uint64_t>();
  if (n > limit) return std::nullopt;
  return n;
}
}  // namespace

GameObject* ReadNodeRef(const nlohmann::json& j, FieldReadContext& ctx, size_t& index) {
  index = 0;
  const bool withIndex = j.is_object() && j.contains("index");
  if (withIndex) {
    auto k = Count(j["index"], std::numeric_limits<uint32_t>::max());
    if (!k) {
      ctx.error = "\"index\" must be a whole number 0 or more";
      return nullptr;
    }
    index = static_cast<size_t>(*k);
  }
  // withIndex adds 1 to the expected size: {"node": 3} has one key, {"node": 3, "index": 1} two,
  // and an unknown extra key is refused.
  if (j.is_object() && j.contains("node") && j.size() == 1u + withIndex) {
    auto n = Count(j["node"], std::numeric_limits<uint32_t>::max());
    if (!n || !ctx.nodes || *n >= ctx.nodes->size()) {
      ctx.error = "reference to an object that is not in this tree";
      return nullptr;
    }
    return (*ctx.nodes)[static_cast<size_t>(*n)];
  }
  if (ctx.liveReferences && j.is_object() && j.contains("object") && j.contains("generation") &&
      j.size() == 2u + withIndex) {
    // A copy's reference to a live object outside the copied tree.
    auto slot = Count(j["object"], std::numeric_limits<uint32_t>::max());
    auto generation = Count(j["generation"], std::numeric_limits<uint32_t>::max());
    if (!slot || !generation) {
      ctx.error = "expected a reference to a live object {\"object\": slot, \"generation\": g}";
      return nullptr;
    }
    // May return null with ctx.error still empty when the object is gone; the caller then reads an
    // empty reference.
    return ObjectTable::Find(ObjectId{static_cast<uint32_t>(*slot), static_cast<uint32_t>(*generation)});
  }
  ctx.error = ctx.liveReferences ? "expected a reference {\"node\": N} or null"
                                 : "expected a reference {\"ref\": PATH} or null";
  return nullptr;
}

// An object inside the captured tree is written by node number, so a copy refers to its own
// counterpart; one outside keeps its live id. The object must not be null.
nlohmann::json WriteObjectRef(const GameObject* object, const FieldWriteContext& ctx) {
  if (ctx.nodeOf) {
    auto it = ctx.nodeOf->find(object);
    if (it != ctx.nodeOf->end()) return nlohmann::json{{"node", it->second}};
  }
  return nlohmann::json{{"object", object->id().slot}, {"generation", object->id().generation}};
}

// The address gives each living asset its own name, and the same asset the same name every time.
std::string AnonymousAssetName(const void* asset) {
  return fmt::format("~made-in-code/{}", reinterpret_cast<uintptr_t>(asset));
}

}  // namespace detail

}  // namespace ail
