/*
 * Turns the objective and wave records of a mission template into structs and back, lists the
 * fields the template may set, and deals the mission text out to the objectives. Reading goes
 * through a strict key-counting reader, and each record is built in a local and moved out only
 * once it has passed, so a refused record leaves the caller's value untouched. Init works on the
 * objectives already read, because their message counts decide which line goes where.
 */
#include "mission/Mission.h"

#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "text/TextLines.h"

namespace ail {

namespace {
// Reads the listed keys of a record object; a key it does not know is refused, so a misspelt
// field in a template is reported instead of silently keeping its default.
class RecordReader {
 public:
  RecordReader(const nlohmann::json& j, FieldReadContext& ctx) : j_(j), ctx_(ctx) {}
  template <class T>
  RecordReader& operator()(const char* key, T& out) {
    // After the first failure the remaining calls in a chain do nothing, so the error kept is that
    // of the first bad key. An absent key leaves the default.
    if (!ok_ || !j_.contains(key)) return *this;
    ++used_;
    if (!FieldCodec<T>::Read(j_[key], out, ctx_)) {
      ctx_.error = std::string(key) + ": " + ctx_.error;
      ok_ = false;
    }
    return *this;
  }
  bool Done(const char* what) {
    // Object keys are unique, so a count below the object's size means some key was never asked
    // for: five keys with four recognised is refused. This holds only while each key is listed
    // once per record.
    if (ok_ && used_ != j_.size()) {
      ctx_.error = std::string("unknown key in ") + what;
      ok_ = false;
    }
    return ok_;
  }

 private:
  const nlohmann::json& j_;
  FieldReadContext& ctx_;
  size_t used_ = 0;
  bool ok_ = true;
};

bool ExpectObject(const nlohmann::json& j, const char* what, FieldReadContext& ctx) {
  if (j.is_object()) return true;
  ctx.error = std::string("expected ") + what + " {...}";
  return false;
}
}  // namespace

bool FieldCodec<Objective>::Read(const nlohmann::json& j, Objective& out, FieldReadContext& ctx) {
  if (!ExpectObject(j, "an objective", ctx)) return false;
  Objective o;
  RecordReader r(j, ctx);
  r("type", o.type)("texts", o.texts)("msgs", o.msgs)("waypoint", o.waypoint)("radius", o.radius);
  r("countdown", o.countdown)("enemy", o.enemy)("friendly", o.friendly)("targets", o.targets);
  r("initTrans", o.initTrans)("initVel", o.initVel)("throttle", o.throttle)("gearState", o.gearState);
  r("timeLimit", o.timeLimit);
  if (!r.Done("an objective")) return false;
  out = std::move(o);
  return true;
}

// Every key written here must also be listed in Read, which would otherwise refuse the written
// record as having an unknown key.
nlohmann::json FieldCodec<Objective>::Write(const Objective& o, const FieldWriteContext& ctx) {
  using Refs = std::vector<Ref<GameObject>>;
  return {{"type", o.type},
          {"texts", o.texts},
          {"msgs", o.msgs},
          {"waypoint", FieldCodec<Ref<GameObject>>::Write(o.waypoint, ctx)},
          {"radius", o.radius},
          {"countdown", o.countdown},
          {"enemy", FieldCodec<Refs>::Write(o.enemy, ctx)},
          {"friendly", FieldCodec<Refs>::Write(o.friendly, ctx)},
          {"targets", FieldCodec<Refs>::Write(o.targets, ctx)},
          {"initTrans", FieldCodec<Ref<GameObject>>::Write(o.initTrans, ctx)},
          {"initVel", FieldCodec<glm::vec3>::Write(o.initVel, ctx)},
          {"throttle", o.throttle},
          {"gearState", o.gearState},
          {"timeLimit", o.timeLimit}};
}

bool FieldCodec<SurvivalWave>::Read(const nlohmann::json& j, SurvivalWave& out, FieldReadContext& ctx) {
  if (!ExpectObject(j, "a wave", ctx)) return false;
  SurvivalWave w;
  RecordReader r(j, ctx);
  r("enemyCount", w.enemyCount)("planeID", w.planeID)("transID", w.transID)("planeSpec", w.planeSpec);
  r("ai_strenth", w.ai_strenth);
  if (!r.Done("a wave")) return false;
  // A negative count becomes 0 before the cast, which would otherwise give a huge size; the test
  // below still refuses it. Lists longer than the count pass, shorter ones do not: enemyCount 2
  // with one planeID fails.
  const size_t n = w.enemyCount < 0 ? 0 : static_cast<size_t>(w.enemyCount);
  if (w.enemyCount < 0 || w.planeID.size() < n || w.transID.size() < n || w.planeSpec.size() < n ||
      w.ai_strenth.size() < n) {
    ctx.error = "a wave needs planeID, transID, planeSpec and ai_strenth entries for each of its enemyCount aircraft";
    return false;
  }
  out = std::move(w);
  return true;
}

nlohmann::json FieldCodec<SurvivalWave>::Write(const SurvivalWave& w, const FieldWriteContext&) {
  return {{"enemyCount", w.enemyCount}, {"planeID", w.planeID}, {"transID", w.transID},
          {"planeSpec", w.planeSpec}, {"ai_strenth", w.ai_strenth}};
}

AIL_REGISTER_COMPONENT(Mission, Behaviour) {
  f.Add("skyID", &Mission::skyID, FieldRange{0, 1000});
  f.Add("sec_weapon", &Mission::sec_weapon, FieldRange{0, 6});
  f.Add("texts", &Mission::texts);
  f.Add("objectives", &Mission::objectives);
  f.Add("survivalWaves", &Mission::survivalWaves);
  f.Add("waveRepeat", &Mission::waveRepeat, FieldRange{1, 1000});
  f.Add("enemyTrans", &Mission::enemyTrans);
  f.Add("homeCam", &Mission::homeCam);
  f.Add("compCamDir", &Mission::compCamDir);
  f.Add("criticals", &Mission::criticals);
  f.Add("timeLimit", &Mission::timeLimit, FieldRange{0, 1e7});
  f.Add("failText", &Mission::failText);
  f.Add("gameMode", &Mission::gameMode);
  f.Add("playerID", &Mission::playerID);
}

void Mission::Init() {
  if (!texts) return;
  textarr = SplitTextLines(texts->text, true);
  size_t line = 0;
  // The index advances even past the end of the text, so after the loop it equals the number of
  // lines the objectives need, whether or not they were there.
  auto next = [&](std::string& into) {
    if (line < textarr.size()) into = textarr[line];
    ++line;
  };
  for (Objective& o : objectives) {
    next(o.texts);
    for (std::string& m : o.msgs) next(m);
  }
  if (line < textarr.size()) {
    if (!textarr[line].empty()) failText = textarr[line];
  } else {
    LogWarning("mission", "{}: the mission text has {} lines; its objectives and failure text need {}",
               gameObject().name, textarr.size(), line + 1);
  }
}

}  // namespace ail
