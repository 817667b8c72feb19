// The test field's ground forces in their steady state allocate nothing: cars and trains on their
// circuits with their shadow probes, ships steaming and steering, wakes scrolling, shadows laid,
// the arrester wires idle. A count through the real loop, never a timing. The ships' salvos spawn
// their effects from templates, an event rather than the steady state, so the guns are unloaded.
#include <gtest/gtest.h>

#include <vector>

#include "aircraft/FieldFixture.h"
#include "game/HeapCounter.h"
#include "ground/TargetShip.h"
#include "ground/Vehicle.h"

namespace ail::test {
namespace {

class GroundForcesAllocations : public FieldFixture {};

TEST_F(GroundForcesAllocations, AStepAndFrameOfTheFieldsForcesAllocateNothing) {
  Place(4, true, 1);
  plane->gameObject().SetActive(false);  // no gunner has anyone to shoot at
  std::vector<TargetShip*> ships;
  engine.FindObjectsOfType(ships);
  ASSERT_GE(ships.size(), 5u);
  for (TargetShip* ship : ships) ship->canons.clear();
  std::vector<Vehicle*> vehicles;
  engine.FindObjectsOfType(vehicles);
  ASSERT_GE(vehicles.size(), 8u);
  for (int k = 0; k < 300; ++k) engine.RunFrame(Time::kStep);

  std::vector<int> indices;
  for (Vehicle* v : vehicles) indices.push_back(v->AI_index);
  heap::Arm();
  for (int k = 0; k < 600; ++k) engine.RunFrame(Time::kStep);
  long long allocations = heap::Disarm();
  int movedOn = 0;
  for (size_t k = 0; k < vehicles.size(); ++k) movedOn += vehicles[k]->AI_index != indices[k];
  EXPECT_GE(movedOn, 6) << "the traffic drove on along its circuits";
  EXPECT_EQ(allocations, 0) << "the first allocation:\n" << heap::FirstAllocationStack();
}

}  // namespace
}  // namespace ail::test
