// The AI pilots' steps allocate nothing either: the same two flights, each aircraft chasing the one
// facing it under its chase behaviour (break-aways, pursuit, level turns, skill limits, ground
// avoidance) with the guns firing, once the pools are warm. A count through the real loop.
#include <gtest/gtest.h>

#include "aircraft/AiState.h"
#include "game/DogfightRun.h"
#include "game/HeapCounter.h"

namespace ail::test {
namespace {

constexpr int kPass = 240;  // steps: the meeting, the guns and the merge
constexpr int kWarmPasses = 3;

TEST(AiDogfightAllocations, ChasingPilotsAllocateNothingOnceWarm) {
  dogfight::Dogfight fight;
  ASSERT_TRUE(StageDogfight(fight));
  const size_t half = fight.planes.size() / 2;
  for (size_t k = 0; k < fight.planes.size(); ++k) {
    Airplane* a = fight.planes[k].get();
    if (auto* scripted = a->gameObject().GetComponent<dogfight::PursuitPilot>()) scripted->SetEnabled(false);
    a->isInvincible = true;
    a->gameObject().tag = k < half ? "AirG" : "AirR";
    a->ai_state = ai_state::kChase;
    a->enemy = &fight.planes[(k + half) % fight.planes.size()]->gameObject();
  }
  for (int pass = 0; pass < kWarmPasses; ++pass) {
    fight.Step(kPass);
    fight.PlaceHeadOn();
  }

  int gunSteps = 0;
  heap::Arm();
  for (int k = 0; k < kPass; ++k) {
    fight.Step();
    for (const Ref<Airplane>& a : fight.planes) gunSteps += a && a->gunOn;
  }
  long long allocations = heap::Disarm();
  EXPECT_GT(gunSteps, 0) << "the measured pass has its gunfire";
  EXPECT_EQ(allocations, 0) << "the first allocation:\n" << heap::FirstAllocationStack();
}

}  // namespace
}  // namespace ail::test
