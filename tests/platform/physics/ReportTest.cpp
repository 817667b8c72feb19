// Contact and trigger reports: once per touch, to both objects, with the closing-speed sign.
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace ail::test {
namespace {

// The box's underside starts 2.5 m above the ground's top. At 1/30 s a step (the crossing tests
// cover 20 m at 10 m/s in 60 steps) the fall takes 0.71 s, about 22 steps, so 40 steps leave some
// 18 of resting contact for the stays count.
TEST(Reports, FallingBoxReportsAPositiveClosingSpeedToBothSides) {
  PhysicsScene s;
  GameObject* ground = s.Box({0, -0.5f, 0}, {20, 1, 20});
  GameObject* box = s.Box({0, 3, 0}, {1, 1, 1}, 2.0f);
  auto* groundLog = ground->AddComponent<ReportLog>();
  auto* boxLog = box->AddComponent<ReportLog>();
  s.Steps(40);
  ASSERT_EQ(boxLog->begins, 1);
  ASSERT_EQ(groundLog->begins, 1);
  EXPECT_GT(boxLog->stays, 10);
  EXPECT_EQ(boxLog->ends, 0);

  const Contact& fromBox = boxLog->lastBegin;
  ASSERT_FALSE(boxLog->beginPoints.empty());
  EXPECT_EQ(fromBox.otherObject, ground);
  EXPECT_EQ(fromBox.otherBody, nullptr);
  EXPECT_NEAR(boxLog->beginPoints[0].normal.y, -1.0f, 1e-3f);  // from the box towards the ground
  // Relative velocity is this side's velocity minus the other's, so for the box (0, -7, 0) · (0,
  // -1, 0) = +7: positive means the two were approaching.
  const float closing = glm::dot(fromBox.relativeVelocity, boxLog->beginPoints[0].normal);
  EXPECT_GT(closing, 5.0f);  // about sqrt(2 g 2.5) = 7 m/s at impact
  EXPECT_LT(closing, 9.0f);

  const Contact& fromGround = groundLog->lastBegin;
  EXPECT_EQ(fromGround.otherObject, box);
  EXPECT_EQ(fromGround.otherBody, box->GetComponent<Rigidbody>());
  // Seen from the ground, velocity and normal must turn round together: (0, 7, 0) · (0, 1, 0) is
  // again +7. If just one of them turned, the sign would flip.
  EXPECT_NEAR(glm::dot(fromGround.relativeVelocity, groundLog->beginPoints[0].normal), closing, 1e-4f);

  // Three steps are 0.1 s, too short for the box to fall back from 10 m and start a second touch.
  box->transform().SetPosition({0, 10, 0});  // lifted away: the touch ends, once
  s.Steps(3);
  EXPECT_EQ(boxLog->ends, 1);
  EXPECT_EQ(groundLog->ends, 1);
}

TEST(Reports, ChildCollidersReportToTheBodyObject) {
  PhysicsScene s;
  s.Box({0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* rb = s.Body({0, 2, 0}, 5.0f);
  GameObject* leg = s.Object({1, -0.5f, 0}, 0, &rb->gameObject().transform());
  leg->AddComponent<SphereCollider>()->radius = 0.5f;
  // The radius is written straight into the field, so the shape has to be refreshed before the
  // simulation meets the new size.
  leg->GetComponent<SphereCollider>()->RefreshShape();
  auto* bodyLog = rb->gameObject().AddComponent<ReportLog>();
  auto* legLog = leg->AddComponent<ReportLog>();
  // The leg's lowest point is 2 - 0.5 - 0.5 = 1 m up, a fall of about 0.45 s or 14 steps, so the
  // landing comes well within the 30.
  s.Steps(30);
  EXPECT_EQ(bodyLog->begins, 1);
  // The body's object hears the touch, and thisCollider tells it which of its parts was hit. The
  // leg's own log stays empty, unlike the trigger case below.
  EXPECT_EQ(bodyLog->lastBegin.thisCollider, leg->GetComponent<Collider>());
  EXPECT_EQ(legLog->begins, 0);
}

// A trigger on a child of a moving body (a wire on a carrier's deck) is told of its own crossings
// too, besides the body's object.
TEST(Reports, AChildTriggerHearsItsCrossingsAsTheBodyObjectDoes) {
  PhysicsScene s;
  Rigidbody* ship = s.Body({0, 0, 0}, 1000.0f);
  // Gravity is off for ship and ball alike. If one of them fell alone, the ball would leave the
  // height of the box before crossing it.
  ship->SetUseGravity(false);
  GameObject* wire = s.Object({0, 0, 0}, 0, &ship->gameObject().transform());
  auto* box = wire->AddComponent<BoxCollider>();
  box->size = {4, 4, 4};
  box->SetIsTrigger(true);
  box->RefreshShape();
  auto* shipLog = ship->gameObject().AddComponent<ReportLog>();
  auto* wireLog = wire->AddComponent<ReportLog>();
  GameObject* ball = s.Object({-10, 0, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  rb->SetVelocity({10, 0, 0});
  s.Steps(60);
  EXPECT_EQ(shipLog->enters, 1);
  EXPECT_EQ(wireLog->enters, 1);
  EXPECT_EQ(wireLog->exits, 1);
  EXPECT_EQ(wireLog->lastTrigger, ball->GetComponent<Collider>());
}

TEST(Reports, TriggerEntersAndExitsOncePerCrossing) {
  PhysicsScene s;
  GameObject* gate = s.Box({0, 0, 0}, {4, 4, 4});
  gate->GetComponent<Collider>()->SetIsTrigger(true);
  auto* gateLog = gate->AddComponent<ReportLog>();
  GameObject* ball = s.Object({-10, 0, 0});
  ball->AddComponent<SphereCollider>();
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  auto* ballLog = ball->AddComponent<ReportLog>();
  rb->SetVelocity({10, 0, 0});
  s.Steps(60);  // x from -10 to 10
  EXPECT_EQ(ballLog->enters, 1);
  EXPECT_EQ(ballLog->exits, 1);
  EXPECT_EQ(ballLog->lastTrigger, gate->GetComponent<Collider>());
  EXPECT_EQ(gateLog->enters, 1);
  EXPECT_EQ(gateLog->exits, 1);
  // A trigger overlap counts as enter and exit and must not also show up as a contact.
  EXPECT_EQ(ballLog->begins + gateLog->begins, 0);
  EXPECT_NEAR(rb->velocity().x, 10.0f, 1e-4f);  // a trigger does not push
  // The logs are not cleared, so the way back from x = 10 brings each count from 1 to 2.
  rb->SetVelocity({-10, 0, 0});
  s.Steps(60);
  EXPECT_EQ(ballLog->enters, 2);
  EXPECT_EQ(ballLog->exits, 2);
}

TEST(Reports, RemovedOrDisabledCollidersSendNoMoreReports) {
  PhysicsScene s;
  GameObject* ground = s.Box({0, -0.5f, 0}, {20, 1, 20});
  GameObject* a = s.Box({-3, 0.5f, 0}, {1, 1, 1}, 1.0f);
  GameObject* b = s.Box({3, 0.5f, 0}, {1, 1, 1}, 1.0f);
  auto* groundLog = ground->AddComponent<ReportLog>();
  s.Steps(5);
  ASSERT_EQ(groundLog->begins, 2);
  a->GetComponent<Collider>()->SetEnabled(false);
  s.engine.Destroy(b);
  // Taken after both removals but before the next step, so a single further stay from either box
  // would show. Removal also sends no end report, whereas lifting a box away does.
  const int stays = groundLog->stays;
  s.Steps(20);
  EXPECT_EQ(groundLog->ends, 0);
  EXPECT_EQ(groundLog->stays, stays);
  // 20 steps are 0.67 s, a drop of about 2.2 m from y = 0.5.
  EXPECT_LT(a->transform().position().y, 0.0f);  // without its collider the box falls through
}

TEST(Reports, IgnoredLayerPairsNeitherCollideNorReport) {
  PhysicsScene s;
  s.world->IgnoreLayerCollision(3, 9);
  // The pair is set as (3, 9) and read as (9, 3): the order of the layers does not matter.
  EXPECT_TRUE(s.world->GetIgnoreLayerCollision(9, 3));
  GameObject* ground = s.Box({0, -0.5f, 0}, {20, 1, 20}, 0.0f, 9);
  GameObject* ghost = s.Box({-3, 2, 0}, {1, 1, 1}, 1.0f, 3);
  // The control: same size, height and mass as the ghost, but on a layer that is not ignored. It
  // shows that the ground does stop and report what it should.
  GameObject* solid = s.Box({3, 2, 0}, {1, 1, 1}, 1.0f, 0);
  auto* groundLog = ground->AddComponent<ReportLog>();
  s.Steps(30);
  EXPECT_LT(ghost->transform().position().y, -1.0f);
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.05f);
  EXPECT_EQ(groundLog->begins, 1);
  EXPECT_EQ(groundLog->lastBegin.otherObject, solid);
}

}  // namespace
}  // namespace ail::test
