// Bodies, colliders and wheels made from template fields, and bad field values refused.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/core/Fields.h"
#include "platform/core/Template.h"
#include "platform/physics/WheelCollider.h"

namespace ail::test {
namespace {

// Builds a two-node template: a root with a body and a box, and a child wheel whose fields the
// caller supplies. Only those fields differ between the tests, so a refusal can be traced to them.
ObjectTemplate Tree(nlohmann::json wheelFields) {
  ObjectTemplate t;
  t.name = "Cart";
  TemplateNode root;
  root.name = "Cart";
  root.position = {0, 5, 0};
  root.components.push_back({ComponentRegistry::Find("Rigidbody"), {{"mass", 250}, {"useGravity", false}, {"drag", 0.2}}});
  root.components.push_back({ComponentRegistry::Find("BoxCollider"), {{"size", {2, 1, 4}}, {"isTrigger", false}}});
  t.nodes.push_back(root);
  TemplateNode wheel;
  wheel.name = "Wheel";
  // An index into t.nodes, so the root has to be pushed before a node that names it as parent.
  wheel.parent = 0;
  wheel.layer = 10;
  wheel.components.push_back({ComponentRegistry::Find("WheelCollider"), std::move(wheelFields)});
  t.nodes.push_back(wheel);
  return t;
}

TEST(Content, TemplatesBuildBodiesWithTheirFields) {
  PhysicsScene s;
  std::string error;
  GameObject* cart = s.engine.Instantiate(
      Tree({{"radius", 0.4}, {"suspensionSpring", {{"spring", 20000}, {"targetPosition", 0.25}}}}), nullptr, &error);
  ASSERT_NE(cart, nullptr) << error;
  auto* rb = cart->GetComponent<Rigidbody>();
  EXPECT_FLOAT_EQ(rb->mass(), 250.0f);
  EXPECT_FLOAT_EQ(rb->drag(), 0.2f);
  EXPECT_FALSE(rb->useGravity());
  // Box inertia about y is mass / 12 · (x² + z²), here 250 / 12 · (2² + 4²) ≈ 416.7. It depends on
  // both the template's mass and its collider size, although the Rigidbody is listed before the
  // BoxCollider.
  EXPECT_NEAR(rb->inertiaTensor().y, 250.0f / 12.0f * (4.0f + 16.0f), 1e-3f);
  auto* wheel = cart->transform().Find("Wheel")->gameObject().GetComponent<WheelCollider>();
  EXPECT_FLOAT_EQ(wheel->radius, 0.4f);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring.spring, 20000.0f);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring.targetPosition, 0.25f);
  EXPECT_FLOAT_EQ(wheel->suspensionSpring.damper, 4500.0f);  // left out: kept
  // The wheel's node has no Rigidbody of its own, so the collider has to find the one on its
  // parent.
  EXPECT_EQ(wheel->attachedRigidbody(), rb);

  // A copy of the live object carries the same values.
  GameObject* copy = s.engine.Instantiate(*cart, {10, 5, 0}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(copy, nullptr);
  EXPECT_FLOAT_EQ(copy->GetComponent<Rigidbody>()->mass(), 250.0f);
  EXPECT_FLOAT_EQ(copy->transform().Find("Wheel")->gameObject().GetComponent<WheelCollider>()->suspensionSpring.spring, 20000.0f);
  // One body for the cart and one for its copy; the wheels add none.
  EXPECT_EQ(s.world->bodyCount(), 2u);
}

TEST(Content, BadWheelFieldsAreRefusedWithTheirName) {
  PhysicsScene s;
  std::string error;
  // The bad key sits one level down, so the message has to name both the outer field and the key
  // inside it.
  EXPECT_EQ(s.engine.Instantiate(Tree({{"suspensionSpring", {{"sprung", 1}}}}), nullptr, &error), nullptr);
  EXPECT_NE(error.find("suspensionSpring"), std::string::npos) << error;
  EXPECT_NE(error.find("unknown key \"sprung\""), std::string::npos) << error;
  EXPECT_EQ(s.engine.Instantiate(Tree({{"forwardFriction", 3}}), nullptr, &error), nullptr);
  EXPECT_NE(error.find("expected an object"), std::string::npos) << error;
  EXPECT_EQ(s.world->bodyCount(), 0u);  // nothing half-built is left behind
}

}  // namespace
}  // namespace ail::test
