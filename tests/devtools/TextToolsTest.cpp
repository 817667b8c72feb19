// The translators' text tools, run as their scene starts: the mission export and its read-back,
// the split of translated mission lines by the reference files, and that scene data names only a
// file under texttools/ in the data directory.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "devtools/texttools/MissionToText.h"
#include "devtools/texttools/TranslateToMenu.h"
#include "mission/Mission.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "text/GameText.h"
#include "text/MenuText.h"

namespace ail::test {
namespace {

// Gives each test its own data directory and engine. A tool does its work during the first engine
// step after it is created, so a test sets the tool's fields before calling Step.
class TextTools : public ::testing::Test {
 protected:
  void SetUp() override { InstallDevice(std::make_unique<Device>(dir_.path())); }
  void TearDown() override { InstallDevice(nullptr); }
  // Reads raw bytes, so line endings compare exactly. A file that was not written reads as an
  // empty string and fails the comparison instead of throwing.
  std::string Written(const std::string& name) const {
    std::ifstream in(dir_.path() / "texttools" / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // One objective has messages and one has none, so the export must give four lines: a text, its
  // two messages, then the next text.
  Mission& MakeMission() {
    Mission& m = *engine_.CreateObject("Mission")->AddComponent<Mission>();
    Objective a, b;
    a.texts = "Take off";
    a.msgs = {"Climb to 500 ft", "Turn left"};
    b.texts = "Land";
    m.objectives = {a, b};
    return m;
  }
  Engine engine_;
  TempDir dir_;
};

TEST_F(TextTools, MissionTextsGoOutAndComeBackInObjectiveOrder) {
  Mission& m = MakeMission();
  auto* tool = engine_.CreateObject("Tool")->AddComponent<MissionToText>();
  // Mixes both kinds of separator and a drive letter; all of it must reduce to export.txt inside
  // texttools.
  tool->fileName = "../../outside/D:\\export.txt";  // only the file name counts
  engine_.Step();
  EXPECT_EQ(Written("export.txt"), "Take off\nClimb to 500 ft\nTurn left\nLand\n");
  EXPECT_FALSE(std::filesystem::exists(dir_.path().parent_path() / "outside"));

  // Three lines for four slots, so the last objective has no line to take. The temporary stream
  // closes at the end of this statement, so the text is on disk before the next step reads it.
  std::ofstream(dir_.path() / "texttools" / "export.txt") << "Décollez\nMontez à 500 ft\nVirez à gauche";
  auto* back = engine_.CreateObject("Back")->AddComponent<MissionToText>();
  back->fileName = "export.txt";
  back->writeText = false;
  engine_.Step();
  EXPECT_EQ(m.objectives[0].texts, "Décollez");
  EXPECT_EQ(m.objectives[0].msgs[1], "Virez à gauche");
  EXPECT_EQ(m.objectives[1].texts, "Land") << "a short file leaves the rest as it was";
}

TEST_F(TextTools, TranslatedMissionLinesFollowTheReferenceFilesEmptyLinesIncluded) {
  auto* text = engine_.CreateObject("GameText")->AddComponent<GameText>();
  auto asset = [](const char* t) { return std::make_shared<TextAsset>(TextAsset{t}); };
  // The reference files sit in the second language entry. The empty middle line of the first file
  // takes no translated line, so "Land" goes to its third line and "Head home" to the second file.
  text->missionLangs = {MissionLangugage{}, MissionLangugage{{asset("起飞\n\n降落"), asset("返航")}}};
  auto* tool = engine_.CreateObject("Tool")->AddComponent<TranslateToMenu>();
  tool->gameText = text;
  tool->txtMission = asset("Take off\nLand\nHead home");
  engine_.Step();
  EXPECT_EQ(Written("Mission0.txt"), "Take off\n\nLand");
  EXPECT_EQ(Written("Mission1.txt"), "Head home");
}

TEST_F(TextTools, TheMasterListSplitsIntoTheFourInterfaceTables) {
  auto asset = [](const char* t) { return std::make_shared<TextAsset>(TextAsset{t}); };
  auto* menu = engine_.CreateObject("MenuText")->AddComponent<MenuText>();
  menu->txtStatic = {asset("Play\nHangar")};
  menu->txtDynamic = {asset("Fuel")};
  auto* game = engine_.CreateObject("GameText")->AddComponent<GameText>();
  game->txtStatic = {asset("Retry")};
  game->txtDynamic = {asset("Time over\nWave")};
  auto* tool = engine_.CreateObject("Tool")->AddComponent<TranslateToMenu>();
  tool->gameText = game;
  tool->menuText = menu;
  // Six lines are dealt out in table order by the length of each reference: two, one, one and two.
  // Unlike the mission files, these tables end their last line with a newline.
  tool->txtMenu = asset("开始\n机库\n燃料\n重试\n时间到\n波次");
  engine_.Step();
  EXPECT_EQ(Written("MenuStatic.txt"), "开始\n机库\n");
  EXPECT_EQ(Written("MenuDynamic.txt"), "燃料\n");
  EXPECT_EQ(Written("GameStatic.txt"), "重试\n");
  EXPECT_EQ(Written("GameDynamic.txt"), "时间到\n波次\n");
}

}  // namespace
}  // namespace ail::test
