#pragma once
// Authoring tool: splits translators' files back into the game's text tables, when its scene
// starts, for each of its two sources that is set. It splits `txtMission` (every translated mission line, one file after another) into one
// file per mission text of language 1, "Mission<j>.txt", with the reference file's line count: an
// empty reference line stays empty, every other takes the next translated line. TextMenu splits
// `txtMenu` (the four interface tables one after another: menu static, menu dynamic, mission
// static, mission dynamic, as long as language 0's) into "MenuStatic.txt", "MenuDynamic.txt",
// "GameStatic.txt" and "GameDynamic.txt". Files go to texttools/ in the data directory.
#include <memory>
#include <string>
#include <vector>

#include "content/TextAsset.h"
#include "platform/core/Behaviour.h"
#include "platform/core/ComponentDecl.h"
#include "platform/core/Ref.h"

namespace ail {

class GameText;
class MenuText;

class TranslateToMenu : public Behaviour {
  AIL_COMPONENT(TranslateToMenu)

 public:
  Ref<GameText> gameText;
  Ref<MenuText> menuText;
  std::shared_ptr<TextAsset> txtMenu, txtMission;
  std::vector<std::string> tarrMenu, tarrMission, tarrWrite, tarrRef;
  std::string fileName = "Mission";  // prefix of the mission files
  int i = 0, j = 0, line_i = 0;

  void OnSceneStart() override;
  void TextMenu();
};

}  // namespace ail
