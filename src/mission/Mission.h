#pragma once
// The root record of a mission template: the script (objectives), the survival wave table, the
// objects that must survive, spawn points and camera hints. The template's aircraft, ships,
// vehicles and markers are its children, and the records refer to them.
//
// In a template file ("Missions/Name" is assets/templates/Missions/Name.json) objectives and
// waves are objects whose keys are the record's fields; a key the record lacks is refused:
//   {"name": "Name", "components": [{"type": "Mission", "texts": "Missions/Name_en",
//     "objectives": [{"type": 100, "initTrans": {"ref": "Name/Start"}, "initVel": [0, 0, 80]},
//                    {"type": 0, "waypoint": {"ref": "Name/WP"}, "radius": 400}, {"type": 101}],
//     "survivalWaves": [{"enemyCount": 1, "planeID": [0], "transID": [0], "planeSpec": [0.1],
//                        "ai_strenth": [0.35]}]}],
//    "children": [{"name": "Start", "position": [0, 510, -1700]}, ...]}
#include <memory>
#include <string>
#include <vector>

#include "content/TextAsset.h"
#include "mission/Objective.h"
#include "mission/SurvivalWave.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

namespace ail {

template <>
struct FieldCodec<Objective> {
  static bool Read(const nlohmann::json& j, Objective& out, FieldReadContext& ctx);
  static nlohmann::json Write(const Objective& o, const FieldWriteContext& ctx);
};
template <>
struct FieldCodec<SurvivalWave> {
  static bool Read(const nlohmann::json& j, SurvivalWave& out, FieldReadContext& ctx);
  static nlohmann::json Write(const SurvivalWave& w, const FieldWriteContext& ctx);
};

class Mission : public Behaviour {
  AIL_COMPONENT(Mission)

 public:
  int skyID = 0;
  int sec_weapon = 0;  // sec_weapon:: codes, campaign missions
  std::shared_ptr<TextAsset> texts;  // the reference language; start-up swaps in the current one
  std::vector<std::string> textarr;
  std::vector<Objective> objectives;
  std::vector<SurvivalWave> survivalWaves;
  int waveRepeat = 1;  // trailing waves that repeat after the table's end
  std::vector<Ref<GameObject>> enemyTrans;
  Ref<GameObject> homeCam;
  int compCamDir = 1;
  std::vector<Ref<GameObject>> criticals;
  float timeLimit = 0;  // s from scene start; 0 none
  std::string failText;
  int gameMode = 0, playerID = 0;  // carried by templates, not consulted

  // Splits `texts` into lines and hands them out: per objective its headline, then one line per
  // `msgs` entry; a non-empty line after the last objective becomes `failText`. Without `texts`
  // the authored texts stay. A text with too few lines leaves the rest as authored (reported).
  void Init();
};

}  // namespace ail
