/*
 * Loads the templates and scenes of an assets folder and collects what is wrong as lines of text,
 * going on after a problem so that one run reports many. CheckContent drives a Checker: it
 * registers the component types, loads the templates, then the listed scenes, and last checks the
 * missions. The order matters, because ReadMissionScene fills the rows, languages and aircraft
 * count that the mission checks compare against. RunCheckContent prints the lines and turns them
 * into an exit status.
 */
#include "app/CheckContent.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/AllComponents.h"
#include "content/ContentLoader.h"
#include "content/TextAsset.h"
#include "mission/Objective.h"
#include "platform/core/Assets.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "survival/SurvivalWaves.h"

namespace ail::app {

namespace {
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kMissionScene = "Mission";
constexpr size_t kSurvivalRow = 4;  // mapStrings row of the survival maps
constexpr size_t kRows = 6;         // campaigns 0..2, free flight, survival, touch versions

// Holds the state of one run: the asset library that loads go through, the problems found so far,
// and what the mission scene said. The check methods return nothing about failure; they append to
// `problems`.
struct Checker {
  fs::path root;
  AssetLibrary assets;
  std::vector<std::string> problems;
  // Path of the mission scene, used to start the message about a mission it names. It is set in
  // the same call that fills `rows`, so it is known whenever there is a row to check.
  std::string sceneFile;
  // These three are looked up after registration. A null one makes Find match nothing.
  const ComponentType* missionType = nullptr;
  const ComponentType* airplaneType = nullptr;
  const ComponentType* targetType = nullptr;

  // An empty `what` leaves out the colon, so a finished message can be passed as `where`.
  // CheckMission uses this for missions the scene does not name.
  void Problem(const std::string& where, const std::string& what) {
    problems.push_back(what.empty() ? where : where + ": " + what);
  }

  // Records the loader's error as it came and returns null on failure. CheckContent ignores the
  // result, since loading the template is itself the check.
  std::shared_ptr<ObjectTemplate> Template(const std::string& name) {
    std::string error;
    auto t = assets.Get<ObjectTemplate>(name, error);
    if (!t) problems.push_back(error);
    return t;
  }

  // Returns the node's first component whose type passes IsA, so a type derived from `type` counts
  // too, unlike the exact name tests in ReadMissionScene and WavesOf. The pointer leads into the
  // node and is valid only as long as the template is.
  static const TemplateComponent* Find(const TemplateNode& node, const ComponentType* type) {
    for (const TemplateComponent& c : node.components)
      if (c.type && type && c.type->IsA(type)) return &c;
    return nullptr;
  }
  // Null when the component does not set the field. Count accepts that null, so the two can be
  // chained without a test between them.
  static const json* Field(const TemplateComponent& c, const char* name) {
    auto it = c.fields.find(name);
    return it == c.fields.end() ? nullptr : &*it;
  }
  // The node an in-tree reference points at, or -1 for an empty one.
  static int NodeOf(const json& ref, const ObjectTemplate& t) {
    // An index outside the tree also counts as empty: in a tree of 5 nodes, 4 is returned as it
    // is, while 5 and -2 both give -1.
    if (!ref.is_object() || !ref.contains("node") || !ref["node"].is_number_integer()) return -1;
    const int n = ref["node"].get<int>();
    return n >= 0 && static_cast<size_t>(n) < t.nodes.size() ? n : -1;
  }
  static size_t Count(const json* list) { return list && list->is_array() ? list->size() : 0; }

  // The mission scene's mission names per row and its mission text sets per language.
  std::vector<std::vector<std::string>> rows;
  // languages[l][k] is the asset name of text k in language l. Language 0 is the one a mission's
  // reference is looked up in; the others are matched by position.
  std::vector<std::vector<std::string>> languages;
  // Upper limit for planeID in wave tables. It stays 0 without a GameControl, and then every
  // planeID is reported.
  size_t airplanes = 0;

  void ReadMissionScene(const ObjectTemplate& scene, const std::string& file) {
    for (const TemplateNode& node : scene.nodes)
      for (const TemplateComponent& c : node.components) {
        if (!c.type) continue;
        if (c.type->name == "GameControl") {
          // A row without "names" still adds an empty list, which keeps the indices of `rows`
          // equal to those of mapStrings; kSurvivalRow depends on that.
          if (const json* m = Field(c, "mapStrings"); m && m->is_array())
            for (const json& row : *m) rows.push_back(row.value("names", std::vector<std::string>{}));
          airplanes = Count(Field(c, "airplanes"));
          if (rows.size() < kRows)
            Problem(node.source, "GameControl.mapStrings: " + std::to_string(rows.size()) + " rows, the game needs " +
                                     std::to_string(kRows) + " (campaigns 0 to 2, free flight, survival, touch versions)");
        } else if (c.type->name == "GameText") {
          if (const json* langs = Field(c, "missionLangs"); langs && langs->is_array())
            for (const json& l : *langs) languages.push_back(l.value("missionTexts", std::vector<std::string>{}));
        }
      }
    if (rows.empty()) Problem(file, "no GameControl with mapStrings");
  }

  // `listed`: where the mission scene names it, for the message when it is missing.
  void CheckMission(const std::string& name, bool survival, const std::string& listed) {
    // The pointers `root` and `mission` taken below lead into `t`, which must therefore live until
    // the last check has run.
    std::string error;
    auto t = assets.Get<ObjectTemplate>("Missions/" + name, error);
    // With a `listed` place, the message starts there and the loader's error follows; without one,
    // the error stands alone.
    if (!t) return Problem(listed.empty() ? error : listed, listed.empty() ? "" : error);
    const TemplateNode* root = nullptr;
    const TemplateComponent* mission = nullptr;
    // The first node with a Mission record decides; any later one is not looked at. If no node has
    // one, the last Find leaves `mission` null for the test below.
    for (const TemplateNode& node : t->nodes)
      if ((mission = Find(node, missionType))) {
        root = &node;
        break;
      }
    if (!mission) return Problem("Missions/" + name, "no Mission record: the mission scene cannot start it");
    const std::string& where = root->source;
    const json* objectives = Field(*mission, "objectives");
    const size_t count = Count(objectives);
    if (count == 0) Problem(where, "Mission.objectives: empty");
    // Text lines the objectives use up: one headline each plus one for every entry in msgs.
    // Objectives with 2, 0 and 1 messages take 3 + 1 + 2 = 6 lines.
    size_t lines = 0;
    for (size_t i = 0; i < count; ++i) {
      const json& o = (*objectives)[i];
      const std::string at = "Mission.objectives[" + std::to_string(i) + "]";
      lines += 1 + Count(o.contains("msgs") ? &o["msgs"] : nullptr);
      if (i == 0 && o.value("type", 0) == objective_type::kCinematic)
        Problem(where, at + ".type: a cinematic (3) cannot come first: its entry looks at the objective before it");
      for (const char* list : {"enemy", "friendly"})
        if (o.contains(list) && o[list].is_array())
          for (size_t k = 0; k < o[list].size(); ++k)
            if (NodeOf(o[list][k], *t) < 0)
              Problem(where, at + "." + list + "[" + std::to_string(k) + "]: empty entry (every entry must name an object)");
    }
    CheckTexts("Missions/" + name, *mission, lines);
    CheckWaves(where, *mission, WavesOf(*t, *mission), survival);
    CheckRoutes(*t);
  }

  // Finds the mission's reference in language 0 and uses its position to pick the matching file in
  // each language, then counts that file's lines. `needed` is the number of lines the objectives
  // take, without the failure text.
  void CheckTexts(const std::string& where, const TemplateComponent& mission, size_t needed) {
    // `where`: the mission's template name.
    const json* texts = Field(mission, "texts");
    if (!texts || !texts->is_string() || texts->get<std::string>().empty()) return;  // authored texts only
    const std::string reference = texts->get<std::string>();
    // With no languages read, the set is empty, so a mission that refers to a text is reported
    // rather than languages[0] being read out of range.
    const auto& set = languages.empty() ? std::vector<std::string>{} : languages[0];
    const auto at = std::find(set.begin(), set.end(), reference);
    // Without a position there is nothing to look up in the other languages, so this one problem
    // ends the check.
    if (at == set.end()) {
      Problem(where, "Mission.texts: \"" + reference + "\" is not in the mission scene's GameText.missionLangs[0], so no language finds it");
      return;
    }
    const size_t k = static_cast<size_t>(at - set.begin());
    for (size_t l = 0; l < languages.size(); ++l) {
      // A shorter list in one language is a problem of that language alone; the others are still
      // checked.
      if (k >= languages[l].size()) {
        Problem(where, "Mission.texts: GameText.missionLangs[" + std::to_string(l) + "] has no entry " + std::to_string(k));
        continue;
      }
      std::string error;
      auto text = assets.Get<TextAsset>(languages[l][k], error);
      if (!text) {
        problems.push_back(error);
        continue;
      }
      // Lines are newlines plus one, so a newline at the very end opens one more, empty line. That
      // can serve as the empty failure text: with 6 lines needed, six lines each ending in a
      // newline count as 7 and pass.
      const size_t have = static_cast<size_t>(std::count(text->text.begin(), text->text.end(), '\n')) + 1;
      if (have < needed + 1)
        Problem((root / "text" / (languages[l][k] + ".txt")).string(),
                std::to_string(have) + " lines: the objectives of " + where + " take " +
                                     std::to_string(needed) + " and the failure text needs one more (it may be empty)");
    }
  }

  // The table the mission is fought with: the standard one when the tree builds it as it is
  // created (a SurvivalWaves component), else the template's own.
  static json WavesOf(const ObjectTemplate& t, const TemplateComponent& mission) {
    // The component may sit on any node of the tree, and it wins even when the mission has a table
    // of its own.
    for (const TemplateNode& node : t.nodes)
      for (const TemplateComponent& c : node.components)
        if (c.type && c.type->name == "SurvivalWaves") {
          // Rebuilt as JSON under the field names a template uses, so CheckWaves can treat both
          // kinds of table alike.
          json table = json::array();
          for (const SurvivalWave& w : StandardSurvivalWaves())
            table.push_back({{"enemyCount", w.enemyCount}, {"planeID", w.planeID}, {"transID", w.transID},
                             {"planeSpec", w.planeSpec}, {"ai_strenth", w.ai_strenth}});
          return table;
        }
    const json* own = Field(mission, "survivalWaves");
    return own && own->is_array() ? *own : json::array();
  }

  // `survival` matters only for an empty table, which other missions may have. A table that is
  // present is checked in full for every mission.
  void CheckWaves(const std::string& where, const TemplateComponent& mission, const json& table, bool survival) {
    const json* waves = &table;
    const size_t length = Count(waves);
    if (length == 0) {
      if (survival) Problem(where, "Mission.survivalWaves: empty, a survival mission cannot be fought without waves");
      return;
    }
    const json* repeat = Field(mission, "waveRepeat");
    // A missing or non-numeric waveRepeat is read as 0 and so is reported below. For a table of 10
    // waves, 1 to 10 pass, while 0 and 11 do not.
    const long r = repeat && repeat->is_number() ? repeat->get<long>() : 0;
    if (r < 1 || static_cast<size_t>(r) > length)
      Problem(where, "Mission.waveRepeat: " + std::to_string(r) + ", must be 1 to the table's length " + std::to_string(length));
    // Upper limit for transID, whose values are indices into this list.
    const size_t spawns = Count(Field(mission, "enemyTrans"));
    for (size_t w = 0; w < length; ++w) {
      const json& wave = (*waves)[w];
      const std::string at = "Mission.survivalWaves[" + std::to_string(w) + "]";
      const long n = wave.value("enemyCount", 0L);
      // A missing enemyCount is read as 0 and reported here. The list lengths are then not
      // compared, so one bad count does not bring four more messages with it.
      if (n < 1) Problem(where, at + ".enemyCount: " + std::to_string(n) + ", a wave needs an aircraft");
      // Each list needs one entry per aircraft: an enemyCount of 3 with two planeID values gives
      // "2 entries for 3 aircraft".
      for (const char* list : {"planeID", "transID", "planeSpec", "ai_strenth"}) {
        const size_t size = wave.contains(list) && wave[list].is_array() ? wave[list].size() : 0;
        if (n >= 1 && size != static_cast<size_t>(n))
          Problem(where, at + "." + list + ": " + std::to_string(size) + " entries for " + std::to_string(n) + " aircraft");
      }
      // Reports entries that are not whole numbers from 0 to limit - 1: with a limit of 14, 13
      // passes, while 14 and -1 are reported. The order of the tests matters, since the value is
      // read only once it is known to be an integer and made unsigned only once it is not
      // negative. A list that is absent is passed over, because the checks above have already
      // reported it.
      auto bounded = [&](const char* list, size_t limit, const char* what) {
        if (!wave.contains(list) || !wave[list].is_array()) return;
        for (size_t i = 0; i < wave[list].size(); ++i)
          if (const json& v = wave[list][i]; !v.is_number_integer() || v.get<long>() < 0 || static_cast<size_t>(v.get<long>()) >= limit)
            Problem(where, at + "." + list + "[" + std::to_string(i) + "]: " + v.dump() + ", there are " +
                               std::to_string(limit) + " " + what);
      };
      bounded("planeID", airplanes, "aircraft templates in GameControl.airplanes");
      bounded("transID", spawns, "spawn markers in Mission.enemyTrans");
    }
  }

  void CheckRoutes(const ObjectTemplate& t) {
    for (const TemplateNode& node : t.nodes) {
      const TemplateComponent* plane = Find(node, airplaneType);
      if (!plane) continue;
      const json* ai = Field(*plane, "isAI");
      // Only an aircraft whose template sets isAI to true is held to the route rules; one that
      // leaves the field out is skipped.
      if (!ai || !ai->is_boolean() || !ai->get<bool>()) continue;
      const json* route = Field(*plane, "waypoint");
      if (Count(route) == 0) {
        Problem(node.source, "Airplane.waypoint: an AI aircraft needs a route point (the behaviours fly towards it)");
        // The last point is read next, and neither a missing nor an empty route has one.
        continue;
      }
      // An empty last entry gives -1 and is accepted: as the message below says, it stands for the
      // player.
      const int last = NodeOf(route->back(), t);
      if (last >= 0 && Find(t.nodes[static_cast<size_t>(last)], targetType))
        Problem(node.source, "Airplane.waypoint[" + std::to_string(route->size() - 1) +
                                 "]: the route ends with a target; end it with a point, or an empty entry for the player");
    }
  }
};
}  // namespace

std::vector<std::string> CheckContent(const fs::path& root) {
  // Has to come before the type lookups and the loading below, which both depend on registered
  // names.
  RegisterAllComponents();
  Checker c;
  c.root = root;
  c.missionType = ComponentRegistry::Find("Mission");
  c.airplaneType = ComponentRegistry::Find("Airplane");
  c.targetType = ComponentRegistry::Find("Target");
  // Must precede the first Get on the library, which needs the loaders to turn a name into an
  // asset.
  content::InstallLoaders(c.assets, root);

  // Every template file, in a stable order.
  const fs::path templates = root / "templates";
  std::vector<std::string> names;
  // With an error code the directory walk does not throw. A failure, such as a missing folder,
  // ends the loop and is reported after it, and the names found until then are still used.
  std::error_code ec;
  for (fs::recursive_directory_iterator it(templates, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json")
      names.push_back(fs::relative(it->path(), templates).replace_extension().generic_string());
  if (ec) c.problems.push_back(templates.string() + ": " + ec.message());
  // Directory order is unspecified; sorting keeps the output the same from run to run. The names
  // are relative, without extension and with forward slashes, as in "Missions/M1", which the
  // prefix test further down relies on.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) c.Template(name);

  // Every scene of the scene list.
  const fs::path index = root / "scenes" / "index.json";
  std::ifstream in(index);
  // The last argument turns exceptions off: a missing or malformed file gives a discarded value,
  // which is not an array and so is reported below.
  const json list = json::parse(in, nullptr, false);
  if (!list.is_array()) {
    c.problems.push_back(index.string() + ": not a JSON list of scene names");
    // Without the scene list no mission scene can be read, so the mission checks are left out and
    // only the template problems are returned.
    return c.problems;
  }
  for (const json& entry : list) {
    if (!entry.is_string()) continue;
    const std::string scene = entry.get<std::string>();
    std::string error;
    const fs::path file = root / "scenes" / (scene + ".json");
    auto t = content::LoadTemplateFile(file, scene, c.assets, error);
    if (!t) c.problems.push_back(error);
    else if (scene == kMissionScene) c.ReadMissionScene(*t, c.sceneFile = file.string());
  }

  // Every mission the mission scene can start, once each, then the other mission templates.
  std::vector<std::string> checked;
  for (size_t r = 0; r < c.rows.size(); ++r)
    for (size_t i = 0; i < c.rows[r].size(); ++i) {
      const std::string& name = c.rows[r][i];
      // A mission named in several rows is checked at its first place, which also decides the
      // `survival` flag and the position given in the message.
      if (std::find(checked.begin(), checked.end(), name) != checked.end()) continue;
      checked.push_back(name);
      c.CheckMission(name, r == kSurvivalRow,
                     c.sceneFile + ": GameControl: GameControl.mapStrings[" + std::to_string(r) + "].names[" + std::to_string(i) + "]");
    }
  for (const std::string& name : names)
    if (name.rfind("Missions/", 0) == 0) {
      // Drops the nine characters of "Missions/", which CheckMission puts back in front. These
      // missions are in no row, so they are checked as ordinary ones that may lack waves.
      const std::string mission = name.substr(9);
      if (std::find(checked.begin(), checked.end(), mission) == checked.end()) c.CheckMission(mission, false, "");
    }
  return c.problems;
}

int RunCheckContent(const Options& options, const std::vector<std::string>& args) {
  std::optional<std::string> folder = options.assets;
  for (size_t i = 0; i < args.size(); ++i) {
    // An --assets here replaces the one in `options`, and the last one given wins. As the final
    // word, with no folder after it, it falls through to the usage error.
    if (args[i] == "--assets" && i + 1 < args.size()) {
      folder = args[++i];
      continue;
    }
    std::fprintf(stderr, "aileron: check-content takes only --assets DIR, not \"%s\"\n", args[i].c_str());
    return 2;
  }
  const fs::path root = content::FindAssetsRoot(folder);
  const std::vector<std::string> problems = CheckContent(root);
  // Problems go to standard output and command line mistakes to standard error, so the list can be
  // redirected on its own.
  for (const std::string& p : problems) std::printf("%s\n", p.c_str());
  if (problems.empty()) std::printf("check-content: %s is clean\n", root.string().c_str());
  else std::printf("check-content: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s", root.string().c_str());
  return problems.empty() ? 0 : 1;
}

}  // namespace ail::app
