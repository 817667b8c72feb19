/*
 * Turns a save into an object graph for the nrbf writer and rebuilds a save from the graph the
 * reader returns. SaveClasses describes the three classes once for both directions, and field
 * values are then matched by position, not by name. When writing, arrays and entries become
 * objects of their own that their owner refers to, so children are added before the entry that
 * holds them. When reading, references are tested for null before they are followed, and CheckSave
 * judges the array lengths last.
 */
#include "data/SaveStream.h"

#include <array>
#include <variant>

#include "data/GameSaveFields.h"
#include "platform/nrbf/NrbfReader.h"
#include "platform/nrbf/NrbfWriter.h"

namespace ail {
namespace {

using nrbf::ClassInfo;
using nrbf::Graph;
using nrbf::MemberType;
using nrbf::Object;
using nrbf::ObjectKind;
using nrbf::PrimitiveType;
using nrbf::Value;

// These values index Graph::classes, so they must keep the order in which SaveClasses lists its
// classes.
enum ClassIndex : uint32_t { kGameSaveClass, kPlaneSaveClass, kCampaignSaveClass };
// PrimitiveOf, ValueOf and FromValue each branch over the same five types. A save field of a new
// type needs a branch in all three.
template <class T>
constexpr PrimitiveType PrimitiveOf() {
  if constexpr (std::is_same_v<T, int64_t>) return PrimitiveType::Int64;
  if constexpr (std::is_same_v<T, int32_t>) return PrimitiveType::Int32;
  if constexpr (std::is_same_v<T, bool>) return PrimitiveType::Boolean;
  if constexpr (std::is_same_v<T, double>) return PrimitiveType::Double;
  if constexpr (std::is_same_v<T, float>) return PrimitiveType::Single;
}

template <class T>
Value ValueOf(T v) {
  if constexpr (std::is_same_v<T, int64_t>) return Value::Int64(v);
  if constexpr (std::is_same_v<T, int32_t>) return Value::Int32(v);
  if constexpr (std::is_same_v<T, bool>) return Value::Boolean(v);
  if constexpr (std::is_same_v<T, double>) return Value::Double(v);
  if constexpr (std::is_same_v<T, float>) return Value::Single(v);
}

template <class T>
T FromValue(const Value& v) {
  if constexpr (std::is_same_v<T, int64_t>) return v.AsInt64();
  if constexpr (std::is_same_v<T, int32_t>) return v.AsInt32();
  if constexpr (std::is_same_v<T, bool>) return v.AsBoolean();
  if constexpr (std::is_same_v<T, double>) return v.AsDouble();
  if constexpr (std::is_same_v<T, float>) return v.AsSingle();
}

const std::array<ClassInfo, 3>& SaveClasses() {
  static const std::array<ClassInfo, 3> classes = [] {
    const std::string library(kSaveLibrary);
    ClassInfo game{"GAMESAVE", library, {}};
    for (const GameSaveMember& m : kGameSaveMembers) {
      MemberType type;
      if (const auto* scalar = std::get_if<ScalarField>(&m.field)) {
        // Only the type of the field matters: GAMESAVE{} sits inside decltype and is never
        // constructed. Its .* expression has a reference type, which is stripped before the
        // lookup.
        std::visit([&](auto field) { type = MemberType::Of(PrimitiveOf<std::remove_reference_t<decltype(GAMESAVE{}.*field)>>()); },
                   *scalar);
      } else {
        switch (std::get<ArrayField>(m.field)) {
          case ArrayField::PlaneSave: type = MemberType::ClassType("PLANESAVE[]", library); break;
          case ArrayField::CampaignSave: type = MemberType::ClassType("CAMPAIGNSAVE[]", library); break;
          case ArrayField::SceneUnlock: type = MemberType::ArrayOf(PrimitiveType::Int32); break;
        }
      }
      game.members.push_back({m.name, type});
    }
    // The member order here binds both directions: SaveToStream lists an entry's values in this
    // order, and SaveFromStream reads them back as p[0] to p[4].
    ClassInfo plane{"PLANESAVE",
                    library,
                    {{"state", MemberType::Of(PrimitiveType::Int32)},
                     {"finishTime", MemberType::Of(PrimitiveType::Int64)},
                     {"upgradeState", MemberType::ArrayOf(PrimitiveType::Int32)},
                     {"upgradeStage", MemberType::ArrayOf(PrimitiveType::Int32)},
                     {"upgradeTime", MemberType::ArrayOf(PrimitiveType::Int64)}}};
    ClassInfo campaign{"CAMPAIGNSAVE", library, {{"missionState", MemberType::ArrayOf(PrimitiveType::Int32)}}};
    return std::array<ClassInfo, 3>{std::move(game), std::move(plane), std::move(campaign)};
  }();
  return classes;
}

// ---- writing ----

template <class T>
Value AddArray(Graph& g, const std::vector<T>& values) {
  // Even an empty vector becomes an object with no items, so a written save never holds a null
  // array.
  Object array{ObjectKind::PrimitiveArray, 0, {}, PrimitiveOf<T>(), {}};
  array.items.reserve(values.size());
  for (T v : values) array.items.push_back(ValueOf(v));
  return Value::Ref(g.Add(std::move(array)));
}

Value AddInstance(Graph& g, uint32_t cls, std::vector<Value> items) {
  return Value::Ref(g.Add(Object{ObjectKind::Class, cls, {}, PrimitiveType::Int32, std::move(items)}));
}

template <class T, class F>
Value AddClassArray(Graph& g, const char* elementClass, const std::vector<T>& elements, F addElement) {
  Object array{ObjectKind::ClassArray, 0, {elementClass, std::string(kSaveLibrary)}, PrimitiveType::Int32, {}};
  array.items.reserve(elements.size());
  for (const T& e : elements) array.items.push_back(addElement(e));
  return Value::Ref(g.Add(std::move(array)));
}

// ---- reading ----

const Object& Target(const Graph& g, const Value& v) { return g.objects[v.object]; }

// Follows v without a test, so the caller must have ruled out null. The values are copied; two
// references to one array give two independent vectors.
template <class T>
std::vector<T> ArrayValues(const Graph& g, const Value& v) {
  std::vector<T> out;
  for (const Value& item : Target(g, v).items) out.push_back(FromValue<T>(item));
  return out;
}

bool AnyNull(std::initializer_list<const Value*> values) {
  for (const Value* v : values)
    if (v->kind != Value::Kind::Reference) return true;
  return false;
}

}  // namespace

std::vector<uint8_t> SaveToStream(const GAMESAVE& save) {
  Graph g;
  const auto& classes = SaveClasses();
  g.classes.assign(classes.begin(), classes.end());
  // The root and three top-level arrays, then four objects per aircraft (the entry and its three
  // arrays) and two per campaign (the entry and its mission states): 4 + 50 * 4 + 10 * 2 = 224 in
  // the current layout.
  g.objects.reserve(1 + 3 + save.planeSave.size() * 4 + save.campaignSave.size() * 2);
  // The root goes in first with no items, because its references exist only once the other objects
  // have been added. They are filled in at the end through g.root, as an index stays good when the
  // vector grows.
  g.root = g.Add(Object{ObjectKind::Class, kGameSaveClass, {}, PrimitiveType::Int32, {}});
  std::vector<Value> members;
  members.reserve(std::size(kGameSaveMembers));
  for (const GameSaveMember& m : kGameSaveMembers) {
    if (const auto* scalar = std::get_if<ScalarField>(&m.field)) {
      members.push_back(std::visit([&](auto field) { return ValueOf(save.*field); }, *scalar));
      continue;
    }
    switch (std::get<ArrayField>(m.field)) {
      case ArrayField::PlaneSave:
        members.push_back(AddClassArray(g, "PLANESAVE", save.planeSave, [&](const PLANESAVE& p) {
          // A braced list is evaluated left to right, so the three arrays enter the graph in field
          // order; function call arguments would leave that order open.
          return AddInstance(g, kPlaneSaveClass,
                             {Value::Int32(p.state), Value::Int64(p.finishTime), AddArray(g, p.upgradeState),
                              AddArray(g, p.upgradeStage), AddArray(g, p.upgradeTime)});
        }));
        break;
      case ArrayField::CampaignSave:
        members.push_back(AddClassArray(g, "CAMPAIGNSAVE", save.campaignSave, [&](const CAMPAIGNSAVE& c) {
          return AddInstance(g, kCampaignSaveClass, {AddArray(g, c.missionState)});
        }));
        break;
      case ArrayField::SceneUnlock: members.push_back(AddArray(g, save.sceneUnlock)); break;
    }
  }
  g.objects[g.root].items = std::move(members);
  std::vector<uint8_t> out;
  out.reserve(kCurrentSaveBytes);
  if (!nrbf::WriteGraph(g, out)) out.clear();  // cannot happen: the graph follows SaveClasses
  return out;
}

std::optional<GAMESAVE> SaveFromStream(std::span<const uint8_t> bytes, const SaveLayout& layout, std::string* error) {
  auto fail = [&](std::string message) -> std::optional<GAMESAVE> {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  std::string problem;
  std::optional<Graph> graph = nrbf::ReadGraph(bytes, SaveClasses(), &problem);
  if (!graph) return fail(problem);
  const Graph& g = *graph;
  const Object& root = g.objects[g.root];
  // The items below are taken by GAMESAVE position, so a graph rooted at another of the known
  // classes has to be turned away here.
  if (g.classes[root.classIndex].name != "GAMESAVE") return fail("the root is a " + g.classes[root.classIndex].name + ", not a GAMESAVE");

  GAMESAVE save;
  for (size_t i = 0; i < std::size(kGameSaveMembers); ++i) {
    const GameSaveMember& m = kGameSaveMembers[i];
    const Value& v = root.items[i];
    if (const auto* scalar = std::get_if<ScalarField>(&m.field)) {
      std::visit([&](auto field) { save.*field = FromValue<std::remove_reference_t<decltype(save.*field)>>(v); }, *scalar);
      continue;
    }
    // Scalars have left the loop by now; from here on v must refer to an array, because Target
    // indexes g.objects with it.
    if (v.kind != Value::Kind::Reference) return fail(std::string(m.name) + " is null");
    const Object& array = Target(g, v);
    switch (std::get<ArrayField>(m.field)) {
      case ArrayField::PlaneSave:
        for (const Value& e : array.items) {
          if (e.kind != Value::Kind::Reference) return fail("a planeSave entry is null");
          const std::vector<Value>& p = Target(g, e).items;
          if (AnyNull({&p[2], &p[3], &p[4]})) return fail("a planeSave entry has a null array");
          save.planeSave.push_back({p[0].AsInt32(), p[1].AsInt64(), ArrayValues<int32_t>(g, p[2]),
                                    ArrayValues<int32_t>(g, p[3]), ArrayValues<int64_t>(g, p[4])});
        }
        break;
      case ArrayField::CampaignSave:
        for (const Value& e : array.items) {
          if (e.kind != Value::Kind::Reference) return fail("a campaignSave entry is null");
          const Value& states = Target(g, e).items[0];
          if (AnyNull({&states})) return fail("a campaignSave entry has a null array");
          save.campaignSave.push_back({ArrayValues<int32_t>(g, states)});
        }
        break;
      case ArrayField::SceneUnlock: save.sceneUnlock = ArrayValues<int32_t>(g, v); break;
    }
  }
  // An old save read with kCurrentLayout ends here with "planeSave has 13 entries instead of 50";
  // this function does not try another layout itself.
  if (!CheckSave(save, layout, &problem)) return fail(problem);
  return save;
}

}  // namespace ail
