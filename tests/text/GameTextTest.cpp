// The mission scene's text tables: lines split at line feeds with the '\n' escape expanded,
// the player's language as the menu reads it, and the translations of mission texts matched by
// position.
#include "text/GameText.h"

#include <gtest/gtest.h>

#include "content/ContentLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/TempDir.h"
#include "platform/ui/Text.h"
#include "text/TextLines.h"

namespace ail {
namespace {

std::shared_ptr<TextAsset> Asset(std::string text) { return std::make_shared<TextAsset>(TextAsset{std::move(text)}); }

TEST(TextLinesTest, SplitsAtLineFeedsOnly) {
  struct Case {
    const char* text;
    bool expand;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\n", true, {"a\r", "b", ""}},  // a carriage return stays, a final feed ends an empty line
      {"one\\ntwo\nthree", true, {"one\ntwo", "three"}},
      {"one\\ntwo", false, {"one\\ntwo"}},  // model names keep the escape
      {"", true, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitTextLines(c.text, c.expand), c.lines) << c.text;
}

// The player's language, as the menu reads it: the settings page's choice, else the device's;
// one the tables lack (Japanese here) reads language 0.
TEST(GameTextTest, InitLoadsThePlayersLanguageAndFillsTheLabels) {
  struct Case {
    const char* device;
    const char* chosen;  // the "lang" key, or null
    int lang;
  } cases[] = {
      {"ChineseSimplified", nullptr, 1}, {"ChineseTraditional", nullptr, 1}, {"French", nullptr, 0},
      {"ChineseSimplified", "en", 0},    {"English", "zh", 1},               {"Japanese", nullptr, 0},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    InstallDevice(std::make_unique<Device>(dir.path()));
    device().systemLanguage = c.device;
    if (c.chosen) device().settings.SetString("lang", c.chosen);
    Engine engine;
    auto* text = engine.CreateObject("GameText")->AddComponent<GameText>();
    auto* first = engine.CreateObject("label0")->AddComponent<ui::Text>();
    auto* second = engine.CreateObject("label1")->AddComponent<ui::Text>();
    text->uiTexts = {first, second};
    text->txtStatic = {Asset("Speed\nAlt"), Asset("速度\n高度\\n(米)")};
    text->txtDynamic = {Asset("destroyed\ntime over"), Asset("被击毁\n时间到了")};

    text->Init();
    const std::string name = std::string(c.device) + (c.chosen ? std::string(" chose ") + c.chosen : "");
    EXPECT_EQ(text->lang_i, c.lang) << name;
    EXPECT_EQ(first->text, c.lang == 1 ? "速度" : "Speed") << name;
    EXPECT_EQ(second->text, c.lang == 1 ? "高度\n(米)" : "Alt") << name;
    EXPECT_EQ(text->Dynamic(1), c.lang == 1 ? "时间到了" : "time over") << name;
    InstallDevice(nullptr);
  }
}

TEST(GameTextTest, ALineTheTableLacksReadsEmptyAndIsReported) {
  Engine engine;
  auto* text = engine.CreateObject("GameText")->AddComponent<GameText>();
  text->txtDynamic = {Asset("destroyed")};
  LogCapture log;
  text->Init();
  EXPECT_EQ(text->Dynamic(0), "destroyed");
  EXPECT_EQ(text->Dynamic(36), "");  // instead of failing
  EXPECT_TRUE(log.Contains("text: the mission text table has no line 36"));
}

TEST(GameTextTest, AMissingAssetLeavesTheTablesAsTheyWere) {
  Engine engine;
  auto* text = engine.CreateObject("GameText")->AddComponent<GameText>();
  auto* label = engine.CreateObject("label")->AddComponent<ui::Text>();
  label->text = "authored";
  text->uiTexts = {label};
  text->txtStatic = {nullptr};
  text->txtDynamic = {nullptr, nullptr};
  text->tarrDynamic = {"kept"};
  text->Init();
  EXPECT_EQ(label->text, "authored");
  EXPECT_EQ(text->tarrDynamic, std::vector<std::string>{"kept"});
}

TEST(GameTextTest, FindTextReturnsTheTranslationAtTheSamePosition) {
  Engine engine;
  auto* text = engine.CreateObject("GameText")->AddComponent<GameText>();
  auto m0 = Asset("m0"), m1 = Asset("m1"), zh0 = Asset("zh0"), zh1 = Asset("zh1");
  text->missionLangs = {{{m0, m1}}, {{zh0, zh1}}};
  text->lang_i = 1;
  EXPECT_EQ(text->FindText(m1), zh1);
  EXPECT_EQ(text->FindText(Asset("m1")), nullptr);  // the very asset, not one with the same text
  text->missionLangs[1].missionTexts.pop_back();
  EXPECT_EQ(text->FindText(m1), nullptr);
}

// The shipped tables: both languages name every line the mission code uses.
TEST(GameTextTest, TheShippedDynamicTablesHaveEveryLineInBothLanguages) {
  Engine engine;
  content::InstallLoaders(engine.assets(), std::filesystem::path(AILERON_SOURCE_DIR) / "assets");
  for (const char* name : {"Game/Dynamic_en", "Game/Dynamic_zh"}) {
    auto asset = engine.assets().Get<TextAsset>(name);
    ASSERT_TRUE(asset) << name << ": " << engine.assets().lastError();
    auto lines = SplitTextLines(asset->text, true);
    ASSERT_GE(lines.size(), 36u) << name;
    for (int line : {game_text::kFailDestroyed, game_text::kFailTimeOver, game_text::kFailCeiling, game_text::kFailLost,
                     game_text::kObjectiveComplete, game_text::kFailLeftArea})
      EXPECT_FALSE(lines[static_cast<size_t>(line)].empty()) << name << " line " << line;
  }
}

}  // namespace
}  // namespace ail
