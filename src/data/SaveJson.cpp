/*
 * Converts a save to one JSON object and back. Both directions walk the kGameSaveMembers table,
 * which gives the key of each top-level field and tells whether it is a scalar or one of three
 * arrays. Floats and doubles that JSON cannot hold pass through the NonFinite pair as strings.
 * Reading goes through a Reader that keeps only the first problem; array lengths are judged at the
 * end by CheckSave, and a failure at any point yields nullopt instead of a partly filled save.
 */
#include "data/SaveJson.h"

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/GameSaveFields.h"
#include "data/SaveLayout.h"

namespace ail {
namespace {

using Json = nlohmann::ordered_json;

// JSON has no NaN or infinity, but the stream carries any bit pattern: those values travel as
// strings, and a NaN that is not one of the two usual ones keeps its exact bits, so every save
// the game accepts comes back from its JSON form unchanged.
template <class T>
using BitsOf = std::conditional_t<std::is_same_v<T, double>, uint64_t, uint32_t>;

// Sign clear, exponent all ones and only the top mantissa bit set. The constants are kept as bits
// because a NaN compares unequal even to itself.
template <class T>
constexpr BitsOf<T> kQuietNaN = std::is_same_v<T, double> ? 0x7FF8000000000000u : 0x7FC00000u;
template <class T>
constexpr BitsOf<T> kSignBit = BitsOf<T>{1} << (sizeof(T) * 8 - 1);

template <class T>
std::string NonFiniteText(T v) {
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  const BitsOf<T> bits = std::bit_cast<BitsOf<T>>(v);
  if (bits == kQuietNaN<T>) return "NaN";
  if (bits == (kQuietNaN<T> | kSignBit<T>)) return "-NaN";
  char text[32];
  // The width is two hex digits per byte with leading zeros, the fixed length the reader demands:
  // the float bits 0x7fa00000 give NaN(0x7fa00000), 15 characters.
  std::snprintf(text, sizeof text, "NaN(0x%0*" PRIx64 ")", static_cast<int>(sizeof(T) * 2), static_cast<uint64_t>(bits));
  return text;
}

template <class T>
std::optional<T> NonFiniteFromText(const std::string& text) {
  if (text == "Infinity") return std::numeric_limits<T>::infinity();
  if (text == "-Infinity") return -std::numeric_limits<T>::infinity();
  if (text == "NaN") return std::bit_cast<T>(kQuietNaN<T>);
  if (text == "-NaN") return std::bit_cast<T>(kQuietNaN<T> | kSignBit<T>);
  const size_t digits = sizeof(T) * 2;
  // Six characters of prefix, the digits and the closing bracket: 8 + 7 = 15 for a float, 16 + 7 =
  // 23 for a double. A double's text is therefore refused for a float field instead of being cut
  // down.
  if (text.size() != digits + 7 || text.compare(0, 6, "NaN(0x") != 0 || text.back() != ')') return std::nullopt;
  uint64_t bits = 0;
  for (size_t i = 6; i < 6 + digits; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    bits = bits << 4 | static_cast<uint64_t>(digit);
  }
  const T v = std::bit_cast<T>(static_cast<BitsOf<T>>(bits));
  // Hex digits can spell any pattern. 0x3f800000 is the float 1 and 0x7f800000 is infinity; both
  // are refused, since those values have their own forms.
  if (!std::isnan(v)) return std::nullopt;
  return v;
}

template <class T>
Json JsonOf(T v) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(v)) return NonFiniteText(v);
  }
  return v;
}

// Reads JSON values into record fields, remembering the first problem.
class Reader {
 public:
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  void Fail(const std::string& path, const std::string& what) {
    // Later problems are dropped, so the message names the place where reading first went wrong.
    // The added colon keeps error_ non-empty, which is what ok() tests.
    if (ok()) error_ = path + ": " + what;
  }

  template <class T>
  void Number(const Json& j, const std::string& path, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!j.is_boolean()) return Fail(path, "expected true or false");
      out = j.get<bool>();
    } else if constexpr (std::is_floating_point_v<T>) {
      if (j.is_string()) {
        std::optional<T> v = NonFiniteFromText<T>(j.get<std::string>());
        if (!v) return Fail(path, "expected a number, \"NaN\", \"-NaN\", \"NaN(0x...)\", \"Infinity\" or \"-Infinity\"");
        out = *v;
        return;
      }
      if (!j.is_number()) return Fail(path, "expected a number");
      double v = j.get<double>();
      // 1e39 is a valid double but lies above the largest float, about 3.4e38, and converting it
      // would be undefined. Widening a float to double is exact, so values written by JsonOf pass
      // and narrow back unchanged.
      if (std::is_same_v<T, float> && std::abs(v) > std::numeric_limits<float>::max())
        return Fail(path, "out of range");
      out = static_cast<T>(v);
    } else {
      // The unsigned test must come first: is_number_integer() is also true for unsigned values,
      // and one above the int64_t maximum would turn negative in get<int64_t>(). For an int32_t
      // field, 2147483648 is refused either way, and -2147483649 in the next branch.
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
    // Callers index the object by these names without looking again, so they must stop when this
    // is false.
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
      std::visit([&](auto field) { out[m.name] = JsonOf(save.*field); }, *scalar);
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
          // The const operator[] below has undefined behaviour for a missing key, so a failed
          // field check has to end the loop first.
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
  // Each table name has been found by now, so a different size can only mean extra keys; the loop
  // finds the first of them to name.
  if (r.ok() && json.size() != std::size(kGameSaveMembers)) {
    for (const auto& [key, value] : json.items()) {
      bool known = false;
      for (const GameSaveMember& m : kGameSaveMembers) known |= key == m.name;
      if (!known) r.Fail(key, "not a field of the save");
    }
  }
  std::string problem;
  // Reader judged types and ranges only. An upgradeState of three numbers gets this far and fails
  // here with "has 3 entries instead of 4".
  if (r.ok() && !CheckSave(save, kCurrentLayout, &problem)) r.Fail("the save", problem);
  if (!r.ok()) {
    if (error) *error = r.error();
    return std::nullopt;
  }
  return save;
}

}  // namespace ail
