// Cars and trains: circuits and goals, the weaving car, crash rules and shadows; ships' circuits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ground/Car.h"
#include "ground/GroundScene.h"
#include "ground/TargetShip.h"
#include "ground/Train.h"

namespace ail::test {
namespace {

// Drives cars, a train and ships through short scenes and checks how they steer, follow circuits,
// crash and carry their shadows. Bodies come from the shared scene's Body(), mostly without
// gravity and high above the ground, so that a single step shows the effect of one rule. Drag,
// velocity or the mission clock is set by hand where a test needs an exact number. Where a
// start-up value matters, the first step is run before the test sets its own.
class Vehicles : public ::testing::Test, public GroundScene {};

// Four points 400 m apart on a square; the driver stands `distance` m from its current point.
TEST_F(Vehicles, ADriverMovesOnWithinItsCaptureRadiusAndWrapsAfterTheLastPoint) {
  const glm::vec3 square[] = {{0, 100, 0}, {400, 100, 0}, {400, 100, 400}, {0, 100, 400}};
  struct Case { bool ship; int index; float distance; int next; };
  // Distances straddle the capture radius by a metre: 19 and 21 for a car, 49 and 51 for a ship.
  // From index 3, the last point, the next one is 0.
  const Case cases[] = {
      {false, 1, 19, 2}, {false, 1, 21, 1}, {false, 3, 5, 0},
      {true, 1, 49, 2},  {true, 1, 51, 1},  {true, 3, 5, 0},
  };
  for (const Case& c : cases) {
    glm::vec3 at = square[c.index] + glm::vec3(0, 0, -c.distance);
    // Circuit() stores the points in the axes of a modelled mesh, so the driver has to turn them
    // back into world coordinates before the distances above hold.
    auto circuit = Circuit({square[0], square[1], square[2], square[3]});
    int* index = nullptr;
    GameObject* object = nullptr;
    if (c.ship) {
      auto* ship = Body<TargetShip>("Ship", at, 0, {10, 6, 60}, 1e6f, false);
      ship->AI_mesh = circuit;
      ship->AI_index = c.index;
      index = &ship->AI_index;
      object = &ship->gameObject();
    } else {
      auto* car = Body<Car>("Car", at, 0, {2, 1.5f, 4}, 1500, false);
      car->AI_mesh = circuit;
      car->AI_index = c.index;
      index = &car->AI_index;
      object = &car->gameObject();
    }
    Steps(1);
    EXPECT_EQ(*index, c.next) << (c.ship ? "ship " : "car ") << c.index << " at " << c.distance << " m";
    engine.Destroy(object);
  }
}

TEST_F(Vehicles, ACarOnTheGroundDrivesRoundItsCircuitPointAfterPoint) {
  Ground(0);
  // The car's box is 1.5 high, so at 0.8 its underside starts 0.05 above the ground. Heading 0
  // faces +z, straight at the first point 300 m away.
  auto* car = Body<Car>("Car", {0, 0.8f, -150}, 0, {2, 1.5f, 4}, 1500);
  car->GetComponent<BoxCollider>()->SetFriction(0);
  car->body()->SetDrag(1);
  car->body()->SetAngularDrag(3);
  car->speed = 0.4f;
  car->AI_mesh = Circuit({{0, 0, 150}, {250, 0, 150}, {250, 0, -150}, {0, 0, -150}});
  std::vector<int> visited;
  // The limit is 240 seconds at 30 steps a second; the loop ends sooner once six changes of goal
  // are seen, which is a full lap and half of the next.
  for (int k = 0; k < 30 * 240 && visited.size() < 6; ++k) {
    int before = car->AI_index;
    Steps(1);
    if (car->AI_index != before) visited.push_back(car->AI_index);
  }
  EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 0, 1, 2}));
  EXPECT_FALSE(car->isDead) << "the turns are gentle enough";
}

TEST_F(Vehicles, ATrainStartsAtRestAndHeadsForItsGoal) {
  GameObject* goal = engine.CreateObject("Station");
  goal->transform().SetPosition({300, 100, 300});
  auto* train = Body<Train>("Engine", {0, 100, 0}, 0, {3, 4, 14}, 60000, false);
  train->speed = 0.3f;
  train->target = goal;
  train->body()->SetAngularDrag(0.5f);
  train->body()->SetDrag(1);
  Steps(1);
  // Drag of 1 takes a thirtieth of the speed in a step, so a push of 0.3 leaves 0.29.
  EXPECT_NEAR(glm::length(train->body()->velocity()), 0.3f * (1 - 1.0f / 30), 0.01f) << "one push from rest";
  EXPECT_EQ(train->XAudio.get(), nullptr) << "a train makes no sound of its own";
  Steps(600);
  glm::vec3 to = glm::normalize(goal->transform().position() - train->transform().position());
  // The goal lies 45 degrees to the right of the starting heading; a dot product of 0.95 means the
  // nose has come within about 18 degrees of it.
  EXPECT_GT(glm::dot(train->transform().forward(), to), 0.95f);
}

// Without goal or circuit a car turns with (sin(0.03 × step) × sine + steer) × mass about its up.
TEST_F(Vehicles, AFreeCarWeavesWithTheMissionClock) {
  struct Case { float sine; int64_t step; float relative; };  // yaw gained in one step, ÷ steer's
  // At step 52 the sine of 1.56 is about 1, and at step 157 the sine of 4.71 is about -1. With a
  // sine factor of 2 and steer 1 that makes 2 + 1 = 3 and -2 + 1 = -1.
  const Case cases[] = {{0, 52, 1}, {0, 157, 1}, {2, 52, 3}, {2, 157, -1}, {2, 105, 1 + 2 * std::sin(3.15f)}};
  auto* car = Body<Car>("Car", {0, 100, 0}, 0, {2, 1.5f, 4}, 1500, false);
  car->body()->SetAngularDrag(0);
  auto yawGain = [&](float sine, int64_t step) {
    car->sine = sine;
    // Rotation and spin are cleared so that nothing carries over from the measurement before.
    // Angular drag is off, so the yaw rate read is the whole gain of one step.
    car->transform().SetRotation(glm::quat(1, 0, 0, 0));
    car->body()->SetAngularVelocity({0, 0, 0});
    gc->frame_i = step;
    Steps(1);
    return car->body()->angularVelocity().y;
  };
  // Dividing by this plain turn cancels the car's mass and inertia, so the cases compare pure
  // ratios.
  const float plain = yawGain(0, 0);
  ASSERT_GT(plain, 0) << "steer 1 turns right";
  for (const Case& c : cases)
    EXPECT_NEAR(yawGain(c.sine, c.step) / plain, c.relative, 0.01f) << c.sine << " at step " << c.step;
}

// A wall along z at x = 6; the car comes at it along its own nose with `v`.
TEST_F(Vehicles, AHardCollisionBlowsACarUpAndAScrapeDoesNot) {
  struct Case { glm::vec3 v; bool explodes; };
  const Case cases[] = {
      {{10, 0, 49}, false},  // glancing at 50 m/s, 10 along the normal
      {{16, 0, 0}, true},    // head-on at 16
      {{14, 0, 0}, false},
      {{8, 0, 61}, true},    // anything over 60 m/s
  };
  for (const Case& c : cases) {
    GameObject* wall = Box("Wall", {6.5f, 100, 0}, {1, 20, 4000});
    // Heading is measured from +z towards +x, hence x comes first: {16, 0, 0} gives 90 degrees and
    // {10, 0, 49} about 11.5.
    float heading = glm::degrees(std::atan2(c.v.x, c.v.z));
    auto* car = Body<Car>("Car", {0, 100, 0}, heading, {2, 1.5f, 4}, 1500, false);
    GameObject* shadow = engine.CreateObject("Shadow");
    car->shadow = shadow;
    car->body()->SetDrag(0);
    Steps(1);  // scene start
    car->body()->SetVelocity(c.v);
    // The slowest approach closes about 4.75 m at 8 m/s, which takes some 18 of these 20 steps; a
    // shorter run could end before the car touches the wall.
    Steps(20);
    EXPECT_EQ(car->isDead, c.explodes) << c.v.x << " " << c.v.z;
    glm::vec3 at = car->transform().position(), s = shadow->transform().position();
    const float lag = glm::length(c.v) * Time::kStep;  // placed before the physics moves the car
    EXPECT_NEAR(s.x, at.x, lag) << "the shadow follows the car, wrecked or not";
    EXPECT_NEAR(s.z, at.z, lag);
    engine.Destroy(wall);
    engine.Destroy(&car->gameObject());
    engine.Destroy(shadow);
    Steps(1);
  }
}

TEST_F(Vehicles, AShipGivenADriveStartsAtFortyTimesItAndKeepsToSeaLevel) {
  Sea();
  // Heading 90 turns the nose to +x, so forward speed is read from x: 0.5 × 40 = 20, plus the
  // step's 0.5.
  auto* ship = Body<TargetShip>("Ship", {0, 3, 0}, 90, {10, 6, 60}, 1e6f, false);
  ship->addForce = {0, 0, 0.5f};
  Steps(1);
  EXPECT_NEAR(ship->body()->velocity().x, 20.5f, 0.1f) << "20 m/s at start, then the step's push";
  ship->body()->SetDrag(0.75f);
  Steps(300);
  EXPECT_NEAR(ship->transform().position().y, 0, 0.3f) << "drawn to sea level, the water holds nothing up";
  EXPECT_GT(ship->transform().up().y, 0.999f);
}

}  // namespace
}  // namespace ail::test
