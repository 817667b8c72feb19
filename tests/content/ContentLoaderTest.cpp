// Content files: trees with references and nested templates load; bad files are refused with the
// file, the object path and the field named.
#include <gtest/gtest.h>

#include <fstream>

#include "HookLog.h"
#include "content/ContentLoader.h"
#include "content/TextAsset.h"
#include "platform/core/Engine.h"

namespace ail::test {
namespace {

namespace fs = std::filesystem;

class Content : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("aileron-content-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "templates" / "Planes");
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "text" / "My");
    content::InstallLoaders(engine.assets(), root);
    Log().clear();
  }
  void TearDown() override { fs::remove_all(root); }
  void Write(const fs::path& file, const std::string& text) {
    std::ofstream(root / file) << text;
  }
  std::string ErrorOf(const std::string& name) {
    auto tree = engine.assets().Get<ObjectTemplate>(name);
    EXPECT_EQ(tree, nullptr);
    return engine.assets().lastError();
  }
  fs::path root;
  Engine engine;
};

constexpr const char* kPlane = R"({"objects": [
  {"name": "Plane", "tag": "AirR", "layer": 10,
   "components": [{"type": "HookLog", "label": "plane", "other": {"ref": "Plane/Gear/Wheel"},
                   "list": [{"ref": "./Gear"}, null]}],
   "children": [
     {"name": "Gear", "position": [0, -1, 0], "children": [
       {"name": "Wheel", "rotation": [0, 90, 0], "scale": 0.5,
        "components": [{"type": "HookLog", "label": "wheel", "peer": {"ref": "../.."}}]}]}]}]})";

TEST_F(Content, ATreeWithReferencesAndANestedTemplateLoadsAndBuilds) {
  Write("templates/Planes/Fighter.json", kPlane);
  Write("templates/Wing.json", R"({"objects": [
    {"name": "Leader", "template": "Planes/Fighter", "position": [0, 100, 0],
     "components": [{"component": "HookLog", "value": 3, "type": 7}]},
    {"template": "Planes/Fighter", "position": [20, 100, 0]}]})");
  auto wing = engine.assets().Get<ObjectTemplate>("Wing");
  ASSERT_NE(wing, nullptr) << engine.assets().lastError();
  GameObject* leader = engine.Instantiate(*wing);
  ASSERT_NE(leader, nullptr);
  EXPECT_EQ(leader->name, "Leader");
  EXPECT_EQ(leader->tag, "AirR");
  EXPECT_EQ(leader->layer(), 10);
  auto* log = leader->GetComponent<HookLog>();
  EXPECT_EQ(log->value, 3) << "the copy's own component fields override the template's";
  EXPECT_EQ(log->type, 7) << "named with \"component\", a class's field \"type\" is a field";
  EXPECT_EQ(log->label, "plane") << "the rest come from the template";
  Transform* wheel = leader->transform().Find("Gear/Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(log->other.get(), &wheel->gameObject());
  ASSERT_EQ(log->list.size(), 2u);
  EXPECT_EQ(log->list[0].get(), &leader->transform().Find("Gear")->gameObject());
  EXPECT_EQ(wheel->gameObject().GetComponent<HookLog>()->peer.get(), log);
  EXPECT_FLOAT_EQ(wheel->position().y, 99.0f);
  EXPECT_FLOAT_EQ(wheel->lossyScale().x, 0.5f);

  GameObject* second = engine.Find("Plane");
  ASSERT_NE(second, nullptr) << "an unnamed copy takes the template root's name";
  EXPECT_NE(second->GetComponent<HookLog>()->other.get(), log->other.get()) << "each copy refers to its own parts";
}

TEST_F(Content, BadFilesAreRefusedWithTheFileObjectAndFieldNamed) {
  struct Case {
    const char* text;
    const char* expected;  // the message after "<file>: "
  } cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "HookLog", "lable": "x"}]}]}]})",
       "A/B: HookLog has no field \"lable\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "value": "ten"}]}]})",
       "A: HookLog.value: expected a number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "value": 1.5}]}]})",
       "A: HookLog.value: expected a whole number"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", "A: unknown component type \"Nope\""},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "other": {"ref": "A/Missing"}}]}]})",
       "A: HookLog.other: no object \"A/Missing\" in this file"},
      {R"({"objects": [{"name": "A", "layer": 14}]})", "A: layer: expected a whole number 0..13"},
      {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "A: position: expected a list of 3 numbers"},
      {R"({"objects": [{"name": "A", "colour": 1}]})", "A: unknown key \"colour\""},
      {R"({"objects": [{"name": "A", "template": "../../etc/passwd"}]})",
       "A: template \"../../etc/passwd\": bad template name \"../../etc/passwd\""},
      {R"({"objects": [{"name": "A", "template": "Loop"}]})", nullptr},  // contains itself
      {R"({"objects": []})", nullptr},
      {R"({"objects": [ {"name": )", nullptr},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Bad" + std::to_string(n++);
    Write("templates/" + name + ".json", c.text);
    if (std::string(c.text).find("Loop") != std::string::npos) Write("templates/Loop.json", c.text);
    const std::string file = (root / "templates" / (name + ".json")).string();
    const std::string error = ErrorOf(name);
    EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << error;
    if (c.expected) {
      EXPECT_EQ(error, file + ": " + c.expected);
    }
  }
}

TEST_F(Content, ScenesAreRegisteredInIndexOrderAndBuiltOnLoad) {
  Write("scenes/index.json", R"(["Splash", "MainMenu"])");
  Write("scenes/Splash.json", R"({"objects": [{"name": "Logo"}]})");
  Write("scenes/MainMenu.json", R"({"objects": [{"name": "Menu", "components": [{"type": "HookLog", "label": "menu"}]},
                                                 {"name": "Camera"}]})");
  Write("text/My/lang.txt", "English\\nChinese");
  std::string error;
  ASSERT_TRUE(content::RegisterScenes(engine, root, error)) << error;
  EXPECT_EQ(engine.SceneIndex("MainMenu"), 1);
  engine.LoadScene("MainMenu");
  EXPECT_NE(engine.Find("Menu"), nullptr);
  EXPECT_NE(engine.Find("Camera"), nullptr);
  EXPECT_EQ(Log(), (std::vector<std::string>{"menu.create", "menu.enable"}));
  auto text = engine.assets().Get<TextAsset>("My/lang");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "English\\nChinese");

  Write("scenes/index.json", R"(["Splash", "Broken"])");
  Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "HookLog", "value": []}]}]})");
  Engine other;
  EXPECT_FALSE(content::RegisterScenes(other, root, error));
  EXPECT_NE(error.find("Broken.json: X: HookLog.value: expected a number"), std::string::npos) << error;
}

}  // namespace
}  // namespace ail::test
