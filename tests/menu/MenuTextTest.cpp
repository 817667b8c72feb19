// The menu's text tables as they ship (every table, both languages, every line the code names),
// the publisher's dictionary, and the splash scene that opens the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Session.h"
#include "content/ContentLoader.h"
#include "data/GameData.h"
#include "data/SettingsKeys.h"
#include "host/HostApp.h"
#include "host/JSInterface.h"
#include "host/SimulatedHost.h"
#include "host/Splash.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontFile.h"
#include "platform/ui/Utf8.h"
#include "text/LocalizationManager.h"
#include "text/MenuText.h"
#include "text/TextLines.h"

namespace ail::test {
namespace {

// The tables are read straight from the source tree through a path macro set by the build, so the
// tests see the files under assets/text themselves, whatever the working directory.
const std::filesystem::path kText = std::filesystem::path(AILERON_SOURCE_DIR) / "assets" / "text";

// Returns the file's bytes unchanged; binary mode keeps carriage returns and UTF-8 sequences as
// stored. A file that cannot be opened gives an empty string and no error, so it shows only
// through the caller's own checks.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Table {
  const char* name;  // under assets/text/, without the language suffix
  size_t lines;      // at least
};

// Missing lines must be impossible to ship: every table of both scenes holds its lines in both
// languages, the same number in each, so no translation shifts the lines after a gap.
TEST(MenuTables, EveryTableHoldsItsLinesInEveryLanguage) {
  const Table tables[] = {{"Menu/Static", menu_text::kStaticLines}, {"Menu/Dynamic", menu_text::kDynamicLines},
                          {"Menu/Models", menu_text::kModelLines},  {"Menu/Missions", menu_text::kMissionLines},
                          {"Menu/Tips", 1},                          {"Game/Static", 29},
                          {"Game/Dynamic", 36}};
  // English is held to the minimum and Chinese to the English count, so both meet the minimum
  // together. Extra lines pass as long as both languages have them.
  for (const Table& t : tables) {
    const auto en = SplitTextLines(Read(kText / (std::string(t.name) + "_en.txt")), false);
    const auto zh = SplitTextLines(Read(kText / (std::string(t.name) + "_zh.txt")), false);
    EXPECT_GE(en.size(), t.lines) << t.name;
    EXPECT_EQ(zh.size(), en.size()) << t.name << ": the Chinese table has another line count";
  }
}

TEST(MenuTables, EveryDynamicLineTheMenuNamesHasAText) {
  for (const char* language : {"en", "zh"}) {
    const auto lines = SplitTextLines(Read(kText / (std::string("Menu/Dynamic_") + language + ".txt")), true);
    // The count must match exactly here, and it is asserted because the loop below indexes up to
    // 56 without a bounds check.
    ASSERT_EQ(lines.size(), menu_text::kDynamicLines) << language;
    // Entries 11, 20, 21, 39 and 44 to 49 are left out, so a blank text there does not fail the
    // test.
    for (int entry : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 22, 23, 24, 25, 26, 27, 28, 29,
                      30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43, 50, 51, 52, 53, 54, 55, 56})
      EXPECT_FALSE(lines[static_cast<size_t>(entry)].empty()) << language << " line " << entry;
  }
}

TEST(MenuTables, TheFontDrawsEveryCharacterOfTheChineseTexts) {
  std::string error;
  const std::string path = ui::FindFontFile(error);
  ASSERT_FALSE(path.empty()) << error;
  auto font = ui::Font::Open(path, error);
  ASSERT_TRUE(font) << error;
  // The walk takes in every .txt file below the text folder, so the English tables and the
  // dictionary in My are checked along with the Chinese ones.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(kText)) {
    if (entry.path().extension() != ".txt") continue;
    const std::string text = Read(entry.path());
    // The loop header has no increment because NextCodePoint moves `at` past the bytes it reads; a
    // Chinese character takes several bytes, so stepping by one would split it.
    for (size_t at = 0; at < text.size();) {
      const char32_t c = ui::NextCodePoint(text, at);
      if (c == U'\n' || c == U'\r') continue;
      EXPECT_TRUE(font->HasGlyph(c)) << entry.path().filename() << ": U+" << std::hex << static_cast<uint32_t>(c);
    }
  }
}

// ---- the publisher's dictionary ----------------------------------------------------------------

TEST(LangDictionary, RefusesEveryMalformedLine) {
  const struct {
    const char* text;
    const char* why;
  } bad[] = {{"a=甲=A\n", "line 2: empty"},
             {"a=甲=A\n\nb=乙=B", "line 2: empty"},
             {"a=甲", "line 1: needs key=Chinese=English"},
             {"a=甲=A=x", "line 1: needs key=Chinese=English"},
             {"a=甲=A\na=乙=B", "line 2: repeats the key \"a\""}};
  for (const auto& b : bad) {
    std::string error;
    EXPECT_FALSE(ParseLangDictionary(b.text, error)) << b.text;
    EXPECT_EQ(error.rfind(b.why, 0), 0u) << b.text << ": " << error;
  }
  std::string error;
  EXPECT_TRUE(ParseLangDictionary(Read(kText / "My" / "lang.txt"), error)) << "the shipped My/lang: " << error;
}

// The manager outlives a single test, so it is reset on both sides of each one; otherwise a
// language chosen by one test would carry into the next. Every test gets its own data directory,
// and so starts with no stored language.
class Localization : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallDevice(std::make_unique<Device>(dir_.path()));
    content::InstallLoaders(engine_.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
    LocalizationManager::Reset();
  }
  void TearDown() override {
    LocalizationManager::Reset();
    InstallHost(nullptr);
    InstallDevice(nullptr);
  }
  // Fetched anew on each call, so no test holds a reference across a Reset.
  LocalizationManager& Instance() { return LocalizationManager::GetInstance(engine_.assets()); }
  Engine engine_;
  TempDir dir_;
};

TEST_F(Localization, TheFirstUseStoresTheChannelsLanguageAndKeepsIt) {
  InstallHost(std::make_unique<SimulatedHost>(dir_.path(), false));  // channel "overseas"
  EXPECT_EQ(Instance().language, "en");
  EXPECT_EQ(Instance().GetValue("play"), "Play");
  // Dropping the manager leaves the device's settings in place, so the language read next can only
  // come from what the first use stored.
  LocalizationManager::Reset();
  InstallHost(nullptr);  // a later channel that would choose Chinese
  EXPECT_EQ(Instance().language, "en");
  Instance().setLang("zh");
  EXPECT_EQ(Instance().GetValue("play"), "开始");
  EXPECT_EQ(keys::Get(device().settings, keys::kLang), "zh");
}

TEST_F(Localization, AKeyTheDictionaryLacksGivesNothingInEitherLanguage) {
  for (std::string_view lang : {LocalizationManager::chinese, LocalizationManager::english}) {
    Instance().setLang(lang);
    EXPECT_FALSE(Instance().GetValue("no such key")) << lang;
  }
}

// ---- the splash scene --------------------------------------------------------------------------

TEST(Splash, ScalesPhoneScreensToTheGamesResolution) {
  // The first two screens shrink to two thirds on both sides, which keeps their shape: 2400x1080
  // becomes 1600x720. The other three, the upright 720x1280 among them, stay as they are.
  const struct {
    int w, h, rw, rh;
  } cases[] = {{2400, 1080, 1600, 720}, {1920, 1200, 1280, 800}, {1280, 720, 1280, 720}, {1024, 768, 1024, 768},
               {720, 1280, 720, 1280}};
  for (const auto& c : cases) EXPECT_EQ(SplashResolution(c.w, c.h), glm::ivec2(c.rw, c.rh)) << c.w << "x" << c.h;
}

TEST(Splash, OpensTheMenuAndTheBridgeStaysOne) {
  // The save is static and may be left over from an earlier test, so it is dropped before the
  // session opens and again at the end.
  GameData::gameSave.reset();
  TempDir dir;
  app::Options o;
  o.headless = true;
  o.dataDir = dir.path().string();
  std::string error;
  auto session = app::Session::Open(o, false, error);
  ASSERT_TRUE(session) << error;
  Engine& engine = session->engine();
  ASSERT_TRUE(engine.LoadScene(0));
  // Three frames are enough for scene 0 to hand over to the menu without any input.
  for (int k = 0; k < 3; ++k) session->RunHeadlessFrame();
  EXPECT_EQ(engine.activeSceneName(), "MainMenu");
  ASSERT_TRUE(engine.LoadScene("MainMenu"));  // the menu again, as after a mission
  for (int k = 0; k < 3; ++k) session->RunHeadlessFrame();
  std::vector<JSInterface*> bridges;
  engine.FindObjectsOfType(bridges);
  // Both loads of the menu have run by now, so a bridge duplicated by either scene change would be
  // counted here.
  ASSERT_EQ(bridges.size(), 1u);
  EXPECT_EQ(bridges[0]->init, 1);
  // The data directory is new, so the stored picture number is 1 after this single pass through
  // the splash.
  EXPECT_EQ(keys::Get(device().settings, keys::kSplashI), 1) << "the next start shows the next picture";
  // The session closes while the save and the data directory still exist, and only then is the
  // save released.
  session.reset();
  GameData::gameSave.reset();
}

}  // namespace
}  // namespace ail::test
