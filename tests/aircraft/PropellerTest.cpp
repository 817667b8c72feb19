// Propellers turn with the engine, blur into a disc when fast and stop on a wreck; the cockpit
// view hides the aircraft's own propellers so that the gun sight stays clear.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FieldFixture.h"
#include "aircraft/Propeller.h"
#include "camera/CameraControl.h"

namespace ail {
namespace {

class PropellerTest : public test::FieldFixture {
 protected:
  // The throttle is applied anew before each frame, and a frame lasts one fixed step. At 30 steps
  // a second, 150 frames are 5 s, enough for the revs to settle.
  void Frames(int n, float throttle) {
    for (int k = 0; k < n; ++k) {
      session.Apply({.throttle = throttle});
      engine.RunFrame(Time::kStep);
    }
  }
  std::vector<Propeller*> Propellers() const {
    std::vector<Propeller*> out;
    // Tests collect these pointers once and keep them across explosions and view changes, so the
    // propellers may be switched off meanwhile but not destroyed.
    plane->gameObject().GetComponentsInChildren(out, true);
    return out;
  }
};

// The base fixture takes no parameter, so the interface is mixed in here; the parameter is the
// aircraft number handed to Place.
class EveryAircraftsPropellers : public PropellerTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryAircraftsPropellers, TurnWithTheThrottleAndStopOnTheWreck) {
  Place(GetParam());
  const std::vector<Propeller*> propellers = Propellers();
  ASSERT_FALSE(propellers.empty());
  Frames(150, 0);
  for (Propeller* p : propellers) {
    EXPECT_NEAR(p->revs(), p->idleRevs, 0.1f) << "idling";
    EXPECT_FALSE(p->blurred());
    EXPECT_TRUE(p->blades->activeSelf());
    EXPECT_FALSE(p->disc->activeSelf());
  }
  // Sampled at idle, while the blades are still shown instead of the disc.
  const glm::quat before = propellers[0]->blades->transform().localRotation();
  Frames(1, 0);
  const glm::quat after = propellers[0]->blades->transform().localRotation();
  // The dot product is the cosine of half the angle turned, so below 0.999 means more than about
  // 5° in one frame. The absolute value is needed because a quaternion and its negative are the
  // same rotation.
  EXPECT_LT(std::fabs(glm::dot(before, after)), 0.999f) << "the blades turn";

  Frames(150, 1);
  for (Propeller* p : propellers) {
    EXPECT_NEAR(p->revs(), p->fullRevs, 0.5f) << "full throttle";
    EXPECT_TRUE(p->blurred());
    EXPECT_FALSE(p->blades->activeSelf());
    EXPECT_TRUE(p->disc->activeSelf()) << "a blurred disc";
  }

  plane->Explode();
  // The throttle stays at full, so the stop has to come from the wreck and not from a closed
  // throttle.
  Frames(150, 1);
  for (Propeller* p : propellers) {
    EXPECT_LT(p->revs(), 0.1f) << "a wreck's propeller stands still";
    EXPECT_TRUE(p->blades->activeSelf());
  }
}

// The end of the range is excluded: aircraft 0 to 13.
INSTANTIATE_TEST_SUITE_P(Aircraft, EveryAircraftsPropellers, ::testing::Range(0, 14));

TEST_F(PropellerTest, TheCockpitViewHidesTheAircraftsOwnPropellersOnly) {
  Place(0);
  auto* camera = dynamic_cast<CameraControl*>(session.control()->GameCam.get());
  ASSERT_NE(camera, nullptr);
  Frames(2, 1);
  const std::vector<Propeller*> propellers = Propellers();
  ASSERT_FALSE(propellers.empty());
  for (Propeller* p : propellers) EXPECT_TRUE(p->gameObject().activeSelf());
  session.control()->UICamera();  // the view button
  ASSERT_EQ(camera->UICamMode, 1);
  Frames(2, 1);
  // The whole propeller object is switched off, not just its blades or disc, so the swap between
  // those two cannot bring it back into view.
  for (Propeller* p : propellers) EXPECT_FALSE(p->gameObject().activeSelf()) << "nothing in front of the sight";
  session.control()->UICamera();
  Frames(2, 1);
  for (Propeller* p : propellers) EXPECT_TRUE(p->gameObject().activeSelf()) << "back in the chase view";
}

}  // namespace
}  // namespace ail
