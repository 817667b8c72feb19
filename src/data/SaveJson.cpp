#include "data/SaveJson.h"

#include <limits>

#include "data/GameSaveFields.h"
#include "data/SaveLayout.h"

namespace ail {
namespace {

using Json = nlohmann::ordered_json;

// Reads JSON values into record fields, remembering the first problem.
class Reader {
 public:
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void Fail(const std::string& path, const std::string& what) {
    if (ok()) error_ = path + ": " + what;
  }

  template <class T>
  void Number(const Json& j, const std::string& path, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return Fail(path, "expected true or false");
      out = j.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!j.is_number()) return Fail(path, "expected a number");
      double v = j.get<double>();
      if (std::is_same_v<T, float> && std::abs(v) > std::numeric_limits<float>::max())
        return Fail(path, "out of range");
      out = static_cast<T>(v);
    } else {
      if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())) return Fail(path, "out of range");
        out = static_cast<T>(j.get<uint64_t>());
      } else if (j.is_number_integer()) {
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return Fail(path, "out of range");
        out = static_cast<T>(v);
      } else {
        Fail(path, "expected a whole number");
      }
    }
  }

  template <class T>
  void Array(const Json& j, const std::string& path, std::vector<T>& out) {
    if (!j.is_array()) return Fail(path, "expected an array");
    out.assign(j.size(), T{});
    for (size_t i = 0; i < j.size() && ok(); ++i) Number(j[i], path + "[" + std::to_string(i) + "]", out[i]);
  }

  // `j` must be an object with exactly `names`.
  bool Fields(const Json& j, const std::string& path, std::initializer_list<const char*> names) {
    if (!j.is_object()) {
      Fail(path, "expected an object");
      return false;
    }
    for (const char* name : names)
      if (!j.contains(name)) Fail(path.empty() ? name : path + "." + name, "missing");
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* name : names) known |= key == name;
      if (!known) Fail(path.empty() ? key : path + "." + key, "not a field of the save");
    }
    return ok();
  }

 private:
  std::string error_;
};

}  // namespace

Json SaveToJson(const GAMESAVE& save) {
  Json out = Json::object();
  for (const GameSaveMember& m : kGameSaveMembers) {
    if (const auto* scalar = std::get_if<ScalarField>(&m.field)) {
      std::visit([&](auto field) { out[m.name] = save.*field; }, *scalar);
      continue;
    }
    switch (std::get<ArrayField>(m.field)) {
      case ArrayField::PlaneSave:
        out[m.name] = Json::array();
        for (const PLANESAVE& p : save.planeSave)
          out[m.name].push_back(Json{{"state", p.state},
                                     {"finishTime", p.finishTime},
                                     {"upgradeState", p.upgradeState},
                                     {"upgradeStage", p.upgradeStage},
                                     {"upgradeTime", p.upgradeTime}});
        break;
      case ArrayField::CampaignSave:
        out[m.name] = Json::array();
        for (const CAMPAIGNSAVE& c : save.campaignSave) out[m.name].push_back(Json{{"missionState", c.missionState}});
        break;
      case ArrayField::SceneUnlock: out[m.name] = save.sceneUnlock; break;
    }
  }
  return out;
}

std::optional<GAMESAVE> SaveFromJson(const Json& json, std::string* error) {
  Reader r;
  GAMESAVE save;
  if (!json.is_object()) r.Fail("the save", "expected a JSON object");
  for (const GameSaveMember& m : kGameSaveMembers) {
    if (!r.ok()) break;
    if (!json.contains(m.name)) {
      r.Fail(m.name, "missing");
      break;
    }
    const Json& j = json.at(m.name);
    if (const auto* scalar = std::get_if<ScalarField>(&m.field)) {
      std::visit([&](auto field) { r.Number(j, m.name, save.*field); }, *scalar);
      continue;
    }
    switch (std::get<ArrayField>(m.field)) {
      case ArrayField::PlaneSave:
        if (!j.is_array()) r.Fail(m.name, "expected an array");
        for (size_t i = 0; r.ok() && i < j.size(); ++i) {
          const std::string path = std::string(m.name) + "[" + std::to_string(i) + "]";
          PLANESAVE& p = save.planeSave.emplace_back();
          if (!r.Fields(j[i], path, {"state", "finishTime", "upgradeState", "upgradeStage", "upgradeTime"})) break;
          r.Number(j[i]["state"], path + ".state", p.state);
          r.Number(j[i]["finishTime"], path + ".finishTime", p.finishTime);
          r.Array(j[i]["upgradeState"], path + ".upgradeState", p.upgradeState);
          r.Array(j[i]["upgradeStage"], path + ".upgradeStage", p.upgradeStage);
          r.Array(j[i]["upgradeTime"], path + ".upgradeTime", p.upgradeTime);
        }
        break;
      case ArrayField::CampaignSave:
        if (!j.is_array()) r.Fail(m.name, "expected an array");
        for (size_t c = 0; r.ok() && c < j.size(); ++c) {
          const std::string path = std::string(m.name) + "[" + std::to_string(c) + "]";
          if (!r.Fields(j[c], path, {"missionState"})) break;
          r.Array(j[c]["missionState"], path + ".missionState", save.campaignSave.emplace_back().missionState);
        }
        break;
      case ArrayField::SceneUnlock: r.Array(j, m.name, save.sceneUnlock); break;
    }
  }
  if (r.ok() && json.size() != std::size(kGameSaveMembers)) {
    for (const auto& [key, value] : json.items()) {
      bool known = false;
      for (const GameSaveMember& m : kGameSaveMembers) known |= key == m.name;
      if (!known) r.Fail(key, "not a field of the save");
    }
  }
  std::string problem;
  if (r.ok() && !CheckSave(save, kCurrentLayout, &problem)) r.Fail("the save", problem);
  if (!r.ok()) {
    if (error) *error = r.error();
    return std::nullopt;
  }
  return save;
}

}  // namespace ail
