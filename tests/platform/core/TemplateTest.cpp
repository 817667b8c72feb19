// Templates and copies: trees are built whole, references inside point to the new copies.
#include <gtest/gtest.h>

#include "HookLog.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"

namespace ail::test {
namespace {

// References are written as indices into nodes: 0 is the root, 1 the child. The root points
// forward to the child and the child back to the root, so neither order of building could fill in
// both without a second look. The null in the list stands for an empty reference.
ObjectTemplate TwoNodeTree() {
  ObjectTemplate tree;
  tree.name = "pair";
  TemplateNode root;
  root.name = "root";
  root.position = {1, 0, 0};
  root.components.push_back({&HookLog::StaticType(),
                             {{"label", "root"}, {"other", {{"node", 1}}}, {"peer", {{"node", 1}}}}});
  TemplateNode child;
  child.name = "child";
  // The parent is an index too, and the root comes before its child in nodes.
  child.parent = 0;
  child.position = {0, 2, 0};
  child.components.push_back({&HookLog::StaticType(), {{"label", "child"}, {"list", {{{"node", 0}}, nullptr}}}});
  tree.nodes = {root, child};
  return tree;
}

TEST(Template, InstantiateBuildsTheWholeTreeBeforeAnyCreationHookAndRemapsReferences) {
  Log().clear();
  Engine engine;
  const ObjectTemplate tree = TwoNodeTree();
  const glm::quat yaw90 = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  std::string error;
  GameObject* a = engine.Instantiate(tree, {10, 0, 0}, yaw90, nullptr, &error);
  ASSERT_NE(a, nullptr) << error;
  GameObject* b = engine.Instantiate(tree, {-10, 0, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(b, nullptr);
  // The creation entries already carry their labels, so the fields were filled in before OnCreate
  // ran. Within each tree the parent's hooks run before the child's.
  EXPECT_EQ(Log(), (std::vector<std::string>{"root.create", "root.enable", "child.create", "child.enable",
                                             "root.create", "root.enable", "child.create", "child.enable"}));

  auto* rootA = a->GetComponent<HookLog>();
  auto* childA = a->transform().GetChild(0)->gameObject().GetComponent<HookLog>();
  auto* childB = b->transform().GetChild(0)->gameObject().GetComponent<HookLog>();
  EXPECT_EQ(rootA->other.get(), &childA->gameObject());
  EXPECT_EQ(rootA->peer.get(), childA);
  // Each instance must refer to its own nodes, not to those of another copy of the same template.
  EXPECT_NE(rootA->peer.get(), childB);
  ASSERT_EQ(childA->list.size(), 2u);
  EXPECT_EQ(childA->list[0].get(), a);
  // A null entry keeps its place in the list as an empty handle instead of being dropped.
  EXPECT_FALSE(childA->list[1]);

  // Root placed at the given pose composed with its own: (1,0,0) yawed 90° is (0,0,-1).
  EXPECT_NEAR(a->transform().position().x, 10.0f, 1e-5f);
  EXPECT_NEAR(a->transform().position().z, -1.0f, 1e-5f);
  // The child's offset of 2 lies along y, the axis of the yaw, so the turn leaves it unchanged.
  EXPECT_NEAR(childA->transform().position().y, 2.0f, 1e-5f);
}

TEST(Template, CopyingALiveObjectPointsInsideReferencesAtTheCopyAndKeepsOutsideOnes) {
  Log().clear();
  Engine engine;
  GameObject* outside = engine.CreateObject("controller");
  GameObject* original = engine.Instantiate(TwoNodeTree());
  auto* root = original->GetComponent<HookLog>();
  // These values are set on the live object and are not in the template, so the copy can only have
  // them from the object itself.
  root->value = 42;
  // One reference outside the copied tree and one to its root: the first must stay as it is, the
  // second must move to the copy.
  root->list = {outside, original};
  original->transform().GetChild(0)->gameObject().SetActive(false);

  GameObject* copy = engine.Instantiate(*original, {0, 5, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  auto* copied = copy->GetComponent<HookLog>();
  EXPECT_EQ(copied->value, 42);
  EXPECT_EQ(copied->label, "root");
  ASSERT_EQ(copied->list.size(), 2u);
  EXPECT_EQ(copied->list[0].get(), outside);
  EXPECT_EQ(copied->list[1].get(), copy);
  GameObject& copiedChild = copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copied->other.get(), &copiedChild);
  EXPECT_FALSE(copiedChild.activeSelf()) << "activity is copied";
  EXPECT_FLOAT_EQ(copy->transform().position().y, 5.0f);
}

TEST(Template, AFieldOfTheWrongTypeFailsWithTheObjectAndFieldNamedAndBuildsNothing) {
  Engine engine;
  ObjectTemplate tree = TwoNodeTree();
  tree.nodes[1].source = "planes.json: root/child";
  // A number where label needs a string. The fault is in the second node, so the root, valid by
  // itself, must not be left behind either.
  tree.nodes[1].components[0].fields["label"] = 7;
  std::string error;
  EXPECT_EQ(engine.Instantiate(tree, nullptr, &error), nullptr);
  // The message runs from the outside in: template name, the node's source, component and field,
  // then the reason.
  EXPECT_EQ(error, "pair: planes.json: root/child: HookLog.label: expected a string");
  EXPECT_EQ(engine.objectCount(), 0u);
}

TEST(Template, AnAssetNobodyHasIsReportedWithItsOwnReasonNotAnEarlierOne) {
  Engine engine;
  // Only text assets get a loader here, and it fails with a message of its own, which lastError
  // then holds.
  engine.assets().SetLoader<std::string>([](const std::string& name, std::string& error) {
    error = "no text called " + name;
    return nullptr;
  });
  EXPECT_EQ(engine.assets().Get<std::string>("Greeting"), nullptr);  // an unrelated failure first
  EXPECT_EQ(engine.assets().lastError(), "no text called Greeting");
  ObjectTemplate tree = TwoNodeTree();
  tree.nodes[0].source = "pair.json: root";
  tree.nodes[0].components[0].fields["spawn"] = "Effects/Spark";  // no template loader in this engine
  std::string error;
  EXPECT_EQ(engine.Instantiate(tree, nullptr, &error), nullptr);
  // The text loader's message was the last error before this. The missing template must replace it
  // with its own reason, although no loader ran to supply one.
  EXPECT_EQ(error, "pair: pair.json: root: HookLog.spawn: unknown asset \"Effects/Spark\"");
  EXPECT_EQ(engine.assets().Get<ObjectTemplate>("Effects/Spark"), nullptr);
  EXPECT_EQ(engine.assets().lastError(), "unknown asset \"Effects/Spark\"");
}

TEST(Transform, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
  Engine engine;
  GameObject* parent = engine.CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  parent->transform().SetLocalScale({2, 2, 2});

  GameObject* kept = engine.CreateObject("kept");
  kept->transform().SetPosition({10, 0, 4});
  // With true the world position stays put and the local one is worked out from the parent's turn
  // and scale.
  kept->transform().SetParent(&parent->transform(), true);
  EXPECT_NEAR(glm::distance(kept->transform().position(), glm::vec3(10, 0, 4)), 0.0f, 1e-5f);
  // Parent's forward is +x after a right turn, so the world +z offset is to its left: local -x / 2.
  EXPECT_NEAR(kept->transform().localPosition().x, -2.0f, 1e-5f);

  GameObject* local = engine.CreateObject("local");
  local->transform().SetLocalPosition({0, 0, 1});
  // With false the local pose is kept and the world one changes: (0, 0, 1) is scaled to (0, 0, 2),
  // turned to (2, 0, 0) and moved to (12, 0, 0).
  local->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(glm::distance(local->transform().position(), glm::vec3(12, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(local->transform().forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::distance(parent->transform().InverseTransformPoint(glm::vec3(12, 0, 0)), glm::vec3(0, 0, 1)),
              0.0f, 1e-5f);
  EXPECT_EQ(parent->transform().Find("local"), &local->transform());

  local->transform().SetParent(&local->transform());  // a cycle is refused
  // The refused call changes nothing, so the earlier parent is still in place.
  EXPECT_EQ(local->transform().parent(), &parent->transform());
}

TEST(Components, LookupByTypeOnTheObjectItsParentsAndItsChildren) {
  Engine engine;
  GameObject* root = engine.CreateObject("root");
  GameObject* mid = engine.CreateObject("mid", &root->transform());
  GameObject* leaf = engine.CreateObject("leaf", &mid->transform());
  auto* onRoot = root->AddComponent<HookLog>();
  auto* onLeaf = leaf->AddComponent<HookLog>();
  // GetComponent looks at the object alone. The parent and child lookups below go on up or down
  // the tree from mid, which has no HookLog itself.
  EXPECT_EQ(mid->GetComponent<HookLog>(), nullptr);
  EXPECT_EQ(mid->GetComponentInParent<HookLog>(), onRoot);
  EXPECT_EQ(mid->GetComponentInChildren<HookLog>(), onLeaf);
  leaf->SetActive(false);
  // An inactive object is passed over in the downward search unless true is given.
  EXPECT_EQ(mid->GetComponentInChildren<HookLog>(), nullptr);
  EXPECT_EQ(mid->GetComponentInChildren<HookLog>(true), onLeaf);
  std::vector<HookLog*> all;
  root->GetComponentsInChildren(all, true);
  // The search takes in the object it starts from, so the root's own component is counted with the
  // inactive leaf's.
  EXPECT_EQ(all.size(), 2u);
}

}  // namespace
}  // namespace ail::test
