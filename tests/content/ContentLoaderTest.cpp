// Content files: trees with references and nested templates load; bad files are refused with the
// file, the object path and the field named.
#include <gtest/gtest.h>

#include <fstream>

#include "HookLog.h"
#include "content/ContentLoader.h"
#include "content/TextAsset.h"
#include "platform/core/Engine.h"
#include "platform/render/Mesh.h"

namespace ail::test {
namespace {

namespace fs = std::filesystem;

// Writes small JSON and text files into a temporary folder, asks the engine for them by asset
// name, and checks either the objects built from them or the wording of the refusal. The fixture
// installs the loaders on that folder before a test body runs, so a test has to write its files
// before the Get that reads them. HookLog components serve as probes: their fields show what a
// file set, and the shared Log() shows which hooks ran. A failed Get leaves its reason in
// lastError(), while scenes take another path, through RegisterScenes, which fills an error string
// of its own.
class Content : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep the folders apart when several test processes run at
    // once.
    root = fs::temp_directory_path() / ("aileron-content-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what a run that ended before TearDown may have left under the same name;
    // create_directories would keep those files.
    fs::remove_all(root);
    // Write() makes no folders, and a stream opened in a missing one fails without a message, so a
    // subfolder that a test writes to must exist first.
    fs::create_directories(root / "templates" / "Planes");
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "text" / "My");
    content::InstallLoaders(engine.assets(), root);
    // The log outlives a single test, and the scene test compares the whole list, so entries from
    // an earlier test would break it.
    Log().clear();
  }
  void TearDown() override { fs::remove_all(root); }
  // Replaces a file that is already there, which the scene test uses to change its index. The
  // stream is a temporary that closes at the end of the statement, so the text is on disk before
  // the next load.
  void Write(const fs::path& file, const std::string& text) {
    std::ofstream(root / file) << text;
  }
  // For names that must fail to load. A gtest ASSERT cannot be used in a function that returns a
  // value, so a template that loads after all is reported and the function still returns whatever
  // lastError() holds.
  std::string ErrorOf(const std::string& name) {
    auto tree = engine.assets().Get<ObjectTemplate>(name);
    EXPECT_EQ(tree, nullptr);
    return engine.assets().lastError();
  }
  fs::path root;
  Engine engine;
};

// Shows the three ways to write a reference: "Plane/Gear/Wheel" starts at the file's root object,
// "./Gear" at the object that holds the component, and "../.." climbs from Wheel over Gear to
// Plane.
constexpr const char* kPlane = R"({"objects": [
  {"name": "Plane", "tag": "AirR", "layer": 10,
   "components": [{"type": "HookLog", "label": "plane", "other": {"ref": "Plane/Gear/Wheel"},
                   "list": [{"ref": "./Gear"}, null]}],
   "children": [
     {"name": "Gear", "position": [0, -1, 0], "children": [
       {"name": "Wheel", "rotation": [0, 90, 0], "scale": 0.5,
        "components": [{"type": "HookLog", "label": "wheel", "peer": {"ref": "../.."}}]}]}]}]})";

TEST_F(Content, ATreeWithReferencesAndANestedTemplateLoadsAndBuilds) {
  // A template's asset name is its path below templates/ without the extension, here
  // "Planes/Fighter".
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
  // The template wrote this reference as "Plane/Gear/Wheel", yet it still holds in a copy named
  // Leader: it follows the part, not the root's name.
  EXPECT_EQ(log->other.get(), &wheel->gameObject());
  // The null in the list keeps its place as an empty entry, so the count stays 2.
  ASSERT_EQ(log->list.size(), 2u);
  EXPECT_EQ(log->list[0].get(), &leader->transform().Find("Gear")->gameObject());
  // "peer" refers to a component, so the path to the root object ends at the HookLog on it.
  EXPECT_EQ(wheel->gameObject().GetComponent<HookLog>()->peer.get(), log);
  // 100 from the leader's position, -1 from Gear and nothing from Wheel make 99.
  EXPECT_FLOAT_EQ(wheel->position().y, 99.0f);
  EXPECT_FLOAT_EQ(wheel->lossyScale().x, 0.5f);

  // The first copy was renamed to Leader, so this name can only find the second one.
  GameObject* second = engine.Find("Plane");
  ASSERT_NE(second, nullptr) << "an unnamed copy takes the template root's name";
  EXPECT_NE(second->GetComponent<HookLog>()->other.get(), log->other.get()) << "each copy refers to its own parts";
}

// A file names the parts of a copy by their full paths, however deep they sit in the copied template.
TEST_F(Content, AFileReachesTheDeepPartsOfACopyByTheirPaths) {
  Write("templates/Planes/Fighter.json", kPlane);
  // The path uses the copy's name in this file, Lead, and not the template root's name, Plane.
  // Gear and Wheel are not written in this file, so the reference can be resolved only against the
  // copied template's parts.
  Write("templates/Squad.json", R"({"objects": [
    {"name": "Squad", "components": [{"type": "HookLog", "other": {"ref": "Squad/Lead/Gear/Wheel"}}],
     "children": [{"name": "Lead", "template": "Planes/Fighter"}]}]})");
  auto squad = engine.assets().Get<ObjectTemplate>("Squad");
  ASSERT_NE(squad, nullptr) << engine.assets().lastError();
  // This local hides the fixture's root folder for the rest of the test.
  GameObject* root = engine.Instantiate(*squad);
  ASSERT_NE(root, nullptr);
  Transform* wheel = root->transform().Find("Lead/Gear/Wheel");
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(root->GetComponent<HookLog>()->other.get(), &wheel->gameObject());
}

// Two components of one type on one object are two components; on a copy, each listed one
// overrides one the template brought, in order, and one more is added.
TEST_F(Content, ComponentsOfOneTypeOnOneObjectStaySeparate) {
  Write("templates/Pair.json", R"({"objects": [
    {"name": "Pair", "components": [{"type": "HookLog", "label": "a"}, {"type": "HookLog", "label": "b"}]}]})");
  // Traced in order: value 1 goes to the component labelled "a", value 2 to "b", and the third
  // entry finds no partner left, so it becomes a new component "c" with the default value 0.
  Write("templates/Copy.json", R"({"objects": [
    {"name": "Copy", "template": "Pair",
     "components": [{"type": "HookLog", "value": 1}, {"type": "HookLog", "value": 2}, {"type": "HookLog", "label": "c"}]}]})");
  for (const char* name : {"Pair", "Copy"}) {
    auto tree = engine.assets().Get<ObjectTemplate>(name);
    ASSERT_NE(tree, nullptr) << engine.assets().lastError();
    GameObject* o = engine.Instantiate(*tree);
    std::vector<std::pair<std::string, int>> seen;
    // GetComponent gives a single component, so the whole list is walked, which also shows the
    // order.
    for (const auto& c : o->components())
      if (auto* log = dynamic_cast<HookLog*>(c.get())) seen.emplace_back(log->label, log->value);
    const bool copy = std::string(name) == "Copy";
    std::vector<std::pair<std::string, int>> expected{{"a", copy ? 1 : 0}, {"b", copy ? 2 : 0}};
    if (copy) expected.emplace_back("c", 0);
    EXPECT_EQ(seen, expected) << name;
  }
}

std::string Repeat(const std::string& part, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += part;
  return all;
}

TEST_F(Content, BadFilesAreRefusedWithTheFileObjectAndFieldNamed) {
  // Each repeated part opens an object and its list of children, and each "]}" closes both, so the
  // text is well-formed JSON and only its depth is at fault.
  const std::string deepChildren = R"({"objects": [)" + Repeat(R"({"name": "A", "children": [)", 20000) +
                                   Repeat("]}", 20000) + "]}";
  struct Case {
    std::string text;
    std::string expected;  // the message after "<file>: ", or its end when it starts with "..."
    // A template that contains itself needs a fixed name to refer to, but the case's own file is
    // called BadN. With the text also saved as Loop.json, Bad9 copies Loop, which copies Loop
    // again until the depth limit stops it.
    const char* alsoAs = nullptr;  // the same text is also the template of this name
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
      {R"({"objects": [{"name": "A", "template": "Loop"}]})",
       "...A: templates nested too deeply (a template that contains itself?)", "Loop"},
      {R"({"objects": [{"template": "Self"}]})",  // unnamed: named after the copy's root, which is itself
       "...Object: templates nested too deeply (a template that contains itself?)", "Self"},
      {R"({"objects": []})", "expected {\"objects\": [ ... ]} with at least one object"},
      {R"({"objects": [ {"name": )", "...syntax error while parsing value - unexpected end of input; expected '[', "
                                     "'{', or a literal"},
      // Numbers the parser cannot hold, values out of their field's range, non-finite results.
      {R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody", "mass": 1e400}]}]})",
       "A: Rigidbody.mass: number out of range: 1e400"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody", "mass": 1e38}]}]})",
       "A: Rigidbody.mass: expected a number from 0 to 1000000000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Rigidbody", "drag": -1}]}]})",
       "A: Rigidbody.drag: expected a number from 0 to 1000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "value": 2147483648}]}]})",
       "A: HookLog.value: expected a whole number from -2147483648 to 2147483647"},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "value": -1e300}]}]})",
       "A: HookLog.value: expected a whole number from -2147483648 to 2147483647"},
      {R"({"objects": [{"name": "A", "position": [0, 1e39, 0]}]})",
       "A: position: expected a number from -3.4028235e+38 to 3.4028235e+38"},
      {R"({"objects": [{"name": "A", "scale": 1e39}]})", "A: scale: expected a number from -3.4028235e+38 to 3.4028235e+38"},
      {R"({"objects": [{"name": "A", "layer": 4294967296}]})", "A: layer: expected a whole number 0..13"},
      {R"({"objects": [{"name": "A", "components": [{"type": "ParticleEmitter", "maxParticles": 100000000}]}]})",
       "A: ParticleEmitter.maxParticles: expected a number from 0 to 10000"},
      {R"({"objects": [{"name": "A", "components": [{"type": "WheelCollider", "suspensionSpring": {"spring": 1e39}}]}]})",
       "A: WheelCollider.suspensionSpring: spring: expected a number from -3.4028235e+38 to 3.4028235e+38"},
      // Nesting deep enough to exhaust the stack of any walk over it.
      {Repeat("[", 30000) + Repeat("]", 30000), "nested more than 64 levels deep"},
      {deepChildren, "...A/A/A: children: nested more than 64 levels deep"},
      // References: paths only (the copy-only form names live objects), a component index that is a count.
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "other": {"object": "x", "generation": 1}}]}]})",
       "A: HookLog.other: expected a reference {\"ref\": PATH} or null"},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "other": {"object": 1, "generation": 1}}]}]})",
       "A: HookLog.other: expected a reference {\"ref\": PATH} or null"},
      {R"({"objects": [{"name": "A", "components": [{"type": "HookLog", "peer": {"ref": "A", "index": "x"}}]}]})",
       "A: HookLog.peer: \"index\" must be a whole number 0 or more"},
      {R"({"objects": [{"name": "A", "rotation": {"quat": [0, 0, 0, 1], "node": 2147483647}}]})",
       "A: rotation: expected Euler angles [x, y, z] in degrees or {\"quat\": [x, y, z, w]}"},
  };
  // Numbers the files by position in the table, from Bad0, so adding a case in the middle renames
  // those after it.
  int n = 0;
  for (const Case& c : cases) {
    const std::string name = "Bad" + std::to_string(n++);
    Write("templates/" + name + ".json", c.text);
    if (c.alsoAs) Write(std::string("templates/") + c.alsoAs + ".json", c.text);
    const std::string file = (root / "templates" / (name + ".json")).string();
    const std::string error = ErrorOf(name);
    // The deep cases run to many thousands of characters, so a failure prints the first 100 at
    // most.
    const std::string_view shown = std::string_view(c.text).substr(0, 100);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    if (c.expected.rfind("...", 0) == 0) {
      EXPECT_EQ(error.rfind(file + ": ", 0), 0u) << shown << "\n" << error;
      const std::string end = c.expected.substr(3);
      // The length is compared first because the subtraction is unsigned: for a message shorter
      // than the expected end it would wrap, and compare would throw.
      EXPECT_TRUE(error.size() >= end.size() && error.compare(error.size() - end.size(), end.size(), end) == 0)
          << shown << "\n" << error;
    } else {
      EXPECT_EQ(error, file + ": " + c.expected) << shown;
    }
  }
}

TEST_F(Content, NodeNumbersInACopiedTemplateShiftWithoutOverflow) {
  // A shape's codec passes keys it does not know, so a stray "node" reaches the copy's renumbering.
  Write("templates/Stray.json", R"({"objects": [{"name": "S", "components": [
    {"type": "ProceduralModel", "shapes": [{"kind": "box", "node": 2147483647}]}]}]})");
  // First takes a place ahead of the copy, so the copied node numbers have to move up by more than
  // zero; 2147483647 plus even 1 no longer fits a 32-bit int.
  Write("templates/Holder.json", R"({"objects": [{"name": "First"}, {"name": "Copy", "template": "Stray"}]})");
  auto holder = engine.assets().Get<ObjectTemplate>("Holder");
  ASSERT_NE(holder, nullptr) << engine.assets().lastError();
  // The copy's root and the template's root S become one node, which together with First makes
  // two.
  EXPECT_EQ(holder->nodes.size(), 2u);
}

TEST_F(Content, ScenesAreRegisteredInIndexOrderAndBuiltOnLoad) {
  Write("scenes/index.json", R"(["Splash", "MainMenu"])");
  Write("scenes/Splash.json", R"({"objects": [{"name": "Logo"}]})");
  Write("scenes/MainMenu.json", R"({"objects": [{"name": "Menu", "components": [{"type": "HookLog", "label": "menu"}]},
                                                 {"name": "Camera"}]})");
  // The C++ escape puts a backslash and the letter n in the file, not a line break, and the loader
  // must hand both characters back unchanged.
  Write("text/My/lang.txt", "English\\nChinese");
  std::string error;
  ASSERT_TRUE(content::RegisterScenes(engine, root, error)) << error;
  // Indices count from 0 in the order of index.json, so Splash is 0 and MainMenu is 1.
  EXPECT_EQ(engine.SceneIndex("MainMenu"), 1);
  engine.LoadScene("MainMenu");
  EXPECT_NE(engine.Find("Menu"), nullptr);
  EXPECT_NE(engine.Find("Camera"), nullptr);
  // Comparing the whole log also shows that Menu was built just once: registering the scenes left
  // no entries of its own.
  EXPECT_EQ(Log(), (std::vector<std::string>{"menu.create", "menu.enable"}));
  auto text = engine.assets().Get<TextAsset>("My/lang");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "English\\nChinese");

  Write("scenes/index.json", R"(["Splash", "Broken"])");
  Write("scenes/Broken.json", R"({"objects": [{"name": "X", "components": [{"type": "HookLog", "value": []}]}]})");
  // A fresh engine has none of the scenes registered above. The broken file is refused at
  // registration, before a LoadScene asks for it.
  Engine other;
  EXPECT_FALSE(content::RegisterScenes(other, root, error));
  EXPECT_NE(error.find("Broken.json: X: HookLog.value: expected a number"), std::string::npos) << error;
}

// Meshes (circuits, wires) are read from meshes/NAME.json; a bad file is refused with its reason.
TEST_F(Content, MeshFilesLoadOrAreRefusedWithTheReason) {
  // The fixture does not create the meshes folder, so this test makes its own.
  fs::create_directories(root / "meshes" / "Wires");
  Write("meshes/Wires/Strip.json", R"({"positions": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2],
                                        "color": [0.5, 0.25, 1]})");
  auto strip = engine.assets().Get<Mesh>("Wires/Strip");
  ASSERT_NE(strip, nullptr) << engine.assets().lastError();
  EXPECT_EQ(strip->vertexCount(), 3u);
  EXPECT_EQ(strip->triangleCount(), 1u);
  // The file gives one colour for the whole mesh; the last vertex has it too, with alpha filled in
  // as 1.
  EXPECT_EQ(strip->colors[2], glm::vec4(0.5f, 0.25f, 1, 1));
  // The file holds no normals. The cross product of the edges (1, 0, 0) and (0, 0, 1) points to
  // -y, so the expected +y means that this winding, 0, 1, 2, counts as facing up.
  EXPECT_NEAR(strip->normals[0].y, 1, 1e-5f);

  // With a single position only index 0 is valid, so 1 is just past the end; -1 is refused with
  // the same message.
  struct Case { const char* text; const char* expected; } cases[] = {
      {R"([1, 2, 3])", "expected {\"positions\": [[x, y, z], ...]}"},
      {R"({"positions": []})", "expected {\"positions\": [[x, y, z], ...]}"},
      {R"({"positions": [[0, 0]]})", "a position is three numbers"},
      {R"({"positions": [[0, "up", 0]]})", "a position is three numbers"},
      {R"({"positions": [[0, 0, 0]], "indices": [0, 0]})", "indices come three to a triangle"},
      {R"({"positions": [[0, 0, 0]], "indices": [0, 0, 1]})", "an index is past the last position"},
      {R"({"positions": [[0, 0, 0]], "indices": [0, 0, -1]})", "an index is past the last position"},
      {R"({"positions": [[0, 0, 0]], "color": [1, 1]})", "a colour is three numbers"},
  };
  int k = 0;
  for (const Case& c : cases) {
    const std::string name = "Bad" + std::to_string(k++);
    Write("meshes/" + name + ".json", c.text);
    EXPECT_EQ(engine.assets().Get<Mesh>(name), nullptr) << c.text;
    const std::string error = engine.assets().lastError();
    // Searches for the end of the path and the reason, so the folder in front of the file name
    // does not matter.
    EXPECT_NE(error.find(name + ".json: " + c.expected), std::string::npos) << error;
  }
  // The name would climb out of meshes/. The message carries no file path and speaks of the name,
  // so the refusal is about the name itself and not about a missing or malformed file.
  EXPECT_EQ(engine.assets().Get<Mesh>("../templates/Planes/Fighter"), nullptr);
  EXPECT_EQ(engine.assets().lastError(), "bad mesh name \"../templates/Planes/Fighter\"");
}

}  // namespace
}  // namespace ail::test
