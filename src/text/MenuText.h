#pragma once
// The menu scene's text tables: its static labels, the texts its code shows (titles, dialogs),
// the loading tips, the aircraft model names and the mission briefings, each a list of text assets
// indexed by language (0 default/English, 1 Chinese, 2 Japanese, 3 Korean).
//
// The language is the device's, unless the player chose one on the settings page (the "lang"
// key). A language without an asset of a table reads that table in language 0, so a device set to
// a language the game has no texts for still gets a complete menu.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/TextAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {
namespace ui {
class Text;
}

namespace menu_text {
// Lines every language's table must hold.
inline constexpr size_t kStaticLines = 84;
inline constexpr size_t kDynamicLines = 57;
inline constexpr size_t kModelLines = 14;
inline constexpr size_t kMissionLines = 50;  // 10 training missions, then 20 + 20
}  // namespace menu_text

// lang_i for a system language name (SystemLanguage.h): 1 for Chinese in any script, 2 Japanese,
// 3 Korean, 0 otherwise.
int MenuLanguage(std::string_view systemLanguage);
// lang_i for a stored "lang" code ("zh" 1, "en" 0); -1 for anything else.
int LanguageOfCode(std::string_view code);
// The language the player reads, in menus and missions alike: the one chosen on the settings page
// (the "lang" key), else the device's.
int PlayerLanguage();

class MenuText : public Behaviour {
  AIL_COMPONENT(MenuText)

 public:
  std::vector<std::shared_ptr<TextAsset>> txtStatic, txtDynamic, txtAssTips, txtModels, txtMissions;
  std::vector<std::string> tarrStatic, tarrDynamic, tips, tarrModels, tarrMissions;
  std::vector<Ref<ui::Text>> menuTexts;  // filled from tarrStatic, in list order
  int lang_i = 0;

  void OnCreate() override;
  // Loads every table in `lang` and fills the labels and the catalogue's briefings.
  void Load(int lang);
  // Line `entry` of the dynamic table; empty (and reported) when the table lacks it.
  std::string Dynamic(int entry) const;
  std::string Static(int line) const;  // the same, of the static (labels') table
  std::string Model(int planeID) const;
};

}  // namespace ail
