#pragma once
// Scene-settable fields of components, listed once per class for the content loader and for copying
// live objects.
//
//   // Airplane.h
//   class Airplane : public Target {
//     AIL_COMPONENT(Airplane)
//    public:
//     float blood = 100;
//     Ref<GameObject> CoM;         // an object of the same tree
//   };
//   // Airplane.cpp
//   AIL_REGISTER_COMPONENT(Airplane, Target) {
//     f.Add("blood", &Airplane::blood);
//   }
//
// JSON forms read by the codecs: numbers, booleans, strings; vectors and colours as arrays
// ([x, y, z], [r, g, b, a]); quaternions as Euler degrees [x, y, z] or {"quat": [x, y, z, w]};
// references to objects or components of the same tree as {"node": N} (content files write object
// paths, which the loader turns into node numbers); assets by name ("Meshes/wing").
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ail {

class Component;

// Resolves references while the fields of a tree being built are read.
struct FieldReadContext {
  const std::vector<GameObject*>* nodes = nullptr;  // the new objects, by node number
  AssetLibrary* assets = nullptr;
  // Whether {"object": slot, "generation": g} may name a live object outside the tree: copies of
  // live objects write it; files refer by path and may not.
  bool liveReferences = true;
  std::string error;  // first problem found, without the field name (the caller adds it)
};

// Turns references into JSON while a live tree is captured.
struct FieldWriteContext {
  const std::unordered_map<const GameObject*, int>* nodeOf = nullptr;  // objects inside the tree
  AssetLibrary* assets = nullptr;  // assets made in code get a generated name here when copied
};

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const nlohmann::json&, FieldReadContext&)> read;
  std::function<nlohmann::json(const Component&, const FieldWriteContext&)> write;
};

struct ComponentType {
  std::string name;
  const ComponentType* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;  // this class's own; FindField also searches the bases

  const FieldInfo* FindField(std::string_view field) const;
  // Own fields of every class from the root base down.
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
  // Reads the listed `values` into `c` in that same order, whatever order the file lists them in,
  // so that a field which sets others (a particle preset) is overridden by the ones listed with it.
  // Names that are not fields are skipped (the caller checks them). On failure `failed` names the
  // field and ctx.error says why.
  bool ReadFields(Component& c, const nlohmann::json& values, FieldReadContext& ctx, std::string& failed) const;
  bool IsA(const ComponentType* other) const;
};

// The types registered by name (RegisterComponent<T>() in each module's registration function).
class ComponentRegistry {
 public:
  static const ComponentType* Find(std::string_view name);
  static std::vector<const ComponentType*> All();
};

// ---- codecs -------------------------------------------------------------------------------------

template <class M, class = void>
struct FieldCodec;  // Read(const json&, M&, FieldReadContext&) -> bool; Write(const M&, const FieldWriteContext&) -> json

// The values a number field accepts, where its own sense limits them (a mass, a drag, a count).
struct FieldRange {
  double min;
  double max;
};

namespace detail {
bool ReadNumber(const nlohmann::json& j, double& out, FieldReadContext& ctx);
bool ReadWholeNumber(const nlohmann::json& j, double& out, FieldReadContext& ctx);
bool ReadFloat(const nlohmann::json& j, float& out, FieldReadContext& ctx);  // finite, within float
bool InRange(double value, FieldRange range, FieldReadContext& ctx);
bool ReadFloats(const nlohmann::json& j, float* out, int n, FieldReadContext& ctx);
bool ReadRotation(const nlohmann::json& j, glm::quat& out, FieldReadContext& ctx);
nlohmann::json WriteFloats(const float* v, int n);
// Resolves {"node": N, "index": k} to the object of node N; `index` gets k (0 when absent).
GameObject* ReadNodeRef(const nlohmann::json& j, FieldReadContext& ctx, size_t& index);
nlohmann::json WriteObjectRef(const GameObject* object, const FieldWriteContext& ctx);
std::string AnonymousAssetName(const void* asset);
}  // namespace detail

template <class M>
struct FieldCodec<M, std::enable_if_t<std::is_arithmetic_v<M> || std::is_enum_v<M>>> {
  static bool Read(const nlohmann::json& j, M& out, FieldReadContext& ctx) {
    if constexpr (std::is_same_v<M, bool>) {
      if (j.is_boolean()) { out = j.get<bool>(); return true; }
      if (j.is_number_integer()) { out = j.get<int64_t>() != 0; return true; }
      ctx.error = "expected true or false";
      return false;
    } else if constexpr (std::is_same_v<M, float>) {
      return detail::ReadFloat(j, out, ctx);
    } else if constexpr (std::is_floating_point_v<M>) {
      double d = 0;
      if (!detail::ReadNumber(j, d, ctx)) return false;
      out = static_cast<M>(d);
      return true;
    } else {
      using Whole = typename std::conditional_t<std::is_enum_v<M>, std::underlying_type<M>, std::type_identity<M>>::type;
      using Limits = std::numeric_limits<Whole>;
      const double top = std::ldexp(1.0, Limits::digits);  // one past the largest value, exact
      double d = 0;
      if (!detail::ReadWholeNumber(j, d, ctx)) return false;
      if (d < (Limits::is_signed ? -top : 0.0) || d >= top) {
        ctx.error = "expected a whole number from " + std::to_string(+Limits::min()) + " to " +
                    std::to_string(+Limits::max());
        return false;
      }
      out = static_cast<M>(static_cast<Whole>(d));
      return true;
    }
  }
  static nlohmann::json Write(const M& v, const FieldWriteContext&) {
    if constexpr (std::is_enum_v<M>) return static_cast<int64_t>(v);
    else return v;
  }
};

template <>
struct FieldCodec<std::string> {
  static bool Read(const nlohmann::json& j, std::string& out, FieldReadContext& ctx) {
    if (!j.is_string()) { ctx.error = "expected a string"; return false; }
    out = j.get<std::string>();
    return true;
  }
  static nlohmann::json Write(const std::string& v, const FieldWriteContext&) { return v; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using V = glm::vec<N, float, glm::defaultp>;
  static bool Read(const nlohmann::json& j, V& out, FieldReadContext& ctx) { return detail::ReadFloats(j, &out[0], N, ctx); }
  static nlohmann::json Write(const V& v, const FieldWriteContext&) { return detail::WriteFloats(&v[0], N); }
};

template <>
struct FieldCodec<glm::quat> {
  static bool Read(const nlohmann::json& j, glm::quat& out, FieldReadContext& ctx) { return detail::ReadRotation(j, out, ctx); }
  static nlohmann::json Write(const glm::quat& q, const FieldWriteContext&) {
    return nlohmann::json{{"quat", {q.x, q.y, q.z, q.w}}};
  }
};

template <class E>
struct FieldCodec<std::vector<E>> {
  static bool Read(const nlohmann::json& j, std::vector<E>& out, FieldReadContext& ctx) {
    if (!j.is_array()) { ctx.error = "expected a list"; return false; }
    std::vector<E> items(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      if (!FieldCodec<E>::Read(j[i], items[i], ctx)) {
        ctx.error = "item " + std::to_string(i) + ": " + ctx.error;
        return false;
      }
    }
    out = std::move(items);
    return true;
  }
  static nlohmann::json Write(const std::vector<E>& v, const FieldWriteContext& ctx) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<E>::Write(e, ctx));
    return a;
  }
};
template <>
struct FieldCodec<std::vector<bool>> {
  static bool Read(const nlohmann::json& j, std::vector<bool>& out, FieldReadContext& ctx) {
    if (!j.is_array()) { ctx.error = "expected a list"; return false; }
    std::vector<bool> items;
    for (const auto& e : j) {
      bool b = false;
      if (!FieldCodec<bool>::Read(e, b, ctx)) return false;
      items.push_back(b);
    }
    out = std::move(items);
    return true;
  }
  static nlohmann::json Write(const std::vector<bool>& v, const FieldWriteContext&) {
    nlohmann::json a = nlohmann::json::array();
    for (bool b : v) a.push_back(b);
    return a;
  }
};

template <class E, size_t N>
struct FieldCodec<std::array<E, N>> {
  static bool Read(const nlohmann::json& j, std::array<E, N>& out, FieldReadContext& ctx) {
    if (!j.is_array() || j.size() > N) { ctx.error = "expected a list of at most " + std::to_string(N) + " items"; return false; }
    std::array<E, N> items = out;
    for (size_t i = 0; i < j.size(); ++i)
      if (!FieldCodec<E>::Read(j[i], items[i], ctx)) return false;
    out = items;
    return true;
  }
  static nlohmann::json Write(const std::array<E, N>& v, const FieldWriteContext& ctx) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& e : v) a.push_back(FieldCodec<E>::Write(e, ctx));
    return a;
  }
};

// Ref<GameObject> or Ref<SomeComponent>: {"node": N[, "index": k]} inside the tree; null for none.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool Read(const nlohmann::json& j, Ref<T>& out, FieldReadContext& ctx) {
    if (j.is_null()) { out = nullptr; return true; }
    size_t index = 0;
    GameObject* object = detail::ReadNodeRef(j, ctx, index);
    if (!object) {  // an error, or a copy's outside object that is gone (reads as empty)
      out = nullptr;
      return ctx.error.empty();
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      out = object;
    } else {
      std::vector<T*> found;
      object->GetComponents(found);
      if (index >= found.size()) {
        ctx.error = "the referenced object has no such component";
        return false;
      }
      out = found[index];
    }
    return true;
  }
  static nlohmann::json Write(const Ref<T>& r, const FieldWriteContext& ctx) {
    T* p = r.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      return detail::WriteObjectRef(p, ctx);
    } else {
      nlohmann::json j = detail::WriteObjectRef(&p->gameObject(), ctx);
      std::vector<T*> found;
      p->gameObject().GetComponents(found);
      for (size_t i = 0; i < found.size(); ++i)
        if (found[i] == p && i > 0) j["index"] = i;
      return j;
    }
  }
};

// Shared assets by name, looked up in the asset library (which may load them on first use).
template <class A>
struct FieldCodec<std::shared_ptr<A>> {
  using Asset = std::remove_const_t<A>;
  static bool Read(const nlohmann::json& j, std::shared_ptr<A>& out, FieldReadContext& ctx) {
    if (j.is_null()) { out = nullptr; return true; }
    if (!j.is_string()) { ctx.error = "expected an asset name"; return false; }
    if (!ctx.assets) { ctx.error = "no asset library"; return false; }
    auto asset = ctx.assets->Get<Asset>(j.get<std::string>(), ctx.error);
    if (!asset) return false;
    out = asset;
    return true;
  }
  static nlohmann::json Write(const std::shared_ptr<A>& v, const FieldWriteContext& ctx) {
    if (!v || !ctx.assets) return nullptr;
    std::string name = ctx.assets->NameOf(v.get());
    if (name.empty()) {
      name = detail::AnonymousAssetName(v.get());
      ctx.assets->Add<Asset>(name, std::const_pointer_cast<Asset>(v));
    }
    return name;
  }
};

// ---- registration -------------------------------------------------------------------------------

template <class T>
class FieldList {
 public:
  explicit FieldList(ComponentType& type) : type_(type) {}
  template <class M>
  FieldList& Add(const char* name, M T::*member) {
    FieldInfo info;
    info.name = name;
    info.read = [member](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
      return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
    };
    info.write = [member](const Component& c, const FieldWriteContext& ctx) {
      return FieldCodec<M>::Write(static_cast<const T&>(c).*member, ctx);
    };
    type_.fields.push_back(std::move(info));
    return *this;
  }
  // A number field that refuses values outside `range`.
  template <class M>
  FieldList& Add(const char* name, M T::*member, FieldRange range) {
    static_assert(std::is_arithmetic_v<M>, "a range is for number fields");
    Add(name, member);
    type_.fields.back().read = [member, range](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
      M value{};
      if (!FieldCodec<M>::Read(j, value, ctx) || !detail::InRange(static_cast<double>(value), range, ctx)) return false;
      static_cast<T&>(c).*member = value;
      return true;
    };
    return *this;
  }
  // A field put in force by `apply` once read (it may set other fields); `apply` refuses a value
  // it does not know.
  template <class M>
  FieldList& Add(const char* name, M T::*member, bool (T::*apply)(const M&)) {
    Add(name, member);
    type_.fields.back().read = [member, apply](Component& c, const nlohmann::json& j, FieldReadContext& ctx) {
      M value{};
      if (!FieldCodec<M>::Read(j, value, ctx)) return false;
      if (!(static_cast<T&>(c).*apply)(value)) {
        ctx.error = "unknown value";
        return false;
      }
      return true;
    };
    return *this;
  }

 private:
  ComponentType& type_;
};

template <class T>
const ComponentType* StaticTypeOf() {
  if constexpr (requires { T::StaticType(); }) return &T::StaticType();
  else return nullptr;
}

template <class T, class Base>
ComponentType MakeComponentType(const char* name) {
  ComponentType type;
  type.name = name;
  type.base = StaticTypeOf<Base>();
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    type.create = [] { return std::unique_ptr<Component>(new T()); };
  FieldList<T> fields(type);
  T::DescribeFields(fields);
  return type;
}

}  // namespace ail

// In the class's .cpp, followed by the body of DescribeFields (which names its argument `f`).
// Base is the registered base class, or ail::Component / ail::Behaviour for a root.
// The type is made on first use; it is found by name once its module registers it (ComponentDecl.h).
#define AIL_REGISTER_COMPONENT(Type, Base)                                               \
  ::ail::ComponentType& Type::StaticType() {                                             \
    static ::ail::ComponentType type = ::ail::MakeComponentType<Type, Base>(#Type);      \
    return type;                                                                         \
  }                                                                                      \
  void Type::DescribeFields([[maybe_unused]] ::ail::FieldList<Type>& f)
