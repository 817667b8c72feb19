#include "platform/core/Fields.h"

#include <cmath>
#include <fmt/format.h>
#include <map>

#include "platform/core/Log.h"
#include "platform/math/Rotation.h"

namespace ail {

namespace {
std::map<std::string, const ComponentType*, std::less<>>& Types() {
  static std::map<std::string, const ComponentType*, std::less<>> types;
  return types;
}
}  // namespace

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
    ctx.error.clear();
    if (!f.read(c, *it, ctx)) {
      failed = f.name;
      return false;
    }
  }
  return true;
}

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
  if (!std::isfinite(out)) {
    ctx.error = "expected a finite number";
    return false;
  }
  return true;
}

bool ReadFloats(const nlohmann::json& j, float* out, int n, FieldReadContext& ctx) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) {
    ctx.error = fmt::format("expected a list of {} numbers", n);
    return false;
  }
  for (int i = 0; i < n; ++i) {
    double d = 0;
    if (!ReadNumber(j[static_cast<size_t>(i)], d, ctx)) return false;
    out[i] = static_cast<float>(d);
  }
  return true;
}

bool ReadRotation(const nlohmann::json& j, glm::quat& out, FieldReadContext& ctx) {
  if (j.is_object() && j.contains("quat")) {
    float q[4];
    if (!ReadFloats(j["quat"], q, 4, ctx)) return false;
    glm::quat r(q[3], q[0], q[1], q[2]);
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

GameObject* ReadNodeRef(const nlohmann::json& j, FieldReadContext& ctx) {
  if (j.is_object() && j.contains("node")) {
    const auto& n = j["node"];
    if (!n.is_number_integer() || n.get<int64_t>() < 0 || !ctx.nodes ||
        static_cast<size_t>(n.get<int64_t>()) >= ctx.nodes->size()) {
      ctx.error = "reference to an object that is not in this tree";
      return nullptr;
    }
    return (*ctx.nodes)[n.get<size_t>()];
  }
  if (j.is_object() && j.contains("object") && j.contains("generation")) {
    // A copy's reference to a live object outside the copied tree.
    const ObjectId id{j["object"].get<uint32_t>(), j["generation"].get<uint32_t>()};
    return ObjectTable::Find(id);
  }
  ctx.error = "expected a reference {\"node\": N} or null";
  return nullptr;
}

nlohmann::json WriteObjectRef(const GameObject* object, const FieldWriteContext& ctx) {
  if (ctx.nodeOf) {
    auto it = ctx.nodeOf->find(object);
    if (it != ctx.nodeOf->end()) return nlohmann::json{{"node", it->second}};
  }
  return nlohmann::json{{"object", object->id().slot}, {"generation", object->id().generation}};
}

std::string AnonymousAssetName(const void* asset) {
  return fmt::format("~made-in-code/{}", reinterpret_cast<uintptr_t>(asset));
}

}  // namespace detail

}  // namespace ail
