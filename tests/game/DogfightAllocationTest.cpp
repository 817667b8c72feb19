// Once the bullet and effect pools hold what a fight needs, its steps allocate nothing: flying,
// the pilots' controls, guns firing, bullets in flight, hits with their sounds and camera cues. A
// count through the real loop, never a timing. Everyone is invincible, as in the weapons
// benchmark: a death builds its wreck's effects from their templates, an event rather than the
// steady state.
#include <gtest/gtest.h>

#include "game/DogfightRun.h"
#include "game/HeapCounter.h"

namespace ail::test {
namespace {

constexpr int kPass = 240;         // steps: the meeting, the guns and the merge (bullets last a second)
constexpr int kWarmPasses = 3;     // the bullet pool, then Bullet's contact lists, stop growing in the third
constexpr int kMeasuredPasses = 2;

TEST(DogfightAllocations, AFurtherPassOfTheSameFightAllocatesNothing) {
  dogfight::Dogfight fight;
  ASSERT_TRUE(StageDogfight(fight));
  for (const Ref<Airplane>& plane : fight.planes) plane->isInvincible = true;
  for (int pass = 0; pass < kWarmPasses; ++pass) {  // fill the pools
    fight.Step(kPass);
    fight.PlaceHeadOn();
  }

  std::vector<int> hitcounts(fight.planes.size(), 0);
  int stepsWithHits = 0;
  heap::Arm();
  for (int k = 0; k < kMeasuredPasses * kPass; ++k) {
    if (k == kPass) fight.PlaceHeadOn();  // outside the fight's own steps, as between the warm passes
    fight.Step();
    bool hit = false;
    for (size_t p = 0; p < fight.planes.size(); ++p) {
      int now = fight.planes[p] ? fight.planes[p]->hitcount : 0;
      hit |= now != hitcounts[p];
      hitcounts[p] = now;
    }
    stepsWithHits += hit;
  }
  long long allocations = heap::Disarm();
  EXPECT_GT(stepsWithHits, 20) << "the measured passes have their hits";
  EXPECT_EQ(allocations, 0) << "the first allocation:\n" << heap::FirstAllocationStack();
}

}  // namespace
}  // namespace ail::test
