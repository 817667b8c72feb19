#pragma once
// The mission scene's text tables: the static labels of its interface and the texts its code shows
// (failure reasons, wave messages, dialog texts, objective lines), each a list of text assets
// indexed by language, plus the per-language versions of every mission's own text file.
//
// Languages: 0 default, 1 Chinese, 2 Japanese, 3 Korean. The mission scene always uses 1.
#include <memory>
#include <string>
#include <vector>

#include "content/TextAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

namespace ui {
class Text;
}

// One language's mission text files, in the same order as the reference set.
struct MissionLangugage {
  std::vector<std::shared_ptr<TextAsset>> missionTexts;
};

// Dynamic text lines the mission code names.
namespace game_text {
inline constexpr int kFailDestroyed = 0, kFailTimeOver = 1, kFailCeiling = 2, kFailLost = 3;
inline constexpr int kObjectiveComplete = 32;
inline constexpr int kFailLeftArea = 35;
}  // namespace game_text

class GameText : public Behaviour {
  AIL_COMPONENT(GameText)

 public:
  std::vector<std::shared_ptr<TextAsset>> txtStatic;   // per language: static labels (29 lines)
  std::vector<std::shared_ptr<TextAsset>> txtDynamic;  // per language: texts the code shows (36 lines)
  std::vector<std::string> tarrStatic, tarrDynamic;
  std::vector<Ref<ui::Text>> uiTexts;                  // filled from the static table, in order
  std::vector<MissionLangugage> missionLangs;          // [0] the reference set templates point to
  int lang_i = 0;

  // Called by the mission controller at start-up: loads the tables of the player's language (the
  // menu's: the settings page's choice, else the device's; language 0 where the tables have none).
  // A missing asset leaves its table as it was.
  void Init();
  // The current language's version of the reference mission text `textA`, or null.
  std::shared_ptr<TextAsset> FindText(const std::shared_ptr<TextAsset>& textA) const;
  // Line `line` of the dynamic table; empty when the table lacks it (an authoring error, reported).
  std::string Dynamic(int line) const;
};

}  // namespace ail
