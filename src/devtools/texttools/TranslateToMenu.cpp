/*
 * Cuts long translated texts into files whose line counts match the game's own tables.
 * OnSceneStart runs the menu split first if its source is set, then the mission split. Each split
 * walks its source with one running index that carries on from file to file, so a line too many or
 * too few shifts what follows. The tarr vectors are scratch space, refilled for each split or
 * file.
 */
#include "devtools/texttools/TranslateToMenu.h"

#include <array>

#include "devtools/texttools/ToolFiles.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "text/GameText.h"
#include "text/MenuText.h"
#include "text/TextLines.h"

namespace ail {

AIL_REGISTER_COMPONENT(TranslateToMenu, Behaviour) {
  f.Add("gameText", &TranslateToMenu::gameText);
  f.Add("menuText", &TranslateToMenu::menuText);
  f.Add("txtMenu", &TranslateToMenu::txtMenu);
  f.Add("txtMission", &TranslateToMenu::txtMission);
  f.Add("fileName", &TranslateToMenu::fileName);
}

namespace {
size_t LinesOf(const std::vector<std::shared_ptr<TextAsset>>& tables) {
  // Only entry 0, language 0, sets the length; a missing table counts as 0 lines and takes none of
  // the source.
  return !tables.empty() && tables[0] ? SplitTextLines(tables[0]->text, false).size() : 0;
}
std::string Joined(const std::vector<std::string>& lines, bool lineFeedAfterLast) {
  std::string out;
  for (size_t k = 0; k < lines.size(); ++k) {
    out += lines[k];
    if (lineFeedAfterLast || k + 1 < lines.size()) out += '\n';
  }
  return out;
}
}  // namespace

void TranslateToMenu::OnSceneStart() {
  if (txtMenu) TextMenu();
  if (!txtMission) return;
  const GameText* text = gameText.get();
  if (!text || text->missionLangs.size() < 2) {
    LogError("texttools", "TranslateToMenu: the mission split needs gameText with a language-1 mission set");
    return;
  }
  tarrMission = SplitTextLines(txtMission->text, false);
  line_i = 0;
  const auto& references = text->missionLangs[1].missionTexts;
  for (j = 0; static_cast<size_t>(j) < references.size(); ++j) {
    // A missing reference gives an empty file and uses no translated line, so the numbering of the
    // others holds.
    tarrRef = references[static_cast<size_t>(j)] ? SplitTextLines(references[static_cast<size_t>(j)]->text, false)
                                                 : std::vector<std::string>();
    tarrWrite.clear();
    for (i = 0; static_cast<size_t>(i) < tarrRef.size(); ++i) {
      const bool empty = tarrRef[static_cast<size_t>(i)].empty();
      const bool left = static_cast<size_t>(line_i) < tarrMission.size();
      // References "A", "", "B" with translated lines x, y give x, an empty line, y. Once the
      // translation runs out the rest stay empty, so the file keeps the reference's line count.
      tarrWrite.push_back(empty || !left ? std::string() : tarrMission[static_cast<size_t>(line_i++)]);
    }
    texttools::WriteToolFile(fileName + std::to_string(j) + ".txt", Joined(tarrWrite, false));
  }
  // line_i cannot pass the size, so a difference means translated lines were left over.
  if (static_cast<size_t>(line_i) != tarrMission.size())
    LogWarning("texttools", "TranslateToMenu: {} translated mission lines, the references take {}", tarrMission.size(), line_i);
}

void TranslateToMenu::TextMenu() {
  const GameText* game = gameText.get();
  const MenuText* menu = menuText.get();
  if (!txtMenu || !game || !menu) {
    LogError("texttools", "TextMenu: needs txtMenu, gameText and menuText");
    return;
  }
  tarrMenu = SplitTextLines(txtMenu->text, false);
  const std::array<std::pair<const char*, size_t>, 4> tables = {{{"MenuStatic.txt", LinesOf(menu->txtStatic)},
                                                                 {"MenuDynamic.txt", LinesOf(menu->txtDynamic)},
                                                                 {"GameStatic.txt", LinesOf(game->txtStatic)},
                                                                 {"GameDynamic.txt", LinesOf(game->txtDynamic)}}};
  size_t at = 0;
  for (const auto& [name, count] : tables) {
    // Filled with blanks first, so the file has all its lines even when the master text runs out.
    tarrWrite.assign(count, std::string());
    for (size_t k = 0; k < count && at < tarrMenu.size(); ++k) tarrWrite[k] = tarrMenu[at++];
    texttools::WriteToolFile(name, Joined(tarrWrite, true));
  }
  if (at != tarrMenu.size()) LogWarning("texttools", "TextMenu: {} master lines, the tables take {}", tarrMenu.size(), at);
}

}  // namespace ail
