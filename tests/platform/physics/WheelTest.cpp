// Suspension wheels: rest compression, grounded test, layers, pose along the travel.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/WheelCollider.h"

namespace ail::test {
namespace {

constexpr float kMass = 1000.0f;

// A 1000 kg chassis on four wheels over the ground; the wheels' layer decides whether they touch.
class Car : public ::testing::Test {
 protected:
  void SetUp() override {
    ground = s.Box({0, -0.5f, 0}, {40, 1, 40}, 0.0f, 9);
    chassis = s.Box({0, 1.0f, 0}, {2, 0.4f, 3}, kMass);
    for (glm::vec3 corner : {glm::vec3(-1, 0, -1.5f), glm::vec3(1, 0, -1.5f), glm::vec3(-1, 0, 1.5f), glm::vec3(1, 0, 1.5f)}) {
      GameObject* o = s.Object(corner, 10, &chassis->transform());
      wheels.push_back(o->AddComponent<WheelCollider>());
    }
  }
  PhysicsScene s;
  GameObject* ground;
  GameObject* chassis;
  std::vector<WheelCollider*> wheels;
};

TEST_F(Car, WheelsAtRestCarryTheWeightWithTheExpectedCompression) {
  s.Steps(300);
  // Spring at rest: k (x - target × travel) = m g / 4.
  const float expected = 0.5f * 0.3f + kMass * 9.81f / (4.0f * 35000.0f);
  for (WheelCollider* w : wheels) {
    ASSERT_TRUE(w->isGrounded());
    EXPECT_NEAR(w->compression(), expected, 1e-3f);
    glm::vec3 p;
    glm::quat q;
    w->GetWorldPose(p, q);
    EXPECT_NEAR(p.y, w->transform().position().y - (0.3f - w->compression()), 1e-5f);
    EXPECT_NEAR(p.y, 0.5f, 1e-3f);  // the wheel centre one radius above the ground
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider>());
    EXPECT_NEAR(hit.force, kMass * 9.81f / 4.0f, 15.0f);
  }
  Rigidbody* rb = chassis->GetComponent<Rigidbody>();
  EXPECT_LT(glm::length(rb->velocity()), 1e-3f);
  EXPECT_NEAR(chassis->transform().position().y, 0.5f + 0.3f - expected, 1e-3f);
}

TEST_F(Car, WheelsOnAnIgnoredLayerDoNotTouch) {
  s.world->IgnoreLayerCollision(2, 9);
  for (WheelCollider* w : wheels) w->gameObject().SetLayer(2);
  s.Steps(20);
  for (WheelCollider* w : wheels) EXPECT_FALSE(w->isGrounded());
  glm::vec3 p;
  glm::quat q;
  wheels[0]->GetWorldPose(p, q);
  EXPECT_NEAR(p.y, wheels[0]->transform().position().y - 0.3f, 1e-5f);  // fully extended
  EXPECT_LT(chassis->transform().position().y, 0.5f);  // the chassis lands on its own box
}

TEST_F(Car, MotorTorqueDrivesAndSideSlipIsHeld) {
  s.Steps(60);
  for (WheelCollider* w : wheels) w->motorTorque = 400.0f;
  Rigidbody* rb = chassis->GetComponent<Rigidbody>();
  rb->SetVelocity(rb->velocity() + glm::vec3(2, 0, 0));  // a sideways shove
  s.Steps(60);
  EXPECT_GT(rb->velocity().z, 1.0f);
  EXPECT_LT(std::abs(rb->velocity().x), 0.2f);
  EXPECT_GT(wheels[0]->rpm(), 0.0f);
}

}  // namespace
}  // namespace ail::test
