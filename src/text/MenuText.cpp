/*
 * Turns per-language text assets into line tables, fills the menu labels and mission catalogue
 * from them, and serves single lines by number. PlayerLanguage picks the language index and
 * OnCreate hands it to Load, which replaces all five tables before it writes labels or briefings.
 * The line getters read what Load last stored, so they return empty strings until it has run.
 */
#include "text/MenuText.h"

#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/Text.h"
#include "text/TextLines.h"

namespace ail {

AIL_REGISTER_COMPONENT(MenuText, Behaviour) {
  f.Add("txtStatic", &MenuText::txtStatic);
  f.Add("txtDynamic", &MenuText::txtDynamic);
  f.Add("txtAssTips", &MenuText::txtAssTips);
  f.Add("txtModels", &MenuText::txtModels);
  f.Add("txtMissions", &MenuText::txtMissions);
  f.Add("menuTexts", &MenuText::menuTexts);
}

int MenuLanguage(std::string_view systemLanguage) {
  if (systemLanguage == "Chinese" || systemLanguage == "ChineseSimplified" || systemLanguage == "ChineseTraditional")
    return 1;
  if (systemLanguage == "Japanese") return 2;
  if (systemLanguage == "Korean") return 3;
  return 0;
}

int LanguageOfCode(std::string_view code) {
  if (code == "zh") return 1;
  if (code == "en") return 0;
  return -1;
}

namespace {
// The table's lines in `lang`, else in language 0, else none.
std::vector<std::string> Lines(const std::vector<std::shared_ptr<TextAsset>>& assets, int lang, bool expand) {
  // Index 2 with only two assets, or a null asset there, falls through to index 0; an existing
  // asset ends the search even if its text is empty.
  for (int k : {lang, 0}) {
    if (k >= 0 && static_cast<size_t>(k) < assets.size() && assets[static_cast<size_t>(k)])
      return SplitTextLines(assets[static_cast<size_t>(k)]->text, expand);
  }
  return {};
}
}  // namespace

int PlayerLanguage() {
  const int chosen = LanguageOfCode(keys::Get(device().settings, keys::kLang));
  // 0 is a real choice, hence >= 0: "en" on a Japanese device gives 0, while an unknown code gives
  // -1 and leaves the device's 2.
  return chosen >= 0 ? chosen : MenuLanguage(device().systemLanguage);
}

void MenuText::OnCreate() { Load(PlayerLanguage()); }

void MenuText::Load(int lang) {
  lang_i = lang;
  tarrStatic = Lines(txtStatic, lang, true);
  tarrDynamic = Lines(txtDynamic, lang, true);
  tips = Lines(txtAssTips, lang, true);
  tarrModels = Lines(txtModels, lang, false);
  tarrMissions = Lines(txtMissions, lang, true);
  // A null label is skipped but still uses up its line number, so label k stays paired with line
  // k.
  for (size_t k = 0; k < menuTexts.size() && k < tarrStatic.size(); ++k)
    if (ui::Text* label = menuTexts[k].get()) label->text = tarrStatic[k];
  // The briefings go to the catalogue in campaign order, one line per mission.
  size_t line = 0;
  for (CAMPAIGNDATA& campaign : GameData::campaignData)
    for (MISSIONDATA& mission : campaign.missionData)
      if (line < tarrMissions.size()) mission.descript = tarrMissions[line++];
}

namespace {
std::string LineOf(const std::vector<std::string>& table, int entry, const char* name) {
  if (entry >= 0 && static_cast<size_t>(entry) < table.size()) return table[static_cast<size_t>(entry)];
  LogWarning("text", "the menu's {} table has no line {}", name, entry);
  return {};
}
}  // namespace

std::string MenuText::Dynamic(int entry) const { return LineOf(tarrDynamic, entry, "dynamic"); }

std::string MenuText::Static(int line) const { return LineOf(tarrStatic, line, "static"); }

// A missing model line returns empty without the warning that LineOf logs.
std::string MenuText::Model(int planeID) const {
  return planeID >= 0 && static_cast<size_t>(planeID) < tarrModels.size() ? tarrModels[static_cast<size_t>(planeID)]
                                                                           : std::string();
}

}  // namespace ail
