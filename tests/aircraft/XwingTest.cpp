// The hover-capable aircraft (aircraft 13) flown on the test field through the player's controls:
// it hovers on its rotors with the gear down, tilts them into flight with the gear up, and drops
// a bomb with secondary weapon 0, which an Airplane would not.
#include <gtest/gtest.h>

#include "aircraft/FieldFixture.h"
#include "aircraft/GearState.h"
#include "aircraft/Xwing.h"
#include "platform/core/Engine.h"
#include "weapons/Bomb.h"

namespace ail::test {
namespace {

constexpr int kHornet = 13;
constexpr float kGravityPerStep = 9.81f / 30;  // m/s lost to gravity in one step

class XwingFlight : public FieldFixture {
 protected:
  void SetUp() override {
    Place(kHornet);
    xwing = dynamic_cast<Xwing*>(plane);
    ASSERT_NE(xwing, nullptr) << "aircraft 13 is the hover-capable variant";
    ASSERT_EQ(xwing->gearState, gear_state::kDown) << "on the runway the rotors face up";
    ASSERT_TRUE(xwing->grounded) << "standing on its gear";
  }
  // The throttle at which the rotors' lift cancels gravity for a body at rest in height.
  float HoverThrottle() const { return kGravityPerStep / xwing->aeroPower; }
  void Fly(int steps, ControlFrame frame) {
    for (int k = 0; k < steps; ++k) session.Step(frame);
  }
  float Height() const { return plane->transform().position().y; }

  Xwing* xwing = nullptr;
};

TEST_F(XwingFlight, LiftsStraightUpAndHoldsItsHeightAtTheHoverThrottle) {
  ASSERT_LT(HoverThrottle(), 0.9f) << "the rotors can lift it";
  const glm::vec3 start = plane->transform().position();
  Fly(120, {.throttle = 1});
  ASSERT_GT(Height(), start.y + 20) << "full throttle climbs";
  Fly(300, {.throttle = HoverThrottle()});  // the climb dies away
  const float held = Height();
  Fly(150, {.throttle = HoverThrottle()});
  EXPECT_NEAR(Height(), held, 1.5f) << "five seconds at the hover throttle";
  EXPECT_LT(std::abs(body->velocity().y), 0.3f);
  const glm::vec3 drift = plane->transform().position() - start;
  EXPECT_LT(glm::length(glm::vec2(drift.x, drift.z)), 15.0f) << "it rose in place";
  EXPECT_GT(plane->transform().up().y, 0.98f) << "level";
}

TEST_F(XwingFlight, TheGearUpTiltsTheRotorsIntoFlightAndItFliesOff) {
  Fly(90, {.throttle = 1});
  Fly(1, {.throttle = 1, .gear = true});
  EXPECT_EQ(xwing->gearState, gear_state::kRetracting);
  Fly(90, {.throttle = 1});
  EXPECT_EQ(xwing->gearState, gear_state::kUp) << "the clip has run";
  Fly(150, {.throttle = 1});
  EXPECT_GT(plane->knots, 100) << "forward flight";
  EXPECT_GT(Height(), 20.0f);
  EXPECT_FALSE(plane->isDead);
}

TEST_F(XwingFlight, ReleasesABombWithSecondaryWeaponZero) {
  xwing->sec_weapon = 0;
  Fly(60, {.throttle = 1});
  Fly(1, {.throttle = 1, .bomb = true});
  EXPECT_NE(engine.FindObjectOfType<Bomb>(), nullptr);
}

}  // namespace
}  // namespace ail::test
