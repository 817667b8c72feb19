// The test field's forces flown against with the real aircraft and weapons: landing on the carrier
// under way, a torpedo run on a ship of the convoy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "aircraft/FieldFixture.h"
#include "forces/Cable.h"
#include "ground/TargetShip.h"
#include "platform/core/Log.h"
#include "platform/math/Rotation.h"
#include "platform/render/Mesh.h"
#include "weapons/Torpedo.h"

namespace ail::test {
namespace {

constexpr float kDeck = 16;  // m: the carrier's flight deck above its waterline

class FieldForces : public FieldFixture {
 protected:
  void SetUp() override { Place(4, true, 1); }  // the carrier aircraft, the one with the hook

  TargetShip* Ship(const std::string& name) {
    GameObject* o = engine.Find(name);
    return o ? o->GetComponent<TargetShip>() : nullptr;
  }
  // One step and one frame, as the game runs them (the wires follow in the frame).
  void Frame(const ControlFrame& controls = {}) {
    session.Apply(controls);
    engine.RunFrame(Time::kStep);
  }
  // The aircraft over the carrier's deck, `behind` m aft of its middle and `up` m above the deck,
  // flying along the ship `closing` m/s faster than it.
  void Approach(TargetShip& carrier, float behind, float up, float closing) {
    const Transform& ship = carrier.transform();
    glm::vec3 at = ship.position() - behind * ship.forward() + (kDeck + up) * glm::vec3(0, 1, 0);
    plane->transform().SetPositionAndRotation(at, ship.rotation());
    body->SetVelocity(carrier.body()->velocity() + closing * ship.forward());
    body->SetAngularVelocity({0, 0, 0});
  }
  // The aircraft's place along the deck: metres forward of the carrier's middle.
  float AlongDeck(const TargetShip& carrier) const {
    return glm::dot(plane->transform().position() - carrier.transform().position(), carrier.transform().forward());
  }
  // A stopped aircraft stays where it is on the deck for 60 s while the carrier steams on.
  void ExpectStaysOnDeck(TargetShip& carrier) {
    const float stoppedAt = AlongDeck(carrier);
    const glm::vec3 shipFrom = carrier.transform().position();
    for (int k = 0; k < 60 * 30; ++k) Frame();
    const Transform& ship = carrier.transform();
    ASSERT_GT(glm::length(ship.position() - shipFrom), 60) << "the carrier steamed on";
    EXPECT_NEAR(AlongDeck(carrier), stoppedAt, 3) << "still where it stopped, 60 s later";
    EXPECT_LT(std::fabs(glm::dot(plane->transform().position() - ship.position(), ship.right())), 14) << "between the deck's edges";
    EXPECT_GT(plane->transform().position().y, ship.position().y + kDeck - 1) << "on the deck";
    const glm::vec3 deckVelocity = carrier.body()->GetPointVelocity(plane->transform().position());
    EXPECT_LT(glm::length(body->velocity() - deckVelocity), 0.3f) << "moving with the ship";
    EXPECT_TRUE(plane->grounded);
    EXPECT_FALSE(plane->isDead);
  }
  std::vector<Cable*> Wires(TargetShip& carrier) {
    std::vector<Cable*> wires;
    carrier.gameObject().GetComponentsInChildren(wires);
    return wires;
  }
};

TEST_F(FieldForces, AHookedLandingStopsOnTheDeckWithTheWireFollowingTheHookTillRelease) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  ASSERT_FALSE(carrier->isKinematic) << "under way";
  std::vector<Cable*> wires = Wires(*carrier);
  ASSERT_EQ(wires.size(), 4u);
  plane->SetGearDown();
  Approach(*carrier, 100, 2, 32);
  bool hooked = false, followed = true;
  Cable* caught = nullptr;
  int steps = 0;
  for (; steps < 600 && !(hooked && !plane->isHooked); ++steps) {
    Frame();
    if (!plane->isHooked) continue;
    hooked = true;
    for (Cable* w : wires)
      if (w->target) caught = w;
    if (!caught) continue;
    // The wire's middle sits on the hook, seen from the wire.
    glm::vec3 hook = caught->transform().InverseTransformPoint(plane->Hook->transform().position());
    followed = followed && glm::length(caught->wire()->positions[1] - hook) < 0.5f;
  }
  ASSERT_TRUE(hooked) << "caught by a wire";
  ASSERT_NE(caught, nullptr);
  EXPECT_TRUE(followed) << "the wire's middle followed the hook";
  EXPECT_FALSE(plane->isHooked) << "released after " << steps << " steps";
  EXPECT_LE(glm::length(body->velocity() - carrier->body()->velocity()), 2.0f) << "stopped on the deck";
  const float along = AlongDeck(*carrier);
  EXPECT_GT(along, -112) << "within the deck";
  EXPECT_LT(along, 112);
  EXPECT_GT(plane->transform().position().y, carrier->transform().position().y + kDeck - 1) << "on it, not through it";
  EXPECT_FALSE(plane->isDead);
  Frame();
  EXPECT_EQ(caught->target.get(), nullptr) << "the wire is free again";
  EXPECT_NEAR(caught->wire()->positions[1].x, 0, 1e-4f);
  EXPECT_NEAR(caught->wire()->positions[1].z, 0, 1e-4f);
}

TEST_F(FieldForces, AnAircraftStoppedByAWireStaysOnTheDeckAndMovesWithTheCarrier) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  plane->SetGearDown();
  Approach(*carrier, 100, 2, 32);
  bool hooked = false;
  for (int k = 0; k < 600 && !(hooked && !plane->isHooked); ++k) {
    Frame();
    hooked = hooked || plane->isHooked;
  }
  ASSERT_TRUE(hooked && !plane->isHooked) << "caught and released";
  ExpectStaysOnDeck(*carrier);
}

// Parked as --deck starts a flight: aircraft on wheel suspension (a tail wheel, a nose wheel) and
// the Hornet, which stands on its gear collider.
class ParkedOnDeck : public FieldForces, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { Place(GetParam(), true, 1); }
};

TEST_P(ParkedOnDeck, StaysWhereItWasParkedAndMovesWithTheCarrier) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  std::string error;
  ASSERT_TRUE(session.ParkOnDeck(error)) << error;
  for (int k = 0; k < 30; ++k) Frame();  // settled on its gear
  ExpectStaysOnDeck(*carrier);
}

INSTANTIATE_TEST_SUITE_P(Aircraft, ParkedOnDeck, ::testing::Values(0, 4, 8, 13));

TEST_F(FieldForces, OverTheCarrierTheHeightAndTheShadowAreTheDecks) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  GameObject* shadow = plane->shadow.get();
  ASSERT_NE(shadow, nullptr);
  plane->SetGearUp();
  struct Case {
    const char* where;
    float behind, across, up;  // m from the deck's middle, and above the deck
    bool overDeck;             // else over the sea, y = 0
  };
  for (const Case& c : {Case{"over the deck", 0, 0, 30, true}, Case{"low over an arrester wire", 78, 0, 2.5f, true},
                        Case{"over the sea beside the carrier", 0, 60, 30, false}}) {
    Approach(*carrier, c.behind, c.up, 0);
    plane->transform().SetPosition(plane->transform().position() + c.across * carrier->transform().right());
    Frame();
    const float surface = c.overDeck ? carrier->transform().position().y + kDeck : 0;
    // The sea's box is 20 km across, and rays meet so large a box only to within a few metres.
    const float tolerance = c.overDeck ? 0.3f : 3;
    EXPECT_NEAR(plane->height, plane->transform().position().y - surface, tolerance) << c.where;
    EXPECT_NEAR(shadow->transform().position().y, surface, tolerance) << c.where;
    EXPECT_TRUE(shadow->activeSelf()) << c.where;
  }
}

TEST_F(FieldForces, OverARoadBridgeTheHeightIsTheDecksAndUnderItTheWaters) {
  GameObject* bridge = engine.Find("RoadBridge");
  ASSERT_NE(bridge, nullptr);
  const glm::vec3 middle = bridge->transform().position();  // on the deck, over the channel
  plane->SetGearUp();
  struct Case {
    const char* where;
    float y, surface;
  };
  for (const Case& c : {Case{"over the bridge", middle.y + 15, middle.y}, Case{"under its span", 6, 0}}) {
    plane->transform().SetPositionAndRotation({middle.x, c.y, middle.z}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    body->SetVelocity({0, 0, 0});
    Frame();
    EXPECT_NEAR(plane->height, c.y - c.surface, 0.3f) << c.where;
  }
}

TEST_F(FieldForces, AnAircraftThatMissesEveryWireFliesOn) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  std::vector<Cable*> wires = Wires(*carrier);
  plane->SetGearUp();
  Approach(*carrier, 110, 12, 70);
  for (int k = 0; k < 150; ++k) {
    Frame({.throttle = 1});
    ASSERT_FALSE(plane->isHooked) << "step " << k;
    for (Cable* w : wires) EXPECT_EQ(w->target.get(), nullptr);
  }
  EXPECT_GT(AlongDeck(*carrier), 112) << "past the bow";
  EXPECT_FALSE(plane->isDead);
}

TEST_F(FieldForces, AnAircraftWithoutAHookOnlyLeavesALogLineAtTheWire) {
  TargetShip* carrier = Ship("Carrier");
  ASSERT_NE(carrier, nullptr);
  std::vector<std::string> lines;
  LogSink previous = SetLogSink([&](LogLevel, std::string_view, std::string_view message) { lines.emplace_back(message); });
  LogLevel level = SetLogLevel(LogLevel::Debug);
  plane->Hook = nullptr;
  plane->SetGearDown();
  Approach(*carrier, 90, 1.5f, 25);
  std::vector<Cable*> wires = Wires(*carrier);
  for (int k = 0; k < 90; ++k) {
    Frame();
    for (Cable* w : wires) ASSERT_EQ(w->target.get(), nullptr) << "step " << k;
  }
  SetLogSink(previous);
  SetLogLevel(level);
  EXPECT_FALSE(plane->isHooked);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "没有找到playerHook!"), lines.end());
  for (Cable* w : wires) EXPECT_EQ(w->wire()->positions[1], glm::vec3(0, 0.08f, 0)) << "the wire did not move";
}

TEST_F(FieldForces, ATorpedoHitsAShipUnderWay) {
  TargetShip* destroyer = Ship("Destroyer");
  ASSERT_NE(destroyer, nullptr);
  for (int k = 0; k < 60; ++k) Frame();
  const glm::vec3 v = destroyer->body()->velocity();
  ASSERT_GT(glm::length(v), 10) << "under way";
  // Dropped 600 m ahead of the ship, running back down its course.
  const glm::vec3 ahead = destroyer->transform().position() + 600.0f * glm::normalize(v);
  auto tree = engine.assets().Get<ObjectTemplate>("Weapons/Torpedo");
  ASSERT_NE(tree, nullptr);
  GameObject* o = engine.Instantiate(*tree, ahead + glm::vec3(0, 4, 0), LookRotation(-v), nullptr);
  Torpedo* torpedo = o->GetComponent<Torpedo>();
  torpedo->self = plane;
  o->GetComponent<Rigidbody>()->SetVelocity(-0.2f * v);
  const int strength = torpedo->strength;
  Ref<Torpedo> running = torpedo;
  const int full = destroyer->blood;
  for (int k = 0; k < 900 && running; ++k) Frame();
  EXPECT_FALSE(running) << "it struck";
  EXPECT_EQ(destroyer->blood, full - strength) << "one torpedo's worth";
}

}  // namespace
}  // namespace ail::test
