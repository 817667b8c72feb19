// Bodies: gravity, the four force modes, torque directions, drag, kinematic bodies, centre of mass.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"

namespace ail::test {
namespace {

constexpr float kDt = Time::kStep;

TEST(Body, FreeFallOverOneSecondMatchesGravity) {
  PhysicsScene s;
  Rigidbody* falling = s.Body({0, 100, 0});
  Rigidbody* floating = s.Body({5, 100, 0});
  floating->SetUseGravity(false);
  s.Steps(30);
  EXPECT_NEAR(falling->velocity().y, -9.81f, 1e-4f);
  // Velocity first, then position, each step: y drops g·dt²·(1 + 2 + ... + 30).
  EXPECT_NEAR(falling->position().y, 100.0f - 9.81f * kDt * kDt * 465.0f, 1e-3f);
  EXPECT_EQ(floating->position(), glm::vec3(5, 100, 0));
  EXPECT_EQ(floating->velocity(), glm::vec3(0.0f));
}

struct ForceCase {
  ForceMode mode;
  float mass;
  float expectedDv;  // for a push of 3 along x
};

class ForceModes : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByTheirRule) {
  const ForceCase c = GetParam();
  PhysicsScene s;
  Rigidbody* rb = s.Body({0, 0, 0}, c.mass);
  rb->SetUseGravity(false);
  rb->AddForce({3, 0, 0}, c.mode);
  s.Steps(1);
  EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-5f * std::max(1.0f, c.expectedDv));
  EXPECT_NEAR(rb->position().x, c.expectedDv * kDt, 1e-5f * std::max(1.0f, c.expectedDv));
}

INSTANTIATE_TEST_SUITE_P(Body, ForceModes,
                         ::testing::Values(ForceCase{ForceMode::VelocityChange, 0.01f, 3.0f},
                                           ForceCase{ForceMode::VelocityChange, 1000.0f, 3.0f},
                                           ForceCase{ForceMode::Acceleration, 1000.0f, 3.0f * kDt},
                                           ForceCase{ForceMode::Impulse, 2.0f, 1.5f},
                                           ForceCase{ForceMode::Force, 2.0f, 1.5f * kDt}));

// Positive torque about an axis turns clockwise looking along it. The body is yawed 90° so that
// its axes differ from the world's.
struct TorqueCase {
  const char* name;
  glm::vec3 localAxis;
  glm::vec3 (*measure)(const Transform&);  // what the turn moves
  glm::vec3 expectedDirection;             // where that vector moves, in the body's start axes
};

class TorqueDirections : public ::testing::TestWithParam<TorqueCase> {};

TEST_P(TorqueDirections, FollowTheClockwiseRule) {
  const TorqueCase c = GetParam();
  PhysicsScene s;
  GameObject* o = s.Box({0, 0, 0}, {2, 1, 4}, 10.0f);
  o->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  Rigidbody* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  const glm::quat start = o->transform().rotation();
  const glm::vec3 before = c.measure(o->transform());
  rb->AddTorque(start * (c.localAxis * 300.0f));
  s.Steps(3);
  const glm::vec3 moved = glm::inverse(start) * (c.measure(o->transform()) - before);
  EXPECT_GT(glm::dot(moved, c.expectedDirection), 0.01f) << c.name;
  // The world-axis and body-axis calls agree.
  PhysicsScene s2;
  GameObject* o2 = s2.Box({0, 0, 0}, {2, 1, 4}, 10.0f);
  o2->transform().SetRotation(start);
  o2->GetComponent<Rigidbody>()->SetUseGravity(false);
  o2->GetComponent<Rigidbody>()->AddRelativeTorque(c.localAxis * 300.0f);
  s2.Steps(3);
  EXPECT_LT(glm::length(c.measure(o2->transform()) - c.measure(o->transform())), 1e-5f) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Body, TorqueDirections,
    ::testing::Values(TorqueCase{"right axis lowers the nose", {1, 0, 0}, [](const Transform& t) { return t.forward(); }, {0, -1, 0}},
                      TorqueCase{"up axis turns the nose right", {0, 1, 0}, [](const Transform& t) { return t.forward(); }, {1, 0, 0}},
                      TorqueCase{"forward axis raises the right wing", {0, 0, 1}, [](const Transform& t) { return t.right(); }, {0, 1, 0}}));

TEST(Body, TorqueActsThroughTheInertiaOfTheColliders) {
  PhysicsScene s;
  GameObject* o = s.Box({0, 0, 0}, {1, 2, 4}, 6.0f);
  Rigidbody* rb = o->GetComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0.0f);
  EXPECT_NEAR(rb->inertiaTensor().x, 6.0f / 12.0f * (4.0f + 16.0f), 1e-4f);
  rb->AddTorque({5, 0, 0});
  s.Steps(1);
  EXPECT_NEAR(rb->angularVelocity().x, 5.0f * kDt / 10.0f, 1e-6f);
  rb->SetAngularVelocity({0, 0, 0});
  rb->AddTorque({0, 0, 2}, ForceMode::VelocityChange);  // ignores the inertia
  EXPECT_NEAR(rb->angularVelocity().z, 2.0f, 1e-6f);
}

TEST(Body, DragScalesVelocitiesEveryStep) {
  PhysicsScene s;
  Rigidbody* rb = s.Body({0, 0, 0});
  rb->SetUseGravity(false);
  rb->SetDrag(0.6f);
  rb->SetAngularDrag(1.5f);
  rb->SetVelocity({10, 0, 0});
  rb->SetAngularVelocity({0, 2, 0});
  s.Steps(45);
  EXPECT_NEAR(rb->velocity().x, 10.0f * std::pow(1.0f - 0.6f * kDt, 45.0f), 1e-4f);
  EXPECT_NEAR(rb->angularVelocity().y, 2.0f * std::pow(1.0f - 1.5f * kDt, 45.0f), 1e-5f);
  rb->SetDrag(40.0f);  // more than one step can take: stops dead, never reverses
  s.Steps(1);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));
}

TEST(Body, AngularSpeedIsLimited) {
  PhysicsScene s;
  Rigidbody* rb = s.Body({0, 0, 0});
  rb->SetUseGravity(false);
  rb->SetAngularDrag(0.0f);
  rb->SetAngularVelocity({0, 50, 0});
  s.Steps(1);
  EXPECT_NEAR(glm::length(rb->angularVelocity()), 7.0f, 1e-4f);
}

TEST(Body, KinematicBodyIgnoresForcesAndFollowsItsPose) {
  PhysicsScene s;
  GameObject* o = s.Box({0, 5, 0}, {1, 1, 1}, 3.0f);
  Rigidbody* rb = o->GetComponent<Rigidbody>();
  rb->SetIsKinematic(true);
  rb->AddForce({100, 0, 0}, ForceMode::VelocityChange);
  rb->SetVelocity({0, 50, 0});
  s.Steps(10);
  EXPECT_EQ(rb->position(), glm::vec3(0, 5, 0));  // nor gravity

  o->transform().SetPosition({20, 5, 0});  // a teleport
  RaycastHit hit;
  ASSERT_TRUE(s.world->Raycast({20, 50, 0}, {0, -1, 0}, 100.0f, hit));
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);
  s.Steps(1);
  EXPECT_EQ(rb->velocity(), glm::vec3(0.0f));

  rb->MovePosition({23, 5, 0});  // a move over one step, with velocity
  s.Steps(1);
  EXPECT_NEAR(rb->position().x, 23.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 3.0f / kDt, 1e-2f);

  rb->SetIsKinematic(false);  // keeps the pose, then falls
  EXPECT_NEAR(rb->position().x, 23.0f, 1e-5f);
  s.Steps(2);
  EXPECT_LT(rb->position().y, 5.0f);
}

TEST(Body, CentreOfMassComesFromCollidersAndMovingItKeepsTheObject) {
  PhysicsScene s;
  Rigidbody* rb = s.Body({0, 10, 0}, 4.0f);
  GameObject& root = rb->gameObject();
  // Two child boxes, volumes 1 and 3: the centre sits three quarters of the way to the big one.
  s.Object({-4, 0, 0}, 0, &root.transform())->AddComponent<BoxCollider>();
  GameObject* big = s.Object({4, 0, 0}, 0, &root.transform());
  big->AddComponent<BoxCollider>()->size = {3, 1, 1};
  big->GetComponent<BoxCollider>()->RefreshShape();
  EXPECT_NEAR(rb->centerOfMass().x, 2.0f, 1e-5f);

  rb->SetUseGravity(false);
  rb->SetCenterOfMass({0, -1, 0});
  EXPECT_EQ(root.transform().position(), glm::vec3(0, 10, 0));
  EXPECT_EQ(rb->worldCenterOfMass(), glm::vec3(0, 9, 0));
  // A push through the centre of mass does not turn the body; one beside it does.
  rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass(), ForceMode::Impulse);
  EXPECT_LT(glm::length(rb->angularVelocity()), 1e-6f);
  rb->AddForceAtPosition({0, 0, 10}, rb->worldCenterOfMass() + glm::vec3(1, 0, 0), ForceMode::Impulse);
  EXPECT_LT(rb->angularVelocity().y, -1e-3f);  // pushed forward on the right: the nose turns left
  EXPECT_NEAR(glm::length(rb->GetPointVelocity(rb->worldCenterOfMass()) - rb->velocity()), 0.0f, 1e-6f);
}

}  // namespace
}  // namespace ail::test
