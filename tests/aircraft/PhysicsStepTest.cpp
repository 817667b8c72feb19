// The flight step on real bodies and wheels: ground roll, hard landings, gear and floats.
#include <gtest/gtest.h>

#include "FieldFixture.h"
#include "aircraft/PartAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"

namespace ail {
namespace {

class PhysicsStepTest : public test::FieldFixture {};

// A flight of aircraft `number` on a test field of its own, for cases that each need a fresh one.
void StartFreshFlight(Engine& engine, FlightSession& flight, int number, bool air) {
  const auto assets = std::filesystem::path(AILERON_SOURCE_DIR) / "assets";
  content::InstallLoaders(engine.assets(), assets);
  std::string error;
  ASSERT_TRUE(FlightSession::RegisterField(engine, assets, error)) << error;
  ASSERT_TRUE(flight.Start(number, air, error)) << error;
}

TEST_F(PhysicsStepTest, IdleRollLosesFiveHundredthsPerStepThenStopsDead) {
  Place(4);
  ASSERT_TRUE(plane->grounded);
  body->SetDrag(0);  // the rolling brake alone
  RollAt(3);
  for (int k = 0; k < 3; ++k) session.Step({});  // the wheels take up the new speed
  float last = plane->relativeSpeed.z;
  ASSERT_NEAR(last, 2.9f, 0.05f);
  while (last > 0.5f) {
    session.Step({});
    float now = plane->relativeSpeed.z;
    EXPECT_NEAR(last - now, 0.05f, 0.01f) << "at " << now << " m/s";
    last = now;
  }
  session.Step({});
  session.Step({});
  EXPECT_NEAR(plane->relativeSpeed.z, 0.0f, 0.01f);
}

TEST_F(PhysicsStepTest, TouchingTheGroundAbove140KnotsDestroysTheAircraft) {
  struct Case { float knots; bool destroyed; };
  for (Case c : {Case{141.5f, true}, Case{140.9f, false}}) {
    Engine local;
    FlightSession flight(local);
    StartFreshFlight(local, flight, 0, false);
    if (HasFatalFailure()) return;
    Airplane* p = flight.plane();
    for (int k = 0; k < 60; ++k) flight.Step({});
    glm::vec3 f = p->transform().forward();
    glm::vec3 flat = glm::normalize(glm::vec3(f.x, 0, f.z));
    p->body()->SetVelocity(flat * (c.knots / 1.94f / glm::dot(flat, f)));
    for (int k = 0; k < 3; ++k) flight.Step({});
    EXPECT_EQ(p->isDead, c.destroyed) << c.knots << " knots";
  }
}

TEST_F(PhysicsStepTest, GearRetractsOverTheClipAndIgnoresRequestsMeanwhile) {
  Place(2, true, 1);
  plane->SetGearDown();
  ASSERT_EQ(plane->gearState, 2);
  EXPECT_EQ(plane->wCollider[0]->gameObject().layer(), 10);
  session.Step({0, 0, 0.6f, true});
  EXPECT_EQ(plane->gearState, -1);
  EXPECT_FALSE(plane->gearMove);
  EXPECT_TRUE(plane->collisions[0]->enabled());
  EXPECT_FALSE(plane->collisions[1]->enabled());
  for (const auto& w : plane->wCollider) EXPECT_EQ(w->gameObject().layer(), 2);
  session.Step({0, 0, 0.6f, true});  // a request while moving is dropped
  EXPECT_EQ(plane->gearState, -1);
  EXPECT_FALSE(plane->gearMove);
  int steps = 1;
  while (plane->gearState == -1 && steps < 200) {
    session.Step({0, 0, 0.6f});
    ++steps;
  }
  EXPECT_EQ(plane->gearState, 1);
  EXPECT_NEAR(steps, 60, 2) << "the clip takes 2 s";
}

// The field stands above the sea, so sliding in on the belly there is a landing on land: the
// aircraft is intact and dry, as a land aircraft would be. (On a field at sea level it counted
// as a ditching below 1 m.)
TEST_F(PhysicsStepTest, AGentleBellyLandingOnTheFieldIsNoDitching) {
  for (int number : {0, 5, 10}) {
    Engine local;
    FlightSession flight(local);
    StartFreshFlight(local, flight, number, true);
    if (HasFatalFailure()) return;
    flight.control()->frame_i = 90;
    Airplane* p = flight.plane();
    p->transform().SetPositionAndRotation({0, FlightSession::kFieldTop + 2, 0}, glm::quat(1, 0, 0, 0));
    float belly = p->collisions[0]->bounds().min.y;  // the hull's underside
    p->transform().SetPosition({0, FlightSession::kFieldTop + 2 + (FlightSession::kFieldTop + 0.05f - belly), 0});
    p->body()->SetVelocity({0, -1, 40});  // settling at 1 m/s: gentle on the belly
    for (int k = 0; k < 450; ++k) flight.Step({});
    EXPECT_FALSE(p->isDead) << "aircraft " << number;
    EXPECT_FALSE(p->isWater) << "aircraft " << number;
    EXPECT_EQ(p->waterFactor, 0) << "aircraft " << number;
    EXPECT_LT(p->transform().position().y, FlightSession::kFieldTop + 2) << "aircraft " << number << " on its belly";
    EXPECT_LT(glm::length(p->body()->velocity()), 1.0f) << "aircraft " << number << " slid to a stop";
  }
}

TEST_F(PhysicsStepTest, TheSeaplaneStandsAndRollsOnItsWheelsOnLand) {
  Place(5);
  ASSERT_TRUE(plane->isSeaplane);
  EXPECT_TRUE(plane->grounded);
  EXPECT_EQ(plane->waterFactor, 0);
  for (GameObject* f : {plane->floats.front().get(), plane->floats.back().get()})
    EXPECT_GT(f->transform().position().y, FlightSession::kFieldTop) << "the floats clear the ground";
  RollAt(10);
  for (int k = 0; k < 30; ++k) session.Step({.throttle = 0.2f});
  EXPECT_TRUE(plane->grounded);
  EXPECT_EQ(plane->waterFactor, 0);
  EXPECT_GT(plane->relativeSpeed.z, 9.0f) << "rolling like a land aircraft";
}

TEST_F(PhysicsStepTest, FloatBelowTheWaterLiftsASeaplaneAtAnyHeight) {
  engine.AddSystem(std::make_unique<PhysicsWorld>());
  GameObject* o = engine.CreateObject("seaplane");
  auto* rb = o->AddComponent<Rigidbody>();
  rb->SetUseGravity(false);
  o->AddComponent<BoxCollider>()->size = {8, 1, 8};
  auto* sea = o->AddComponent<Airplane>();
  sea->isSeaplane = true;
  sea->aeroDrag = 0;
  GameObject* f = engine.CreateObject("float", &o->transform());
  f->transform().SetLocalPosition({0, -4, 0});
  sea->floats = {f};
  struct Case { float y, lift; };
  for (Case c : {Case{3.5f, 0.1f}, Case{5.0f, 0.0f}}) {  // float at -0.5 (lifts 0.2 × 0.5), then at +1
    o->transform().SetPosition({0, c.y, 0});
    rb->SetVelocity(glm::vec3(0.0f));
    rb->SetAngularVelocity(glm::vec3(0.0f));
    engine.Step();
    EXPECT_NEAR(rb->velocity().y, c.lift, 1e-4f) << "at y = " << c.y;
    EXPECT_EQ(sea->waterFactor, 0) << "no water force above 3 m";
  }
}

}  // namespace
}  // namespace ail
